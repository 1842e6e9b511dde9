// The game tick: the solved test while nothing flies, the arrows of the
// field, and the flying cube's step as the rules decide it, applied to the
// cubes and the sounds.

#include "game/Kwado.h"
#include "game/rules/Rules.h"
#include "main/main.h"
#include "sound/PlayResourceSound.h"

namespace {

// The move as the program-wide state holds it.
Rules::Flight CurrentFlight() {
  Rules::Flight flight;
  flight.Flying = FlyingCube != nullptr;
  if (flight.Flying) flight.Cube = {FlyingCube->X(), FlyingCube->Y()};
  flight.Direction = FlyDirection;
  flight.HitsLeft = HitsLeft;
  flight.CubeMoved = CubeMoved;
  return flight;
}

// The tick's outcome on the cubes, the sounds and the program-wide state.
void Apply(const Rules::Tick& tick) {
  if (tick.Cluck && SoundOn) PlayResourceSound("CLUCK", true);
  const Rules::Cell to = tick.Next.Cube;
  switch (tick.What) {
    case Rules::Tick::Ended:
    case Rules::Tick::Stopped: FlyingCube = nullptr; break;
    case Rules::Tick::Idle: break;
    case Rules::Tick::Moved:
      if (tick.Refill) NewCube(WorkPanel, FlyingCube->X(), FlyingCube->Y());
      FlyingCube->SetX(to.X);
      FlyingCube->SetY(to.Y);
      break;
    case Rules::Tick::HandedOver: FlyingCube = WorkGrid[to.X][to.Y]; break;
  }
  HitsLeft = tick.Next.HitsLeft;
  CubeMoved = tick.Next.CubeMoved;
}

}  // namespace

void TForm1::Timer1Timer(TObject* /*Sender*/) {
  if (FlyingCube == nullptr) CheckSolved();
  const Rules::Tick tick = Rules::Step(BoardOf(WorkGrid), CurrentFlight());
  // The tick that ends a move after its second collision leaves the arrows.
  if (tick.What != Rules::Tick::Ended) ShowDirections(pnlWork);
  const bool flying = FlyingCube != nullptr;
  Apply(tick);
  if (tick.Refill) RefillMade();
  if (flying && FlyingCube == nullptr) MoveEnded();
}

// Whether a tick now would change nothing, so that the loop may leave it out
// and sleep. With nothing flying a tick reads the two grids (the solved
// test), the arrows' cache key (panel, grid and the grid's count of writes),
// HitsLeft and CubeMoved. On a board that is not solved, with the arrows
// current, it hands out no picture, plays no sound and writes back what it
// read: CubeMoved stays true, or, after a second collision (HitsLeft below
// zero), nothing is written at all. The next tick then finds the same state:
// an idle tick is a fixed point, and only what comes from outside (input, a
// side window, a modal window's end) moves the game out of it, which wakes
// the loop anyway. Not quiet, and so delivered: every tick of a flying cube,
// the silent tick that ends a move after its second collision (the hit cube
// is still FlyingCube then), the first tick after a move (it sets CubeMoved
// and refreshes the arrows), and a solved board, whose tick opens the
// level-solved window.
bool TForm1::Timer1Quiet() const {
  return FlyingCube == nullptr && (HitsLeft < 0 || CubeMoved) && DirectionsShown(pnlWork) &&
         !Rules::Solved(BoardOf(WorkGrid), BoardOf(SampleGrid));
}
