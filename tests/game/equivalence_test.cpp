// The real game against the plain rules: seeded random clicks on the screen,
// played through the window and through Rules::Click, must leave the same
// cells occupied after every move.

#include <random>

#include "tests/game/Harness.h"

namespace {

using harness::GameTest;
using harness::Inner;

Rules::Cell Pick(std::mt19937& random, const Rules::Board& board) {
  const Rules::Clicks active = Rules::ActiveClicks(board);
  // Now and then any cell of the field, which mostly does nothing.
  if (active.Count == 0 || random() % 4 == 0)
    return {1 + static_cast<int>(random() % 10), 1 + static_cast<int>(random() % 10)};
  return active.Cells[random() % active.Count];
}

TEST_F(GameTest, RandomClicksMoveCubesAsTheRulesDo) {
  const Rules::Board sample = BoardOf(SampleGrid);
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    Form1->BuildWorkField(10);
    SoundOn = seed % 2 == 0;
    std::mt19937 random(seed);
    Rules::Board model;
    for (int step = 0; step < 40; ++step) {
      const Rules::Cell cell = Pick(random, model);
      const Rules::Board expected = Rules::Click(model, cell.X, cell.Y);
      // A solved level would start the next one; that road has tests of its own.
      if (Rules::Solved(expected, sample)) continue;
      ClickCell(cell.X, cell.Y);
      ASSERT_EQ(FlyingCube, nullptr);
      ASSERT_EQ(Inner(WorkGrid), Inner(expected)) << "step " << step << ": click on " << cell.X << "," << cell.Y;
      model = expected;
    }
  }
}

}  // namespace
