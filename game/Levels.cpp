// The board builders, the solved test and the clearing of the field.

#include "game/CellMark.h"
#include "game/Kwado.h"
#include "game/rules/LevelTable.h"
#include "main/main.h"
#include "sound/PlayResourceSound.h"
#include "windows/finish.h"
#include "windows/win.h"

namespace {

// An empty grid of Size + 1 columns of Size + 1 cells, indexes 0 .. Size.
void Recreate(TCubeGrid& grid, int size) {
  FieldLow = 1;
  FieldHigh = size;
  grid.Recreate(size);
}

// The marks of the help stay on the field; everything else there is a cube.
void FreeCubes(TWinControl* panel) {
  for (int i = panel->ControlCount() - 1; i >= 0; --i) {
    if (auto* cube = dynamic_cast<TKwado*>(panel->Controls(i))) delete cube;
  }
}

}  // namespace

// Every corner is reached twice: its grid entry keeps the later cube, and the
// earlier one stays on the panel beneath it until the next rebuild.
void TForm1::BuildWorkField(int Size) {
  FlyingCube = nullptr;
  Recreate(WorkGrid, Size);
  FreeCubes(WorkPanel);
  ActiveGrid = &WorkGrid;
  for (int k = FieldLow; k <= FieldHigh; ++k) {
    NewCube(WorkPanel, FieldLow, k);
    NewCube(WorkPanel, FieldHigh, k);
    NewCube(WorkPanel, k, FieldLow);
    NewCube(WorkPanel, k, FieldHigh);
  }
  CursorMark->KeepOnTop();
}

// Leaves ActiveGrid on the sample; every caller points it back to the field.
void TForm1::BuildSample(int Size, int Level) {
  // The digits are set first and the whole window repainted after, since the
  // new digits may leave background showing where the old ones were drawn.
  bmpLevelNumbers->SetImageNum(Level % 10);
  bmpLevelNumbersD->SetImageNum(Level / 10);
  // A new sample is a new level: no hint of the last one, no moves to take back.
  DropHelp();
  FHistory.Start(Rules::Board{});
  Refresh();
  Recreate(SampleGrid, Size);
  FreeCubes(SamplePanel);
  ActiveGrid = &SampleGrid;
  const std::uint8_t* layout = LevelLayout(Level);
  for (int x = FieldLow; x <= FieldHigh; ++x) {
    for (int y = FieldLow; y <= FieldHigh; ++y) {
      if (layout[LayoutIndex(x, y)] != 0) NewCube(SamplePanel, x, y);
    }
  }
}

// Only occupation counts, not which cube stands where.
void TForm1::CheckSolved() {
  if (Rules::Solved(BoardOf(WorkGrid), BoardOf(SampleGrid))) {
    Timer1->SetEnabled(false);
    if (LevelNo == LevelCount) {
      frmFinish->ShowModal();
      LevelNo = 0;
    } else {
      frmWin->ShowModal();
    }
    ++LevelNo;
    WorkPanel = pnlWork;
    BuildWorkField(10);
    SamplePanel = pnlDemo;
    BuildSample(10, LevelNo);
    ActiveGrid = &WorkGrid;
    Timer1->SetEnabled(true);
  }
  ShowDirections(pnlWork);
}

// The Clear button: the level and the sample stay, the field starts afresh.
// It is a move as a click is, so it can be taken back.
void TForm1::Button1Click(TObject* /*Sender*/) {
  DropHelp();
  if (SoundOn) PlayResourceSound("NEW", true);
  BuildWorkField(10);
  FHistory.Record(BoardOf(WorkGrid));
}
