// The inverse of a move, held against the rules themselves.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "game/rules/Rules.h"
#include "game/solver/BoardLines.h"
#include "game/solver/Unclick.h"

namespace {

using Rules::Board;

// Moves bit 8 * x + y to bit 8 * y + x one cell at a time, a plain reference to hold Transpose
// against: bit 1 (x 0, y 1) lands on bit 8.
std::uint64_t MirrorCellByCell(std::uint64_t bits) {
  std::uint64_t mirrored = 0;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      if ((bits >> (8 * x + y)) & 1) mirrored |= std::uint64_t{1} << (8 * y + x);
  return mirrored;
}

TEST(SolverLines, TransposeTurnsColumnsIntoRows) {
  std::mt19937_64 random(3);
  for (int i = 0; i < 1000; ++i) {
    const std::uint64_t bits = random();
    EXPECT_EQ(Solver::Transpose(bits), MirrorCellByCell(bits));
  }
}

// Boards from sparse to nearly full, where hits, hand-overs and moves of
// inner cubes all occur.
std::vector<Board> SampleBoards() {
  // The fixed seed gives the same boards on each run, so a failure can be repeated.
  std::mt19937_64 random(11);
  std::vector<Board> boards{Board{}, Board{~std::uint64_t{0}}};
  for (int i = 0; i < 3000; ++i) {
    std::uint64_t bits = random();
    // Each AND halves the share of set bits and the OR raises it: about 8, 16, 32 and 48 of the 64
    // cells are filled.
    switch (i % 4) {
      case 0: bits &= random() & random(); break;
      case 1: bits &= random(); break;
      case 2: break;
      case 3: bits |= random(); break;
    }
    boards.push_back(Board{bits});
  }
  return boards;
}

bool Lists(const std::vector<Solver::Undo>& undos, const Board& before, const Rules::Cell& click) {
  return std::any_of(undos.begin(), undos.end(),
                     [&](const Solver::Undo& u) { return u.Before == before && u.Click == click; });
}

// Checks both directions: a move played forward must be among the undos of its result, and each
// undo played forward must give that result again.
TEST(SolverUnclick, FindsEveryMoveThatEndsOnABoardAndNoOther) {
  int moves = 0;
  for (const Board& before : SampleBoards()) {
    for (const Rules::Cell& click : Rules::ActiveClicks(before)) {
      const Board after = Rules::Click(before, click.X, click.Y);
      const std::vector<Solver::Undo> undos = Solver::Unclick(after);
      ASSERT_TRUE(Lists(undos, before, click))
          << "missing " << click.X << "," << click.Y << " from " << std::hex << before.Inner << " to " << after.Inner;
      for (const Solver::Undo& undo : undos) {
        // A click that changes nothing would pass the replay check below, so it is ruled out here.
        ASSERT_NE(undo.Before, after);
        ASSERT_EQ(Rules::Click(undo.Before, undo.Click.X, undo.Click.Y), after)
            << "wrong " << undo.Click.X << "," << undo.Click.Y << " from " << std::hex << undo.Before.Inner;
      }
      ++moves;
    }
  }
  // Keeps the loops from passing with hardly a move tried; 3002 boards must give more than six
  // each on average.
  EXPECT_GT(moves, 20000);
}

// The test above unclicks only boards that a move has reached, so this one needs its own case.
TEST(SolverUnclick, NothingLeadsToTheEmptyField) { EXPECT_TRUE(Solver::Unclick(Board{}).empty()); }

}  // namespace
