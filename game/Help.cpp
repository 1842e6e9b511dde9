// The main window's help for a player who slips or is stuck: moves taken
// back and made again, a hint with dead ends shown, and the keys, among them
// a cursor that plays the field without the mouse.

#include <algorithm>
#include <array>

#include "game/CellMark.h"
#include "game/Geometry.h"
#include "game/Kwado.h"
#include "game/solver/Solutions.h"
#include "main/main.h"

namespace {

// Slices a tick of the hint's timer searches: 5 to 10 ms of work, up to the
// timer's period, so that a hint takes little longer than its search
// (bench/hint_bench.cpp) while the game still paints and takes input between
// ticks. Counted in boards, not read off a clock, so that a run replays alike.
constexpr int kHintSlicesPerTick = 3;

enum class TKeyCommand { Undo, Redo, Hint, Rules, Quit, Left, Right, Up, Down, Click };

struct TKeyBinding {
  WORD Key;
  bool Ctrl;
  bool Shift;
  TKeyCommand Command;
};

constexpr std::array<TKeyBinding, 13> kKeys{{
    {VK_BACK, false, false, TKeyCommand::Undo},
    {'Z', true, false, TKeyCommand::Undo},
    {'Y', true, false, TKeyCommand::Redo},
    {'Z', true, true, TKeyCommand::Redo},
    {'H', false, false, TKeyCommand::Hint},
    {VK_F1, false, false, TKeyCommand::Rules},
    {'Q', true, false, TKeyCommand::Quit},
    {VK_LEFT, false, false, TKeyCommand::Left},
    {VK_RIGHT, false, false, TKeyCommand::Right},
    {VK_UP, false, false, TKeyCommand::Up},
    {VK_DOWN, false, false, TKeyCommand::Down},
    {VK_RETURN, false, false, TKeyCommand::Click},
    {VK_SPACE, false, false, TKeyCommand::Click},
}};

const TKeyBinding* BindingOf(WORD Key, TShiftState Shift) {
  if (Shift.Contains(ssAlt)) return nullptr;
  for (const TKeyBinding& binding : kKeys) {
    if (binding.Key == Key && binding.Ctrl == Shift.Contains(ssCtrl) && binding.Shift == Shift.Contains(ssShift))
      return &binding;
  }
  return nullptr;
}

// Held down, only these go on: one move back or forth per repeat.
bool Repeats(TKeyCommand command) { return command == TKeyCommand::Undo || command == TKeyCommand::Redo; }

TRect CellRect(Rules::Cell cell) {
  const int left = Geometry::CellEdge(cell.X);
  const int top = Geometry::CellEdge(cell.Y);
  return {left, top, left + Geometry::CubeSize, top + Geometry::CubeSize};
}

// The cell under the middle of a mark.
Rules::Cell CellOf(const TControl* mark) {
  return {(mark->Left() + mark->Width() / 2 - Geometry::Margin) / Geometry::CubeSize + 1,
          (mark->Top() + mark->Height() / 2 - Geometry::Margin) / Geometry::CubeSize + 1};
}

}  // namespace

void TForm1::CreateHelp() {
  HintTimer = new TTimer(this);
  HintTimer->SetName("HintTimer");
  HintTimer->SetEnabled(false);
  HintTimer->SetInterval(TTimer::kFloor);
  HintTimer->OnTimer = [this](TObject* Sender) { HintTimerTimer(Sender); };
  HintMark = new TCellMark(this, false);
  CursorMark = new TCellMark(this, true);
  // The right button on the field takes the last move back; any motion there
  // gives the field back to the mouse.
  pnlWork->OnMouseDown = [this](TObject*, TMouseButton Button, TShiftState, int, int) {
    if (Button == mbRight) UndoMove();
  };
  pnlWork->OnMouseMove = [this](TObject*, TShiftState, int, int) { HideCursor(); };
  ImageBk->OnMouseMove = [this](TObject*, TShiftState, int, int) { HideCursor(); };
  OnKeyDown = [this](TObject*, WORD& Key, TShiftState Shift) { HandleKey(Key, Shift, KeyRepeated()); };
}

