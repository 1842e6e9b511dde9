// The stored solutions: every level's clicks, replayed through the rules from
// the border-only field, reach its layout with the last click and not before;
// and the reader takes the solver's report as it takes the short form.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/LevelTable.h"
#include "game/rules/Rules.h"
#include "game/solver/Solutions.h"
#include "game/solver/SolutionsText.h"

namespace {

TEST(StoredSolutions, EachSolvesItsLevelWithItsLastClick) {
  Solver::Solutions read;
  std::string error;
  ASSERT_TRUE(Solver::ReadSolutions(Solver::StoredSolutionsText(), "solutions.txt", read, error)) << error;
  ASSERT_EQ(Solver::StoredSolutions(), read);
  for (int level = 1; level <= LevelCount; ++level) {
    const std::vector<Rules::Cell>& clicks = Solver::StoredSolution(level);
    ASSERT_FALSE(clicks.empty()) << "level " << level;
    const Rules::Board target = Rules::FromLayout(LevelLayout(level));
    Rules::Board field;
    for (std::size_t i = 0; i < clicks.size(); ++i) {
      ASSERT_FALSE(Rules::Solved(field, target)) << "level " << level << " solved before click " << i + 1;
      const Rules::Board next = Rules::Click(field, clicks[i].X, clicks[i].Y);
      ASSERT_NE(next, field) << "level " << level << ": click " << i + 1 << " does nothing";
      field = next;
    }
    EXPECT_TRUE(Rules::Solved(field, target)) << "level " << level;
  }
  EXPECT_TRUE(Solver::StoredSolution(0).empty());
  EXPECT_TRUE(Solver::StoredSolution(LevelCount + 1).empty());
}

// Every level but the first as the stored text has it, so that a case needs
// only its own lines for level 1.
std::string OtherLevels() {
  std::string text;
  for (int level = 2; level <= LevelCount; ++level) {
    text += std::to_string(level) + ":";
    // Appended piece by piece: GCC 12's release build mistakes " " + a
    // temporary string for an overlapping copy.
    for (const Rules::Cell& c : Solver::StoredSolution(level)) {
      text += ' ';
      text += std::to_string(c.X);
      text += ',';
      text += std::to_string(c.Y);
    }
    text += "\n";
  }
  return text;
}

TEST(StoredSolutions, TheReaderTakesEitherFormAndNamesWhatItCannot) {
  struct Case {
    const char* Lines;
    const char* Error;  // the start of the message after "t:", or "" when it reads
  };
  const Case cases[] = {
      {"# a comment\n1: 5,1 6,1\n", ""},
      {"level 1\n##########\nsolution 2: 5,1 6,1\nshortest 2 clicks (proved)\n", ""},
      {"level 1\nsolution 3: 5,1 6,1\n", "2: level 1: a second solution, or cells"},
      {"solution 2: 5,1 6,1\n", "1: a solution line"},
      {"1: 5,1 11,1\n", "1: level 1: a second solution, or cells"},
      {"1: 5,1\n1: 6,1\n", "2: level 1: a second solution"},
      {"31: 5,1\n", "1: level 31 is not one of"},
      {"level\n", "1: a level line without"},
      {"", " no solution for level 1"},
  };
  for (const Case& c : cases) {
    Solver::Solutions read;
    std::string error;
    const bool ok = Solver::ReadSolutions(c.Lines + OtherLevels(), "t", read, error);
    EXPECT_EQ(ok, *c.Error == '\0') << c.Lines << error;
    if (ok) {
      EXPECT_EQ(read.at(1), (std::vector<Rules::Cell>{{5, 1}, {6, 1}})) << c.Lines;
    } else {
      EXPECT_EQ(error.rfind(std::string("t:") + c.Error, 0), 0u) << c.Lines << " gave: " << error;
    }
  }
}

}  // namespace
