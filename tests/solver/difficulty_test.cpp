// The figures the levels are measured by: the symmetries of the square, the
// distance between layouts, the stacking players, and the proof of the fewest
// inner moves.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/rules/LevelTable.h"
#include "game/rules/Rules.h"
#include "game/solver/Difficulty.h"
#include "game/solver/Search.h"

namespace {

using Rules::Board;

Board With(std::initializer_list<Rules::Cell> cells) {
  Board board;
  for (const Rules::Cell& c : cells) board.Set(c.X, c.Y, true);
  return board;
}

Board Level(int level) { return Rules::FromLayout(LevelLayout(level)); }

// The cells of a board turned by a symmetry, one cell at a time: a quarter
// turn clockwise takes (x, y) to (11 - y, x), the reflection on the diagonal
// swaps x and y.
Rules::Cell Moved(Rules::Cell c, int symmetry) {
  if (symmetry >= 4) c = {c.Y, c.X};
  for (int turn = 0; turn < symmetry % 4; ++turn) c = {11 - c.Y, c.X};
  return c;
}

TEST(Symmetries, AreTheEightMovesOfTheSquareCellByCell) {
  const Board shape = With({{2, 2}, {3, 2}, {2, 3}, {5, 4}, {9, 7}});
  std::set<std::uint64_t> images;
  for (int s = 0; s < Solver::kSymmetries; ++s) {
    Board expected;
    for (int x = 2; x <= 9; ++x)
      for (int y = 2; y <= 9; ++y)
        if (shape.Occupied(x, y)) {
          const Rules::Cell c = Moved({x, y}, s);
          expected.Set(c.X, c.Y, true);
        }
    EXPECT_EQ(Solver::Transformed(shape, s), expected) << "symmetry " << s;
    images.insert(expected.Inner);
  }
  EXPECT_EQ(images.size(), 8u);
}

TEST(Symmetries, FullySymmetricOnlyUnderAllEight) {
  EXPECT_TRUE(Solver::FullySymmetric(Level(6)));  // the ring
  EXPECT_TRUE(Solver::FullySymmetric(Level(9)));
  EXPECT_FALSE(Solver::FullySymmetric(Level(1)));  // two columns: a quarter turn makes rows
  EXPECT_FALSE(Solver::FullySymmetric(Level(3)));
  // Symmetric under the quarter turns but not under the reflections.
  EXPECT_FALSE(Solver::FullySymmetric(With({{2, 3}, {8, 2}, {9, 8}, {3, 9}})));
}

TEST(Distance, CountsDifferingInnerCellsUnderTheBestSymmetry) {
  const Board one = Level(1);
  EXPECT_EQ(Solver::Distance(one, one), 0);
  // A shape that no other symmetry keeps: only the identity matches it.
  const Board shape = With({{2, 2}, {3, 2}, {2, 3}, {5, 4}, {9, 7}});
  EXPECT_EQ(Solver::Distance(shape, shape), 0);
  EXPECT_EQ(Solver::Distance(shape, Solver::Transformed(shape, 5)), 0);
  EXPECT_EQ(Solver::Distance(one, Level(2)), 12);
  // Two columns and two rows of eight: the quarter turn makes them equal.
  EXPECT_EQ(Solver::Distance(one, Solver::Transformed(one, 1)), 0);
  EXPECT_EQ(Solver::Distance(With({{2, 2}}), With({{9, 9}})), 0);
  EXPECT_EQ(Solver::Distance(With({{2, 2}}), With({{3, 2}})), 2);
  EXPECT_EQ(Solver::Distance(With({{2, 2}, {5, 5}}), Board{}), 2);
  // Measured either way round.
  EXPECT_EQ(Solver::Distance(Level(3), Level(4)), Solver::Distance(Level(4), Level(3)));
}

TEST(Distance, TheNearestIsTheFirstClosestBoardPassingOverTheSkippedOne) {
  const Board a = With({{2, 2}});
  const Board b = With({{2, 2}, {3, 2}});
  const Board c = With({{9, 9}});  // a turned half round
  const std::vector<Board> boards{a, b, c, b};
  struct Case {
    Board Layout;
    int Skip;
    int Number;
    int Distance;
  };
  const Case cases[] = {{a, 0, 1, 0}, {a, 1, 3, 0}, {b, 2, 4, 0}, {With({{5, 5}}), 0, 1, 2}, {With({{3, 2}}), 0, 2, 1}};
  for (const Case& k : cases) {
    const Solver::Nearest nearest = Solver::NearestOf(k.Layout, boards, k.Skip);
    EXPECT_EQ(nearest.Number, k.Number) << k.Layout.Inner << " skipping " << k.Skip;
    EXPECT_EQ(nearest.Distance, k.Distance) << k.Layout.Inner << " skipping " << k.Skip;
  }
  EXPECT_EQ(Solver::NearestOf(a, {a}, 1).Number, 0);
}

TEST(Stacking, PlayersWinWhereEveryAllowedClickBuildsAndLoseWhereNoneDoes) {
  // Only the launch from (1, 5) keeps the field inside the target.
  EXPECT_EQ(Solver::StackingWins(With({{9, 5}}), 1), Solver::kStackingTries);
  // A lone cube away from the border can never be made.
  EXPECT_EQ(Solver::StackingWins(With({{5, 5}}), 1), 0);
  EXPECT_EQ(Solver::StackingWins(Level(3), 3), 0);
}

TEST(Stacking, TheSameSeedGivesTheSamePlayers) {
  // Level 2 is won by some players and lost by others, so the draws count.
  const int wins = Solver::StackingWins(Level(2), 2);
  EXPECT_GT(wins, 0);
  EXPECT_LT(wins, Solver::kStackingTries);
  EXPECT_EQ(Solver::StackingWins(Level(2), 2), wins);
  int differing = 0;
  for (std::uint64_t seed = 3; seed < 8; ++seed) differing += Solver::StackingWins(Level(2), seed) != wins;
  EXPECT_GT(differing, 0);
}

TEST(Stacking, AStackerNeverLeavesTheTargetsCells) {
  // Column 2 stacks from (2, 1) downwards; every other launch puts a cube
  // off the target, so a player who keeps inside always wins.
  EXPECT_EQ(Solver::StackingWins(With({{2, 9}, {2, 8}, {2, 7}}), 4), Solver::kStackingTries);
}

struct Fewest {
  const char* Name;
  Board Target;
  int Least;
};

// Shortest solutions counted by a breadth-first walk over every board of up
// to four cubes (the same targets as the search's own tests).
const Fewest kFewest[] = {
    {"a stack", With({{5, 9}, {5, 8}, {5, 7}}), 0},
    {"one inner move", With({{2, 2}, {8, 2}, {8, 4}, {9, 9}}), 1},
    {"two inner moves", With({{2, 2}, {3, 8}, {9, 8}, {2, 9}}), 2},
};

TEST(LeastInnerMoves, ShownExactlyUpToTheBoundAsked) {
  for (const Fewest& f : kFewest) {
    SCOPED_TRACE(f.Name);
    for (int asked = 0; asked <= f.Least + 1; ++asked) {
      std::vector<Rules::Cell> found;
      const int shown = Solver::ShowLeastInnerMoves(f.Target, asked, 1'000'000, &found);
      EXPECT_EQ(shown, std::min(asked, f.Least)) << "asked " << asked;
      // Asked for more than it needs, the search finds a way with the fewest.
      if (asked > f.Least) {
        EXPECT_EQ(found.size(), static_cast<std::size_t>(f.Target.Cubes() + f.Least));
      }
    }
    const Solver::Measured measured = Solver::Measure(f.Target);
    EXPECT_TRUE(measured.Proved());
    EXPECT_EQ(measured.InnerMoves, f.Least);
    EXPECT_EQ(measured.Shortest.Clicks.size(), static_cast<std::size_t>(f.Target.Cubes() + f.Least));
  }
}

TEST(LeastInnerMoves, ABoardNoClicksCanMakeNeedsMoreThanAnyBound) {
  EXPECT_EQ(Solver::ShowLeastInnerMoves(With({{5, 5}}), 3, 1'000'000), 3);
}

TEST(LeastInnerMoves, AnExhaustedBudgetShowsOnlyWhatWasSearched) {
  // Two inner moves needed, but the search may look at a single board.
  EXPECT_LT(Solver::ShowLeastInnerMoves(With({{2, 2}, {3, 8}, {9, 8}, {2, 9}}), 2, 1), 2);
}

}  // namespace
