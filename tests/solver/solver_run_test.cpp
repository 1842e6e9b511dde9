// The solver as it is run: every level it prints comes with its layout, a
// solution that the rules play to that layout and the level's figures.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/rules/LevelTable.h"
#include "game/rules/Rules.h"
#include "tests/solver/RunTool.h"

namespace {

std::string Layout(int level) {
  std::string rows;
  for (int y = 1; y <= 10; ++y) {
    for (int x = 1; x <= 10; ++x) rows += LevelLayout(level)[LayoutIndex(x, y)] ? '#' : '.';
    rows += '\n';
  }
  return rows;
}

TEST(SolverRun, PrintsASolutionThatReplaysForEveryLevel) {
  int status = 0;
  // The solver on every level: what it printed and how it ended.
  std::istringstream out(RunTool("\"" QZ_SOLVER "\"", status));
  ASSERT_EQ(status, 0) << "running " << QZ_SOLVER;
  std::string line;
  for (int level = 1; level <= LevelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_TRUE(std::getline(out, line));
    ASSERT_EQ(line, "level " + std::to_string(level));
    std::string rows;
    for (int y = 1; y <= 10 && std::getline(out, line); ++y) rows += line + '\n';
    EXPECT_EQ(rows, Layout(level));

    ASSERT_TRUE(std::getline(out, line));
    std::istringstream words(line);
    std::string word;
    std::size_t count = 0;
    char colon = 0;
    ASSERT_TRUE(words >> word >> count >> colon) << line;
    ASSERT_EQ(word, "solution");
    ASSERT_EQ(colon, ':');
    std::vector<Rules::Cell> clicks;
    Rules::Cell c;
    char comma = 0;
    while (words >> c.X >> comma >> c.Y) clicks.push_back(c);
    ASSERT_EQ(clicks.size(), count) << line;

    const Rules::Board target = Rules::FromLayout(LevelLayout(level));
    Rules::Board field;
    for (const Rules::Cell& click : clicks) {
      ASSERT_FALSE(Rules::Solved(field, target)) << "solved before the last click";
      field = Rules::Click(field, click.X, click.Y);
    }
    EXPECT_TRUE(Rules::Solved(field, target));

    // The figures: the length just printed, and the inner moves it makes.
    ASSERT_TRUE(std::getline(out, line));
    const std::string shortest = "shortest " + std::to_string(count) + " clicks";
    EXPECT_EQ(line.substr(0, shortest.size()), shortest) << line;
    const std::string inner = "inner moves " + std::to_string(count - target.Cubes()) + " (";
    EXPECT_NE(line.find(inner), std::string::npos) << line;
    EXPECT_NE(line.find(", stacking chance "), std::string::npos) << line;
  }
  EXPECT_FALSE(std::getline(out, line)) << "unexpected: " << line;
}

}  // namespace
