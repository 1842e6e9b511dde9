#include "game/Kwado.h"

#include "game/Geometry.h"
#include "game/rules/Rules.h"
#include "main/main.h"
#include "platform/vcl/WinControl.h"
#include "sound/PlayResourceSound.h"

namespace {

// What the last pass of ShowDirections went over.
struct ArrowPass {
  const TWinControl* Panel = nullptr;
  const TCubeGrid* Grid = nullptr;
  std::uint64_t Generation = 0;
  bool operator==(const ArrowPass&) const = default;
};
ArrowPass LastPass;

// The four neighbours of a cell, in the order the direction rule looks at them.
constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// The cube's cell and its inner neighbours as ActiveGrid holds them, seen as a
// board of the plain rules, so that the window and the rules judge a cube by
// one and the same rule. The rules take the border ring as full, which the
// grid's always is; the boards are always 10 cells wide, as the rules'.
Rules::Board Neighbourhood(int x, int y) {
  const TCubeGrid& grid = *ActiveGrid;
  Rules::Board board;
  board.Set(x, y, true);
  for (const auto& step : kSteps) {
    const int nx = x + step[0];
    const int ny = y + step[1];
    if (Rules::IsInner(nx, ny)) board.Set(nx, ny, grid[nx][ny] != nullptr);
  }
  return board;
}

}  // namespace

TImage* PictureFor(TFlyDirection Direction) {
  switch (Direction) {
    case fdUp: return Form1->imUp;
    case fdDown: return Form1->imDown;
    case fdLeft: return Form1->imLeft;
    case fdRight: return Form1->imRight;
    case fdNone: break;
  }
  return Form1->imSource;
}

TKwado::TKwado(TComponent* AOwner) : TImage(AOwner), FCellX(0), FCellY(0) { SetAutoSize(true); }

TKwado::~TKwado() = default;

// Leaving a cell clears the grid's entry only when it names this cube: the
// two cubes of a corner share one cell, and the entry is the later one's.
void TKwado::SetX(int Value) {
  if (Value == FCellX) return;
  TCubeGrid& grid = *ActiveGrid;
  if (grid[FCellX][FCellY] == this) grid.Set(FCellX, FCellY, nullptr);
  FCellX = Value;
  SetLeft(Geometry::CellEdge(FCellX, Width()));
  grid.Set(FCellX, FCellY, this);
  Refresh();
}

void TKwado::SetY(int Value) {
  if (Value == FCellY) return;
  TCubeGrid& grid = *ActiveGrid;
  if (grid[FCellX][FCellY] == this) grid.Set(FCellX, FCellY, nullptr);
  FCellY = Value;
  SetTop(Geometry::CellEdge(FCellY, Height()));
  grid.Set(FCellX, FCellY, this);
  Refresh();
}

TFlyDirection TKwado::GetDirection() const { return Rules::Direction(Neighbourhood(FCellX, FCellY), FCellX, FCellY); }

// The picture is handed over every time; the pictures share their pixels, so
// an unchanged arrow costs nothing.
void TKwado::ShowDirection() { SetPicture(PictureFor(GetDirection())->Picture()); }

// The launch. Nothing moves before the next tick; a click while a cube flies,
// or on a cube that cannot move, is ignored.
void TKwado::Click() {
  Form1->DropHelp();
  const TFlyDirection direction = GetDirection();
  if (direction == fdNone || FlyingCube != nullptr) return;
  if (SoundOn) {
    PlayResourceSound("START", true);
    PlayResourceSound("FLY", false);
  }
  FlyingCube = this;
  FlyDirection = direction;
  HitsLeft = 1;
}

// The right button takes the last move back; the cubes take no other use of it.
void TKwado::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TImage::MouseDown(Button, Shift, X, Y);
  if (Button == mbRight) Form1->UndoMove();
}

void TKwado::MouseMove(TShiftState Shift, int X, int Y) {
  TImage::MouseMove(Shift, X, Y);
  Form1->HideCursor();
}

void TKwado::WndProc(TMessage& Message) {
  if (Message.Msg == CM_MOUSEENTER) {
    ShowDirection();
    return;
  }
  TImage::WndProc(Message);
}

TKwado* NewCube(TWinControl* Panel, int X, int Y) {
  auto* cube = new TKwado(nullptr);
  cube->SetPicture(Form1->imSource->Picture());
  cube->SetX(X);
  cube->SetY(Y);
  cube->SetParent(Panel);
  return cube;
}

// A cube's arrow depends only on its cell and on ActiveGrid, and nothing but
// NewCube and ShowDirection sets a cube's picture; a cube that is made or
// moves writes the grid. Every tick asks for all arrows, twice; when the grid
// was not written since the last pass over the same panel and grid, every
// arrow shows already what this pass would hand it, and the idle game leaves
// its cubes untouched.
bool DirectionsShown(const TWinControl* Panel) {
  return LastPass == ArrowPass{Panel, ActiveGrid, ActiveGrid->Generation()};
}

void ShowDirections(TWinControl* Panel) {
  const ArrowPass pass{Panel, ActiveGrid, ActiveGrid->Generation()};
  if (pass == LastPass) return;
  for (int i = 0; i < Panel->ControlCount(); ++i) {
    if (auto* cube = dynamic_cast<TKwado*>(Panel->Controls(i))) cube->ShowDirection();
  }
  LastPass = pass;
}
