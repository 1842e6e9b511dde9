// The backward search's guess about dead ends: which cubes count as loose.

#include <gtest/gtest.h>

#include <initializer_list>

#include "game/rules/Rules.h"
#include "game/solver/Backward.h"

namespace {

// Sets the cubes directly, with no clicks played, so a case can hold a field that play could never
// reach.
Rules::Board With(std::initializer_list<Rules::Cell> cells) {
  Rules::Board board;
  for (const Rules::Cell& c : cells) board.Set(c.X, c.Y, true);
  return board;
}

TEST(SolverBackward, LooseCubesAreThoseNoFlightCouldStopOn) {
  struct Case {
    const char* Name;
    Rules::Board Board;
    bool Loose;
  };
  // The same cell can go either way: (5, 5) alone is loose, but not once cubes fill its column
  // down to y = 9, the last inner row.
  const Case cases[] = {
      {"a cube alone in the middle", With({{5, 5}}), true},
      {"a cube before the border", With({{9, 5}}), false},
      {"a cube on a stack", With({{5, 5}, {5, 6}, {5, 7}, {5, 8}, {5, 9}}), false},
      {"a cube left by a hit cube that flew on to the border", With({{4, 8}, {9, 8}}), false},
      {"a cube with only a free-standing cube ahead", With({{5, 3}, {5, 6}}), true},
      {"a block of four that floats", With({{5, 5}, {6, 5}, {5, 6}, {6, 6}}), true},
  };
  // EXPECT lets the remaining cases run after a failure, and the name tells which one failed.
  for (const Case& c : cases) EXPECT_EQ(Solver::HasLooseCube(c.Board), c.Loose) << c.Name;
}

}  // namespace
