// The game tick: the solved test while nothing flies, the arrows of the
// field, and the flying cube's step with its hand-over and border refill.

#include "game/Kwado.h"
#include "main/main.h"
#include "sound/PlayResourceSound.h"

namespace {

bool OnBorder(int x, int y) { return x == FieldLow || x == FieldHigh || y == FieldLow || y == FieldHigh; }

void NextCell(TFlyDirection direction, int& x, int& y) {
  switch (direction) {
    case fdUp: --y; break;
    case fdDown: ++y; break;
    case fdLeft: --x; break;
    case fdRight: ++x; break;
    case fdNone: break;
  }
}

// A stop is heard once, and only from a cube that has moved.
void Cluck() {
  if (SoundOn) PlayResourceSound("CLUCK", true);
}

// One step of the flying cube; FlyingCube is set.
void Advance() {
  const int x = FlyingCube->X();
  const int y = FlyingCube->Y();
  int nx = x;
  int ny = y;
  NextCell(FlyDirection, nx, ny);

  // A flying cube never enters the border ring: it stops in front of it.
  if (OnBorder(nx, ny)) {
    if (CubeMoved) Cluck();
    FlyingCube = nullptr;
    return;
  }
  if (WorkGrid[nx][ny] == nullptr) {
    // A cube leaving the border is replaced at once, so the ring stays full.
    if (OnBorder(x, y)) NewCube(WorkPanel, x, y);
    FlyingCube->SetX(nx);
    FlyingCube->SetY(ny);
    CubeMoved = true;
    return;
  }
  // Only a board changed between the click and the tick blocks a border cube.
  if (OnBorder(x, y)) {
    FlyingCube = nullptr;
    return;
  }
  // The cube that was hit takes the motion over; the hitter stays put.
  --HitsLeft;
  FlyingCube = WorkGrid[nx][ny];
  if (HitsLeft >= 0 || CubeMoved) {
    Cluck();
    CubeMoved = false;
  } else {
    CubeMoved = true;
  }
}

}  // namespace

void TForm1::Timer1Timer(TObject* /*Sender*/) {
  if (FlyingCube == nullptr) CheckSolved();
  // A second collision leaves the move one silent tick to end on.
  if (HitsLeft < 0) {
    FlyingCube = nullptr;
    return;
  }
  ShowDirections(pnlWork);
  if (FlyingCube == nullptr) {
    CubeMoved = true;
    return;
  }
  Advance();
}
