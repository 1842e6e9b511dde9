// The scripts that click the running game cannot read game/Geometry.h and
// keep a copy of it in bench/main_window.sh: the copy must name the cells the
// game has.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/Geometry.h"

namespace {

// What a line of bash prints after sourcing the scripts' copy.
std::string FromScripts(const std::string& command) {
  const std::string line = "bash -c '. \"" QZ_TEST_DATA_DIR "/../../bench/main_window.sh\" && " + command + "'";
  std::string out;
  FILE* pipe = popen(line.c_str(), "r");
  if (!pipe) return out;
  char buffer[128];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  pclose(pipe);
  return out;
}

TEST(Geometry, TheScriptsFindTheCellsAndTheWindowWhereTheGameHasThem) {
  EXPECT_EQ(FromScripts("echo $main_window_size"),
            std::to_string(Geometry::FormWidth) + "x" + std::to_string(Geometry::FormHeight) + "\n");
  const struct { int left, top, x, y; } cases[] = {{0, 0, 1, 1}, {260, 252, 1, 2}, {17, 5, 10, 10}, {3, 900, 4, 7}};
  for (const auto& c : cases) {
    const std::string expected = std::to_string(c.left + Geometry::FieldLeft + Geometry::CellMiddle(c.x)) + " " +
                                 std::to_string(c.top + Geometry::BoardsTop + Geometry::CellMiddle(c.y)) + "\n";
    EXPECT_EQ(FromScripts("field_cell " + std::to_string(c.left) + " " + std::to_string(c.top) + " " +
                          std::to_string(c.x) + " " + std::to_string(c.y)),
              expected)
        << "cell " << c.x << "," << c.y;
  }
}

}  // namespace
