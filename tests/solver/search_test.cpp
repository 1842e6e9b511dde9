// The search on small targets: its answers replay to the target, as short as
// they can be, and a board no clicks can make is reported as such.

#include <gtest/gtest.h>

#include "game/rules/Rules.h"
#include "game/solver/Search.h"

namespace {

using Rules::Board;

Board Replay(const std::vector<Rules::Cell>& clicks) {
  Board board;
  for (const Rules::Cell& c : clicks) board = Rules::Click(board, c.X, c.Y);
  return board;
}

Board With(std::initializer_list<Rules::Cell> cells) {
  Board board;
  for (const Rules::Cell& c : cells) board.Set(c.X, c.Y, true);
  return board;
}

struct Target {
  const char* Name;
  Board Layout;
  std::size_t Clicks;
};

TEST(SolverSearch, SolvesSmallTargetsWithTheFewestClicks) {
  const Target targets[] = {
      {"the empty field needs nothing", Board{}, 0},
      {"one cube before the border", With({{9, 5}}), 1},
      {"a stack", With({{5, 9}, {5, 8}, {5, 7}}), 3},
      // (4, 8) stops only against a cube that then flies on to (9, 8).
      {"a cube left by a hit cube that flew on", With({{5, 9}, {4, 8}, {9, 8}}), 3},
      // Shortest solutions counted by a breadth-first walk over every board
      // of up to four cubes: these need one and two moves of inner cubes.
      {"one inner move", With({{2, 2}, {8, 2}, {8, 4}, {9, 9}}), 5},
      {"two inner moves", With({{2, 2}, {3, 8}, {9, 8}, {2, 9}}), 6},
  };
  for (const Target& t : targets) {
    const Solver::Solution solution = Solver::Solve(t.Layout);
    ASSERT_TRUE(solution.Found) << t.Name;
    EXPECT_EQ(Replay(solution.Clicks), t.Layout) << t.Name;
    EXPECT_EQ(solution.Clicks.size(), t.Clicks) << t.Name;
  }
}

TEST(SolverSearch, ReportsABoardNoClicksCanMake) {
  // A single cube always stops next to the border.
  const Solver::Solution solution = Solver::Solve(With({{5, 5}}), {.MaxInnerMoves = 2, .MaxBoards = 1000});
  EXPECT_FALSE(solution.Found);
  EXPECT_TRUE(solution.Clicks.empty());
}

}  // namespace
