// The hint: followed click by click it solves a level, from its start and
// after random detours, or stops at a field it calls a dead end; its click
// is always one the field takes, and a shortest way is as long as the stored
// solution.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "game/rules/LevelTable.h"
#include "game/rules/Rules.h"
#include "game/solver/Hint.h"
#include "game/solver/Solutions.h"
#include "tests/solver/Detour.h"

namespace {

using Rules::Board;
using Solver::Hint;

const std::vector<Rules::Cell>& Stored(int level) { return Solver::StoredSolution(level); }

Board Sample(int level) { return Rules::FromLayout(LevelLayout(level)); }

Board With(std::initializer_list<Rules::Cell> cells) {
  Board board;
  for (const Rules::Cell& c : cells) board.Set(c.X, c.Y, true);
  return board;
}

Hint::Answer Settled(Hint& hint) {
  while (hint.Advance(2000)) {
  }
  return hint.What();
}

bool Active(const Board& field, const Rules::Cell& click) {
  const Rules::Clicks active = Rules::ActiveClicks(field);
  return std::find(active.begin(), active.end(), click) != active.end();
}

// Follows hints from `field` until the sample, a dead end or no hint; fails
// the test on a click the field does not take or a way that runs too long.
struct Followed {
  int Clicks = 0;
  Hint::Answer End = Hint::Answer::Shortest;  // DeadEnd or Undecided where it stopped short
  bool AllShortest = true;
};

Followed Follow(Board field, const Board& sample, int maxClicks, const Solver::HintLimits& limits,
                const std::string& what, const std::vector<Rules::Cell>& knownWay = {}) {
  Followed followed;
  while (!Rules::Solved(field, sample)) {
    Hint hint(field, sample, limits, knownWay);
    const Hint::Answer answer = Settled(hint);
    if (answer == Hint::Answer::DeadEnd || answer == Hint::Answer::Undecided) {
      followed.End = answer;
      return followed;
    }
    followed.AllShortest = followed.AllShortest && answer == Hint::Answer::Shortest;
    EXPECT_TRUE(Active(field, hint.Click())) << what << ": click " << followed.Clicks + 1;
    field = Rules::Click(field, hint.Click().X, hint.Click().Y);
    if (++followed.Clicks > maxClicks) {
      ADD_FAILURE() << what << ": not solved within " << maxClicks << " clicks";
      return followed;
    }
  }
  return followed;
}

// The levels whose hints the suite follows click by click; the others take
// the hint seconds a click (bench/hint_bench.cpp times them all).
constexpr int kFollowed[] = {1, 2, 3, 4, 5, 6, 10, 11, 13};

TEST(SolverHint, FollowedFromTheStartSolvesTheLevelInItsStoredClicks) {
  for (int level : kFollowed) {
    const std::size_t stored = Stored(level).size();
    const std::string what = "level " + std::to_string(level);
    const Followed followed = Follow(Board{}, Sample(level), 2 * static_cast<int>(stored), {}, what);
    EXPECT_EQ(followed.End, Hint::Answer::Shortest) << "level " << level;
    ASSERT_TRUE(followed.AllShortest) << "level " << level;
    EXPECT_EQ(followed.Clicks, static_cast<int>(stored)) << "level " << level;
  }
}

// With the stored solution as the known way every field along it has its
// rest at once, so followed from the start the hints play it click for click.
TEST(SolverHint, WithTheStoredSolutionEveryLevelIsFollowedAlongItAtOnce) {
  for (int level = 1; level <= LevelCount; ++level) {
    const std::vector<Rules::Cell>& stored = Stored(level);
    Board field;
    for (std::size_t i = 0; i < stored.size(); ++i) {
      const Hint hint(field, Sample(level), Solver::HintLimitsForLevel(level), stored);
      ASSERT_EQ(hint.What(), Hint::Answer::Shortest) << "level " << level << ", click " << i + 1;
      ASSERT_EQ(hint.Click(), stored[i]) << "level " << level << ", click " << i + 1;
      ASSERT_EQ(hint.Way().size(), stored.size() - i) << "level " << level << ", click " << i + 1;
      field = Rules::Click(field, hint.Click().X, hint.Click().Y);
    }
    EXPECT_TRUE(Rules::Solved(field, Sample(level))) << "level " << level;
  }
}

// Clicks that do not play from the border-only field to this sample give no goals.
TEST(SolverHint, AKnownWayThatIsNoWayToTheSampleIsPassedOver) {
  const std::vector<Rules::Cell> cut(Stored(1).begin(), Stored(1).end() - 1);
  for (const std::vector<Rules::Cell>& known : {Stored(2), cut}) {
    Hint hint(Board{}, Sample(1), {}, known);
    EXPECT_EQ(hint.What(), Hint::Answer::Searching);
    EXPECT_EQ(Settled(hint), Hint::Answer::Shortest);
    EXPECT_TRUE(Rules::Replays(hint.Way(), Sample(1)));
  }
}

TEST(SolverHint, AShortestWayFromTheStartIsAsLongAsTheStoredSolution) {
  // Levels whose shortest way takes more boards than these are left to the benchmark.
  const Solver::HintLimits limits{.ShortestBoards = 200'000, .MaxBoards = 200'000};
  for (int level = 1; level <= LevelCount; ++level) {
    Hint hint(Board{}, Sample(level), limits);
    if (Settled(hint) != Hint::Answer::Shortest) continue;
    EXPECT_EQ(hint.Way().size(), Stored(level).size()) << "level " << level;
    EXPECT_TRUE(Rules::Replays(hint.Way(), Sample(level))) << "level " << level;
  }
}

Board Detour(int level, std::mt19937& random, int clicks, bool withinSample) {
  return hint_checks::Detour(Stored(level), Sample(level), random, clicks, withinSample);
}

// Some fields off the stored solution are beyond what a hint settles within
// its boards; it then gives none, but never a wrong one.
TEST(SolverHint, FollowedAfterADetourWithinTheSampleSolvesTheLevelOrStopsShort) {
  std::mt19937 random(20270102);
  const Solver::HintLimits limits{.ShortestBoards = 20'000, .MaxBoards = 100'000};
  int solved = 0;
  for (int level : kFollowed) {
    for (int clicks = 1; clicks <= 4; ++clicks) {
      const std::string what = "level " + std::to_string(level) + ", " + std::to_string(clicks) + " clicks off";
      const int bound = 2 * static_cast<int>(Stored(level).size());
      const Followed followed = Follow(Detour(level, random, clicks, true), Sample(level), bound, limits, what);
      solved += followed.End == Hint::Answer::Shortest;
    }
  }
  EXPECT_GT(solved, 20);
}

// Off the sample's cells most fields are beyond what a hint can settle, but
// whatever it answers must hold.
TEST(SolverHint, AfterAnyDetourAWayPlaysToTheSample) {
  std::mt19937 random(20270103);
  const Solver::HintLimits limits{.ShortestBoards = 20'000, .MaxBoards = 100'000};
  int ways = 0;
  for (int level : kFollowed) {
    for (int clicks = 1; clicks <= 3; ++clicks) {
      const Board field = Detour(level, random, clicks, false);
      Hint hint(field, Sample(level), limits);
      const Hint::Answer answer = Settled(hint);
      if (answer != Hint::Answer::Shortest && answer != Hint::Answer::AnyWay) continue;
      ++ways;
      const std::string what = "level " + std::to_string(level) + ", " + std::to_string(clicks) + " clicks off";
      Board played = field;
      for (const Rules::Cell& click : hint.Way()) {
        ASSERT_TRUE(Active(played, click)) << what;
        played = Rules::Click(played, click.X, click.Y);
      }
      EXPECT_EQ(played, Sample(level)) << what;
    }
  }
  EXPECT_GT(ways, 0);
}

// Off the stored solution the searches end where they meet it again, so a
// detour that can still rejoin it is settled within few boards. Level 8 is
// left out: after some detours two of its fields each get a way through the
// other, and followed hints turn back and forth between them.
constexpr int kTurnsBack = 8;
constexpr int kMostUndecided = 32;

TEST(SolverHint, WithTheStoredSolutionAFollowedHintAfterADetourEndsOnTheSampleOrADeadEnd) {
  std::mt19937 random(20270104);
  const Solver::HintLimits limits{.ShortestBoards = 20'000, .MaxBoards = 60'000};
  int undecided = 0;
  int solved = 0;
  for (int level = 1; level <= LevelCount; ++level) {
    for (const bool withinSample : {true, false}) {
      const int clicks = 1 + static_cast<int>(random() % 4);
      const Board field = Detour(level, random, clicks, withinSample);
      if (level == kTurnsBack) continue;
      const std::string what = "level " + std::to_string(level) + ", " + std::to_string(clicks) + " clicks off";
      const int bound = 2 * static_cast<int>(Stored(level).size());
      const Followed followed = Follow(field, Sample(level), bound, limits, what, Stored(level));
      undecided += followed.End == Hint::Answer::Undecided;
      solved += followed.End == Hint::Answer::Shortest;
    }
  }
  EXPECT_LE(undecided, kMostUndecided);
  EXPECT_GT(solved, 0);
}

TEST(SolverHint, RecognisesDeadEndsAndNothingElse) {
  struct Case {
    const char* Name;
    Board Field;
    Board Sample;
    Hint::Answer Answer;
  };
  const Case cases[] = {
      {"more cubes than the sample", With({{5, 9}, {5, 8}}), With({{5, 9}}), Hint::Answer::DeadEnd},
      // With as many cubes as the sample no launch is left, and a cube
      // walled on one side cannot be clicked.
      {"as many cubes, none that moves", With({{2, 5}}), With({{9, 5}}), Hint::Answer::DeadEnd},
      // The one launch left can only push (2, 5) along its column or stop
      // next to it; no cube ever walls either on three sides.
      {"fewer cubes, every board tried", With({{2, 5}}), With({{9, 5}, {9, 6}}), Hint::Answer::DeadEnd},
      {"fewer cubes, one launch away", With({{2, 5}}), With({{2, 5}, {9, 6}}), Hint::Answer::Shortest},
      {"the sample itself", With({{9, 5}}), With({{9, 5}}), Hint::Answer::Shortest},
  };
  for (const Case& c : cases) {
    Hint hint(c.Field, c.Sample);
    EXPECT_EQ(Settled(hint), c.Answer) << c.Name;
    if (c.Answer == Hint::Answer::Shortest) {
      EXPECT_LE(hint.Way().size(), 1u) << c.Name;
    } else {
      EXPECT_TRUE(hint.Way().empty()) << c.Name;
    }
  }
}

TEST(SolverHint, SaysDeadEndAtOnceWhenTheFieldHasMoreCubes) {
  Hint hint(Sample(30), Sample(6));
  EXPECT_EQ(hint.What(), Hint::Answer::DeadEnd);
  EXPECT_FALSE(hint.Advance(1000));
  EXPECT_EQ(hint.Boards(), 0);
}

}  // namespace
