// Drafts are what qz-climb writes and qz-design and qz-climb read: a layout
// written out reads back as the same layout, among comments and blank lines,
// and a file without any is refused with a word, not measured.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "game/solver/Drafts.h"
#include "tests/solver/RunTool.h"

namespace {

TEST(Drafts, WrittenDraftsReadBackAmongCommentsAndBlankLines) {
  Rules::Board corner;  // the first row, the first column and one cell off both
  for (int k = 2; k <= 9; ++k) corner.Set(k, 2, true), corner.Set(2, k, true);
  corner.Set(9, 9, true);
  const std::vector<Solver::Draft> written{{"corner", corner}, {"empty", {}}, {"middle", {0x0000'1818'0000'0000}}};
  const std::string path = ::testing::TempDir() + "drafts_test.txt";
  {
    std::ofstream file(path);
    file << "; drafts\n\n";
    for (const Solver::Draft& draft : written) file << Solver::DraftText(draft) << "\n";
  }
  std::vector<Solver::Draft> read;
  ASSERT_TRUE(Solver::ReadDrafts(path.c_str(), read));
  ASSERT_EQ(read.size(), written.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].Name, written[i].Name);
    EXPECT_EQ(read[i].Board, written[i].Board) << written[i].Name;
  }
  EXPECT_EQ(Solver::DraftText(written[0]).substr(0, 24), "corner\n########\n#.......");
  std::remove(path.c_str());
  EXPECT_FALSE(Solver::ReadDrafts(path.c_str(), read));
}

TEST(Drafts, ToolsRefuseAFileWithoutDrafts) {
  const std::string path = ::testing::TempDir() + "no_drafts.txt";
  std::ofstream(path) << "; only a comment\n\n";
  std::vector<Solver::Draft> none;
  EXPECT_FALSE(Solver::ReadDrafts(path.c_str(), none));
  for (const char* tool : {QZ_DESIGN, QZ_CLIMB}) {
    SCOPED_TRACE(tool);
    int status = 0;
    // Built by appending: GCC 12 warns falsely of overlapping copies in a "..." + string chain.
    std::string command = "\"";
    command.append(tool).append("\" \"").append(path).append("\" 3 2>&1");
    const std::string output = RunTool(command, status);
    EXPECT_NE(output.find(std::string("no drafts in ").append(path)), std::string::npos) << output;
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
  }
  std::remove(path.c_str());
}

}  // namespace
