// The stored solutions: every level's clicks, replayed through the rules from
// the border-only field, reach its layout with the last click and not before.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/rules/LevelTable.h"
#include "game/rules/Rules.h"

namespace {

const std::filesystem::path kSolutions = QZ_TEST_DATA_DIR "/solutions.txt";

struct Stored {
  int Level = 0;
  std::vector<Rules::Cell> Clicks;
};

// "N: X,Y X,Y ..." per line; lines starting with # are comments.
std::vector<Stored> Read(std::istream& in) {
  std::vector<Stored> stored;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    Stored s;
    char colon = 0;
    // Takes "3: 4,5 6,7" as level 3 with the clicks (4, 5) and (6, 7), in that order.
    words >> s.Level >> colon;
    // EXPECT and not ASSERT, because ASSERT returns without a value and so needs a void function.
    EXPECT_EQ(colon, ':') << line;
    Rules::Cell c;
    char comma = 0;
    while (words >> c.X >> comma >> c.Y) {
      EXPECT_EQ(comma, ',') << line;
      s.Clicks.push_back(c);
    }
    // The loop ends at the end of the line or at a character that does not fit a number; only
    // running out of text sets eof.
    EXPECT_TRUE(words.eof()) << "unreadable click in: " << line;
    stored.push_back(s);
  }
  return stored;
}

TEST(StoredSolutions, EachSolvesItsLevelWithItsLastClick) {
  std::ifstream file(kSolutions);
  ASSERT_TRUE(file) << "cannot read " << kSolutions;
  const std::vector<Stored> stored = Read(file);
  // Must stop the test on a mismatch, since the loop below indexes stored[level - 1] for every
  // level.
  ASSERT_EQ(stored.size(), static_cast<std::size_t>(LevelCount));
  for (int level = 1; level <= LevelCount; ++level) {
    const Stored& s = stored[level - 1];
    ASSERT_EQ(s.Level, level);
    const Rules::Board target = Rules::FromLayout(LevelLayout(level));
    Rules::Board field;
    for (std::size_t i = 0; i < s.Clicks.size(); ++i) {
      // With three clicks this looks at the field after none, one and two of them; the state after
      // the third is checked below the loop.
      ASSERT_FALSE(Rules::Solved(field, target)) << "level " << level << " solved before click " << i + 1;
      const Rules::Board next = Rules::Click(field, s.Clicks[i].X, s.Clicks[i].Y);
      ASSERT_NE(next, field) << "level " << level << ": click " << i + 1 << " does nothing";
      field = next;
    }
    EXPECT_TRUE(Rules::Solved(field, target)) << "level " << level;
  }
}

}  // namespace
