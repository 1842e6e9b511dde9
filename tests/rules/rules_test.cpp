// The plain rules: the direction rule, a whole move per click, and the clicks
// that do something.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <vector>

#include "game/rules/LevelTable.h"
#include "game/rules/Rules.h"

namespace Rules {
// How gtest shows a move that differs.
void PrintTo(const Flight& f, std::ostream* out) {
  *out << (f.Flying ? "flying " : "over ") << f.Cube.X << "," << f.Cube.Y << " dir " << int{f.Direction}
       << " hits left " << f.HitsLeft << (f.CubeMoved ? " moved" : " not moved");
}
}  // namespace Rules

namespace {

using Rules::Board;
using Rules::Cell;

// Starts from a board with no inner cubes. Only inner cells make sense here, since Set leaves the
// border as it is.
Board With(std::initializer_list<Cell> cells) {
  Board board;
  for (const Cell& c : cells) board.Set(c.X, c.Y, true);
  return board;
}

// One bit for each of the 8 by 8 inner cells, all set.
Board Full() { return Board{~std::uint64_t{0}}; }

// The four neighbours of (5, 5), and the board where all but the named ones hold a cube.
Board CentreOpenTowards(std::initializer_list<Cell> open) {
  // The centre cube goes in with its neighbours, so naming {5, 5} as open takes it out again,
  // which gives the empty inner cell case.
  Board board = With({{5, 5}, {6, 5}, {4, 5}, {5, 6}, {5, 4}});
  for (const Cell& c : open) board.Set(c.X, c.Y, false);
  return board;
}

struct DirectionCase {
  const char* Name;
  Board Field;
  Cell At;
  TFlyDirection Expected;
};

// A border cube other than a corner looks only at the cell inward of it; an inner cube needs
// exactly one free neighbour out of four. The border counts as taken: with cubes on (2, 5), (2, 4)
// and (2, 6), the left neighbour (1, 5) is closed and only (3, 5) is free, so the answer is
// fdRight. Rows count downwards, so fdDown raises y.
TEST(RulesDirection, FollowsTheRuleForEveryKindOfCell) {
  const DirectionCase cases[] = {
      {"corner on an empty field", Board{}, {1, 1}, fdNone},
      {"corner top right", Board{}, {10, 1}, fdNone},
      {"corner bottom left next to free cells", Board{}, {1, 10}, fdNone},
      {"corner on a full field", Full(), {10, 10}, fdNone},
      {"left border, inner neighbour free", Board{}, {1, 5}, fdRight},
      {"right border, inner neighbour free", Board{}, {10, 5}, fdLeft},
      {"top border, inner neighbour free", Board{}, {5, 1}, fdDown},
      {"bottom border, inner neighbour free", Board{}, {5, 10}, fdUp},
      {"left border, inner neighbour taken", With({{2, 5}}), {1, 5}, fdNone},
      {"right border, inner neighbour taken", With({{9, 5}}), {10, 5}, fdNone},
      {"top border, inner neighbour taken", With({{5, 2}}), {5, 1}, fdNone},
      {"bottom border, inner neighbour taken", With({{5, 9}}), {5, 10}, fdNone},
      {"border cell beside a corner", Board{}, {1, 2}, fdRight},
      {"border cube ignores its other neighbours", With({{3, 2}, {2, 3}}), {2, 1}, fdDown},
      {"inner, no neighbour free", CentreOpenTowards({}), {5, 5}, fdNone},
      {"inner, only right free", CentreOpenTowards({{6, 5}}), {5, 5}, fdRight},
      {"inner, only left free", CentreOpenTowards({{4, 5}}), {5, 5}, fdLeft},
      {"inner, only below free", CentreOpenTowards({{5, 6}}), {5, 5}, fdDown},
      {"inner, only above free", CentreOpenTowards({{5, 4}}), {5, 5}, fdUp},
      {"inner, two free", CentreOpenTowards({{6, 5}, {5, 4}}), {5, 5}, fdNone},
      {"inner, three free", CentreOpenTowards({{6, 5}, {4, 5}, {5, 4}}), {5, 5}, fdNone},
      {"inner, all four free", With({{5, 5}}), {5, 5}, fdNone},
      {"empty inner cell", CentreOpenTowards({{5, 5}}), {5, 5}, fdNone},
      {"next to the left border, closed elsewhere", With({{2, 5}, {3, 5}, {2, 4}, {2, 6}}), {2, 5}, fdNone},
      {"next to the left border, open to the right", With({{2, 5}, {2, 4}, {2, 6}}), {2, 5}, fdRight},
      {"next to the left border, open above and below", With({{2, 5}, {3, 5}}), {2, 5}, fdNone},
      {"next to the bottom border, open above", With({{5, 9}, {4, 9}, {6, 9}}), {5, 9}, fdUp},
      {"inner corner cell, open below", With({{2, 2}, {3, 2}}), {2, 2}, fdDown},
      {"outside the board", Full(), {0, 5}, fdNone},
  };
  for (const DirectionCase& c : cases) {
    EXPECT_EQ(Rules::Direction(c.Field, c.At.X, c.At.Y), c.Expected) << c.Name;
  }
}

// One tick of a move: what the rule decides from the board and the move.
struct StepCase {
  const char* Name;
  Board Field;
  Rules::Flight Flight;
  Rules::Tick::Kind What;
  // Refill stands for a new cube on the border cell just left, Cluck for the sound of a collision
  // or a stop.
  bool Refill, Cluck;
  // Compared as a whole, so the fields a tick should leave alone are checked too.
  Rules::Flight Next;
};

// The cell is where the cube is when the tick begins. hitsLeft is 1 at launch, 0 after the first
// collision and -1 after the second, and the tick that finds -1 ends the move.
constexpr Rules::Flight Flying(Cell at, TFlyDirection d, int hitsLeft, bool moved) {
  return {true, at, d, hitsLeft, moved};
}
// The same state with nothing in flight; cell, direction and counters keep their last values.
constexpr Rules::Flight Over(Cell at, TFlyDirection d, int hitsLeft, bool moved) {
  return {false, at, d, hitsLeft, moved};
}

// A free cell ahead moves the cube by one; a taken one stops it at the border or hands the motion
// to the cube it hit. A hand-over is heard if it is the first collision or the cube had moved. The
// moved flag starts afresh for the cube that was hit, except after a silent second collision,
// which leaves it set. The count of -1 is looked at before the flying flag: an idle flight with -1
// gives Ended, one with 0 gives Idle.
TEST(RulesStep, DecidesEachTickOfAMove) {
  using K = Rules::Tick;
  const StepCase cases[] = {
      {"after a second collision the move ends", With({{5, 5}}), Flying({5, 5}, fdDown, -1, true), K::Ended, false,
       false, Over({5, 5}, fdDown, -1, true)},
      {"and so do the idle ticks after it, silently", Board{}, Over({5, 5}, fdDown, -1, false), K::Ended, false, false,
       Over({5, 5}, fdDown, -1, false)},
      {"a tick with nothing flying counts as a move", Board{}, Over({3, 3}, fdUp, 0, false), K::Idle, false, false,
       Over({3, 3}, fdUp, 0, true)},
      {"off the left border: a new cube takes its cell", Board{}, Flying({1, 5}, fdRight, 1, false), K::Moved, true,
       false, Flying({2, 5}, fdRight, 1, true)},
      {"off the right border", Board{}, Flying({10, 4}, fdLeft, 1, false), K::Moved, true, false,
       Flying({9, 4}, fdLeft, 1, true)},
      {"off the top border", Board{}, Flying({3, 1}, fdDown, 1, true), K::Moved, true, false,
       Flying({3, 2}, fdDown, 1, true)},
      {"off the bottom border", Board{}, Flying({7, 10}, fdUp, 1, false), K::Moved, true, false,
       Flying({7, 9}, fdUp, 1, true)},
      {"an inner cube leaves its cell empty", With({{4, 4}}), Flying({4, 4}, fdUp, 0, false), K::Moved, false, false,
       Flying({4, 3}, fdUp, 0, true)},
      {"before the border after a move: heard", With({{9, 5}}), Flying({9, 5}, fdRight, 0, true), K::Stopped, false,
       true, Over({9, 5}, fdRight, 0, true)},
      {"before the border without a move: silent", With({{2, 6}}), Flying({2, 6}, fdLeft, 0, false), K::Stopped, false,
       false, Over({2, 6}, fdLeft, 0, false)},
      {"before the top border", With({{6, 2}}), Flying({6, 2}, fdUp, 1, true), K::Stopped, false, true,
       Over({6, 2}, fdUp, 1, true)},
      {"before the bottom border", With({{6, 9}}), Flying({6, 9}, fdDown, 0, true), K::Stopped, false, true,
       Over({6, 9}, fdDown, 0, true)},
      {"a border cube whose way in was taken since the click stops, silently", With({{5, 2}}),
       Flying({5, 1}, fdDown, 1, true), K::Stopped, false, false, Over({5, 1}, fdDown, 1, true)},
      {"the first collision hands the motion over, heard", With({{4, 5}, {5, 5}}), Flying({4, 5}, fdRight, 1, true),
       K::HandedOver, false, true, Flying({5, 5}, fdRight, 0, false)},
      {"heard even from a cube that has not moved", With({{4, 5}, {4, 4}}), Flying({4, 5}, fdUp, 1, false),
       K::HandedOver, false, true, Flying({4, 4}, fdUp, 0, false)},
      {"a second collision after a move is heard", With({{6, 5}, {5, 5}}), Flying({6, 5}, fdLeft, 0, true),
       K::HandedOver, false, true, Flying({5, 5}, fdLeft, -1, false)},
      {"a second collision without a move is silent", With({{5, 6}, {5, 7}}), Flying({5, 6}, fdDown, 0, false),
       K::HandedOver, false, false, Flying({5, 7}, fdDown, -1, true)},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case is a single tick from a state written out in full, so no case depends on the ticks
    // before it.
    const Rules::Tick tick = Rules::Step(c.Field, c.Flight);
    EXPECT_EQ(tick.What, c.What);
    EXPECT_EQ(tick.Refill, c.Refill);
    EXPECT_EQ(tick.Cluck, c.Cluck);
    EXPECT_EQ(tick.Next, c.Next);
  }
}

struct ClickCase {
  const char* Name;
  Board Before;
  Cell Clicked;
  Board After;
};

// A click runs all ticks to the end of the move. With cubes on (5, 3) and (5, 7), a launch from
// (5, 1) stops at (5, 2); the cube it hit flies from (5, 3) to (5, 6) and hits (5, 7), which stays
// because that was the second collision. A border launch adds a cube to the board, an inner one
// only moves cubes.
TEST(RulesClick, PlaysTheWholeMove) {
  const ClickCase cases[] = {
      {"across an empty row to the cell before the border", Board{}, {1, 5}, With({{9, 5}})},
      {"down an empty column", Board{}, {5, 1}, With({{5, 9}})},
      {"inner cube closed on three sides flies out, no new cube",
       With({{5, 5}, {4, 5}, {5, 4}, {5, 6}}),
       {5, 5},
       With({{9, 5}, {4, 5}, {5, 4}, {5, 6}})},
      {"hit cube with free cells travels on to the border", With({{5, 5}}), {5, 1}, With({{5, 4}, {5, 9}})},
      {"hit cube travels on to the next cube, which stays",
       With({{5, 3}, {5, 7}}),
       {5, 1},
       With({{5, 2}, {5, 6}, {5, 7}})},
      {"hit cube with a cube right in front: nothing else moves",
       With({{5, 5}, {5, 6}}),
       {5, 1},
       With({{5, 4}, {5, 5}, {5, 6}})},
      {"hit cube right before the border stays", With({{5, 9}}), {5, 1}, With({{5, 8}, {5, 9}})},
      {"up an empty column", Board{}, {3, 10}, With({{3, 2}})},
      {"leftwards, the hit cube flies on to the border", With({{6, 8}}), {10, 8}, With({{7, 8}, {2, 8}})},
      {"upwards, the hit cube flies on to a third, which stays",
       With({{7, 6}, {7, 3}}),
       {7, 10},
       With({{7, 7}, {7, 4}, {7, 3}})},
      {"an inner cube flies up out of its pocket",
       With({{4, 6}, {3, 6}, {5, 6}, {4, 7}}),
       {4, 6},
       With({{4, 2}, {3, 6}, {5, 6}, {4, 7}})},
      {"launched next to the first cube in its way", With({{2, 5}}), {10, 5}, With({{3, 5}, {2, 5}})},
      {"inner cube hits a cube that flies on",
       With({{3, 4}, {2, 4}, {3, 3}, {3, 5}, {6, 4}}),
       {3, 4},
       With({{2, 4}, {3, 3}, {3, 5}, {5, 4}, {9, 4}})},
      {"inner cube next to the border cannot leave",
       With({{2, 5}, {2, 4}, {2, 6}, {3, 5}}),
       {2, 5},
       With({{2, 5}, {2, 4}, {2, 6}, {3, 5}})},
      {"a corner never moves", Board{}, {1, 1}, Board{}},
      {"a blocked border cube is ignored", With({{2, 5}}), {1, 5}, With({{2, 5}})},
      {"an empty cell is ignored", With({{5, 5}}), {6, 6}, With({{5, 5}})},
  };
  for (const ClickCase& c : cases) {
    // Whole boards are compared, so cubes that had to stay put are checked as well, and an ignored
    // click must give back the same board.
    EXPECT_EQ(Rules::Click(c.Before, c.Clicked.X, c.Clicked.Y), c.After) << c.Name;
  }
}

TEST(RulesClick, LevelOneByItsWalkthrough) {
  const Board level1 = Rules::FromLayout(LevelLayout(1));
  Board field;
  // Level one fills columns 5 and 6 from row 2 to row 9, so eight launches from the top border
  // fill each of them.
  for (int column : {5, 6}) {
    for (int i = 1; i <= 8; ++i) {
      // Asked before each click, so the level must not count as solved until all 16 cubes are in.
      EXPECT_FALSE(Rules::Solved(field, level1));
      field = Rules::Click(field, column, 1);
      // Each launch stops right above the stack of the ones before it.
      for (int y = 2; y <= 9; ++y) EXPECT_EQ(field.Occupied(column, y), y >= 10 - i) << column << "," << y;
    }
  }
  EXPECT_TRUE(Rules::Solved(field, level1));
  EXPECT_EQ(field.Cubes(), 16);
}

// A solution changes the field with every click and solves it with its last.
TEST(RulesReplays, OnlyClicksThatEachMoveAndSolveAtTheLast) {
  // Three launches; then the cube on (9, 2), walled on three sides, flies to
  // (2, 2), and from there back again.
  const Board sample = With({{2, 3}, {9, 2}, {9, 3}});
  // Replays is the expected answer, true only when every click changes the board and the last one
  // is the first to solve it.
  struct ReplayCase {
    const char* Name;
    std::vector<Cell> Clicks;
    bool Replays;
  };
  // The first click sends a cube to (9, 2), the second one to (2, 3), and the third stops at (9,
  // 3) under the first. The five-click case ends on the solved board too, but its third click had
  // already solved it. The corner click changes nothing, so that case fails although its other
  // clicks are the solution.
  const ReplayCase cases[] = {
      {"the solution", {{1, 2}, {10, 3}, {9, 10}}, true},
      {"one click short", {{1, 2}, {10, 3}}, false},
      {"solved before the last click", {{1, 2}, {10, 3}, {9, 10}, {9, 2}, {2, 2}}, false},
      {"a corner clicked on the way", {{1, 2}, {1, 1}, {10, 3}, {9, 10}}, false},
  };
  for (const ReplayCase& c : cases) EXPECT_EQ(Rules::Replays(c.Clicks, sample), c.Replays) << c.Name;
}

// Exactly the listed cells change the board when clicked, on boards from
// empty to full.
TEST(RulesActiveClicks, ListsEveryClickThatDoesSomethingAndNoOther) {
  // Four sides of eight cells each, without the corners; an empty board has no inner cube to
  // click.
  EXPECT_EQ(Rules::ActiveClicks(Board{}).Count, 32);
  // On a full board the border cubes are blocked and no inner cube has a free neighbour.
  EXPECT_EQ(Rules::ActiveClicks(Full()).Count, 0);
  // The fixed seed gives the same boards on every run, so a failure can be repeated.
  std::mt19937_64 random(7);
  for (int round = 0; round < 200; ++round) {
    // Combining two random words leaves about a quarter of the cells taken; odd rounds add a third
    // word and leave about an eighth.
    Board board{random() & random() & (round % 2 ? random() : ~std::uint64_t{0})};
    // Every third board is turned over, which makes it about three quarters or seven eighths full.
    if (round % 3 == 0) board.Inner = ~board.Inner;
    const Rules::Clicks clicks = Rules::ActiveClicks(board);
    for (int x = 1; x <= 10; ++x) {
      for (int y = 1; y <= 10; ++y) {
        const bool listed = std::find(clicks.begin(), clicks.end(), Cell{x, y}) != clicks.end();
        const Board after = Rules::Click(board, x, y);
        // Click serves as the reference here: a cell belongs in the list exactly when clicking it
        // gives a different board. All 100 cells are tried, corners included, and the board's bits
        // are printed in hex so that it can be rebuilt.
        ASSERT_EQ(listed, after != board) << x << "," << y << " on " << std::hex << board.Inner;
        // A move never changes the number of cubes by more than the one launched from the border.
        ASSERT_EQ(after.Cubes() - board.Cubes(), listed && Rules::IsBorder(x, y) ? 1 : 0);
      }
    }
  }
}

TEST(RulesBoard, BorderAlwaysFullAndOnlyInnerCellsChange) {
  Board board;
  // Clearing a border cell does nothing; the border has no bits of its own in Inner, which
  // therefore stays 0.
  board.Set(1, 5, false);
  board.Set(10, 10, false);
  EXPECT_TRUE(board.Occupied(1, 5));
  EXPECT_TRUE(board.Occupied(10, 10));
  EXPECT_EQ(board.Inner, 0u);
  board.Set(2, 2, true);
  board.Set(9, 9, true);
  // Cell (2, 2) is bit 0 and cell (9, 9) is bit 63.
  EXPECT_EQ(board.Inner, (std::uint64_t{1} << 0) | (std::uint64_t{1} << 63));
  board.Set(2, 2, false);
  EXPECT_FALSE(board.Occupied(2, 2));
  // Only the cube on (9, 9) is left, and the count does not include the border.
  EXPECT_EQ(board.Cubes(), 1);
  // Off the board nothing is free either, whatever the bits hold.
  for (const Board& b : {Board{}, Full()}) {
    // Coordinates 0 and 11 lie just outside each edge; there Occupied must answer true even when
    // no inner cell is taken.
    for (const Cell& c : std::initializer_list<Cell>{{0, 5}, {11, 5}, {5, 0}, {5, 11}, {0, 0}, {11, 11}}) {
      EXPECT_TRUE(b.Occupied(c.X, c.Y)) << c.X << "," << c.Y;
    }
  }
}

}  // namespace
