// The levels after the given ten climb: computed from the level table with
// the rules, the stored solutions giving the length of a shortest one and the
// exhaustive search showing that none is shorter.
//
// The rules they keep, whose bounds are the constants below and nowhere
// else (the level table's comment and the README point here): hardly a
// seeded stacker wins; the levels stand in bands, each needing more inner
// moves than the one before; the median shortest solution rises from band to
// band and reaches a length in the last; few of them are the same under all
// eight symmetries of the square and few share one count of cubes; and no two
// of all the levels lie close together under any symmetry.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "game/rules/LevelTable.h"
#include "game/rules/Rules.h"
#include "game/solver/Difficulty.h"
#include "game/solver/Search.h"
#include "game/solver/Solutions.h"

namespace {

// The designed levels, from kFirstDesigned to the last, stand in bands of
// kBandSize.
constexpr int kFirstDesigned = 11;
constexpr int kBandSize = 5;
// The fewest inner moves every level of each band needs.
constexpr int kBandInnerMoves[] = {0, 1, 2, 3};
static_assert(kFirstDesigned + kBandSize * std::ssize(kBandInnerMoves) == LevelCount + 1, "bands cover the table");
constexpr int kMaxStackingWins = Solver::kStackingTries / 100;
// The least median shortest solution of the last band, in clicks.
constexpr int kLastBandMedian = 45;
// In inner cells, the least over the symmetries.
constexpr int kMinDistance = 10;
// Of the designed levels.
constexpr int kMaxFullySymmetric = 4;
constexpr int kMaxSharingACount = 5;
// Enough for the proof of every level of the table; a level that needs more
// is too slow to keep in the suite and fails here.
constexpr std::int64_t kProofBoards = 20'000'000;

Rules::Board Level(int level) { return Rules::FromLayout(LevelLayout(level)); }

int Band(int level) { return (level - kFirstDesigned) / kBandSize; }

int Median(std::vector<int> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

TEST(LevelClimb, NoStackerWinsMoreThanOnePercent) {
  for (int level = kFirstDesigned; level <= LevelCount; ++level) {
    EXPECT_LE(Solver::StackingWins(Level(level), static_cast<std::uint64_t>(level)), kMaxStackingWins)
        << "level " << level;
  }
}

// The fewest inner moves each level's stored solution makes are shown to be
// the fewest of any solution; the levels are shown side by side, one thread
// each, since the searches take a few seconds together.
std::vector<int> ShownLeastInnerMoves(const std::vector<int>& storedInner) {
  std::vector<int> shown(storedInner.size(), -1);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < storedInner.size(); ++i) {
    threads.emplace_back([&, i] {
      shown[i] = Solver::ShowLeastInnerMoves(Level(kFirstDesigned + static_cast<int>(i)), storedInner[i], kProofBoards);
    });
  }
  for (std::thread& thread : threads) thread.join();
  return shown;
}

// The stored solution of each designed level is a shortest one, and the
// bands' medians climb.
TEST(LevelClimb, InnerMovesAndShortestSolutionsClimbByBand) {
  const Solver::Solutions& stored = Solver::StoredSolutions();
  std::vector<int> storedInner;
  for (int level = kFirstDesigned; level <= LevelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const Rules::Board target = Level(level);
    ASSERT_TRUE(stored.count(level));
    const std::vector<Rules::Cell>& clicks = stored.at(level);
    ASSERT_TRUE(Rules::Replays(clicks, target));
    storedInner.push_back(static_cast<int>(clicks.size()) - target.Cubes());
    EXPECT_GE(storedInner.back(), kBandInnerMoves[Band(level)]);
  }
  // Shown exhaustively: no solution with fewer inner moves than the stored.
  const std::vector<int> shown = ShownLeastInnerMoves(storedInner);
  std::vector<std::vector<int>> bands(std::size(kBandInnerMoves));
  for (int level = kFirstDesigned; level <= LevelCount; ++level) {
    const std::size_t i = static_cast<std::size_t>(level - kFirstDesigned);
    EXPECT_EQ(shown[i], storedInner[i]) << "level " << level;
    bands[Band(level)].push_back(Level(level).Cubes() + storedInner[i]);
  }
  for (std::size_t band = 1; band < bands.size(); ++band) {
    EXPECT_LT(Median(bands[band - 1]), Median(bands[band])) << "band " << band + 1;
  }
  EXPECT_GE(Median(bands.back()), kLastBandMedian);
}

TEST(LevelClimb, FewSymmetricAndFewOfOneSize) {
  int symmetric = 0;
  std::map<int, int> sizes;
  for (int level = kFirstDesigned; level <= LevelCount; ++level) {
    symmetric += Solver::FullySymmetric(Level(level)) ? 1 : 0;
    ++sizes[Level(level).Cubes()];
  }
  EXPECT_LE(symmetric, kMaxFullySymmetric);
  for (const auto& [cubes, levels] : sizes) EXPECT_LE(levels, kMaxSharingACount) << cubes << " cubes";
}

TEST(LevelClimb, NoTwoLevelsAlike) {
  for (int a = 1; a <= LevelCount; ++a) {
    for (int b = a + 1; b <= LevelCount; ++b) {
      EXPECT_GE(Solver::Distance(Level(a), Level(b)), kMinDistance) << "levels " << a << " and " << b;
    }
  }
}

}  // namespace