void TForm1::HandleKey(WORD& Key, TShiftState Shift, bool Repeated) {
  const TKeyBinding* binding = BindingOf(Key, Shift);
  // Any other key still takes the hint's mark away, as a click does.
  if (binding == nullptr) return DropHelp();
  Key = 0;
  if (Repeated && !Repeats(binding->Command)) return;
  switch (binding->Command) {
    case TKeyCommand::Undo: UndoMove(); break;
    case TKeyCommand::Redo: RedoMove(); break;
    case TKeyCommand::Hint: StartHint(); break;
    case TKeyCommand::Rules:
      DropHelp();
      OutlookBtn5Click(this);
      break;
    case TKeyCommand::Quit:
      DropHelp();
      OutlookBtn2Click(this);
      break;
    case TKeyCommand::Left: MoveCursor(-1, 0); break;
    case TKeyCommand::Right: MoveCursor(1, 0); break;
    case TKeyCommand::Up: MoveCursor(0, -1); break;
    case TKeyCommand::Down: MoveCursor(0, 1); break;
    case TKeyCommand::Click:
      DropHelp();
      ClickCursor();
      break;
  }
}

void TForm1::UndoMove() {
  DropHelp();
  if (FlyingCube != nullptr || !FHistory.CanUndo()) return;
  RestoreField(FHistory.Undo());
}

void TForm1::RedoMove() {
  DropHelp();
  if (FlyingCube != nullptr || !FHistory.CanRedo()) return;
  RestoreField(FHistory.Redo());
}

// The rules' board is the state: the field is built anew from it, border
// first as every field is; the next tick shows the arrows.
void TForm1::RestoreField(const Rules::Board& board) {
  BuildWorkField(10);
  for (int x = Rules::FieldLow + 1; x < Rules::FieldHigh; ++x) {
    for (int y = Rules::FieldLow + 1; y < Rules::FieldHigh; ++y) {
      if (board.Occupied(x, y)) NewCube(WorkPanel, x, y);
    }
  }
  CursorMark->KeepOnTop();
}

void TForm1::MoveEnded() { FHistory.Record(BoardOf(WorkGrid)); }

// A cube that takes the place of one launched from the border comes above
// the cursor, which is then put back on top.
void TForm1::RefillMade() { CursorMark->KeepOnTop(); }

void TForm1::StartHint() {
  DropHelp();
  if (FlyingCube != nullptr) return;
  FHintSearch = std::make_unique<Solver::Hint>(BoardOf(WorkGrid), BoardOf(SampleGrid),
                                               Solver::HintLimitsForLevel(LevelNo), Solver::StoredSolution(LevelNo));
  if (FHintSearch->What() == Solver::Hint::Answer::Searching)
    HintTimer->SetEnabled(true);
  else
    ShowHintAnswer();
}

void TForm1::HintTimerTimer(TObject* /*Sender*/) {
  for (int slice = 0; slice < kHintSlicesPerTick; ++slice)
    if (!FHintSearch->Advance(Solver::kHintSliceBoards)) return ShowHintAnswer();
}

// A way marks its first click; a dead end marks Clear, the way out besides
// undo. So does a search that gave up undecided: from the cleared field the
// level's own solution is a way the hint always knows.
void TForm1::ShowHintAnswer() {
  HintTimer->SetEnabled(false);
  switch (FHintSearch->What()) {
    case Solver::Hint::Answer::Shortest:
    case Solver::Hint::Answer::AnyWay:
      // No way at all: the field is the sample already, and the next tick says so.
      if (!FHintSearch->Way().empty()) HintMark->Around(pnlWork, CellRect(FHintSearch->Click()));
      break;
    case Solver::Hint::Answer::DeadEnd:
    case Solver::Hint::Answer::Undecided: HintMark->Around(this, OutlookBtn3->BoundsRect()); break;
    default: break;
  }
  FHintSearch.reset();
}

void TForm1::DropHelp() {
  HintTimer->SetEnabled(false);
  FHintSearch.reset();
  HintMark->Drop();
}

// The cursor first shows where the hint points, else on the first cube that
// can move, border cubes first.
Rules::Cell TForm1::CursorStart() const {
  if (HintMark->Parent() == pnlWork) return CellOf(HintMark);
  const Rules::Clicks clicks = Rules::ActiveClicks(BoardOf(WorkGrid));
  return clicks.Count > 0 ? clicks.Cells[0] : Rules::Cell{2, 2};
}

void TForm1::MoveCursor(int dx, int dy) {
  if (CursorMark->Shown()) {
    FCursorCell = {std::clamp(FCursorCell.X + dx, Rules::FieldLow, Rules::FieldHigh),
                   std::clamp(FCursorCell.Y + dy, Rules::FieldLow, Rules::FieldHigh)};
  } else {
    FCursorCell = CursorStart();
  }
  DropHelp();
  CursorMark->Around(pnlWork, CellRect(FCursorCell));
}

void TForm1::ClickCursor() {
  if (!CursorMark->Shown()) return;
  if (TKwado* cube = WorkGrid[FCursorCell.X][FCursorCell.Y]) cube->Click();
}

void TForm1::HideCursor() { CursorMark->Drop(); }
