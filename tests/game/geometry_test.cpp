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
  const std::string line = "bash -c '. \"" QZ_SOURCE_DIR "/bench/main_window.sh\" && " + command + "'";
  std::string out;
  FILE* pipe = popen(line.c_str(), "r");
  if (!pipe) return out;
  char buffer[128];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  pclose(pipe);
  return out;
}

TEST(Geometry, TheScriptsFindTheCellsAndTheWindowWhereTheGameHasThem) {
  EXPECT_EQ(FromScripts("echo ${main_w}x${main_h} $cube_size"), std::to_string(Geometry::FormWidth) + "x" +
                                                                    std::to_string(Geometry::FormHeight) + " " +
                                                                    std::to_string(Geometry::CubeSize) + "\n");
  const struct {
    const char* board;
    int boardLeft, left, top, x, y;
  } cases[] = {{"field", Geometry::FieldLeft, 0, 0, 1, 1},
               {"field", Geometry::FieldLeft, 260, 252, 1, 2},
               {"sample", Geometry::SampleLeft, 17, 5, 10, 10},
               {"sample", Geometry::SampleLeft, 3, 900, 4, 7}};
  for (const auto& c : cases) {
    const std::string at =
        std::to_string(c.left) + " " + std::to_string(c.top) + " " + std::to_string(c.x) + " " + std::to_string(c.y);
    const int x = c.left + c.boardLeft + Geometry::CellEdge(c.x),
              y = c.top + Geometry::BoardsTop + Geometry::CellEdge(c.y);
    EXPECT_EQ(FromScripts(std::string("board_cell ") + c.board + " " + at),
              std::to_string(x) + " " + std::to_string(y) + "\n")
        << c.board << " cell " << c.x << "," << c.y;
    if (c.board == std::string("field")) {
      const int middle = Geometry::CubeSize / 2;
      EXPECT_EQ(FromScripts("field_cell " + at), std::to_string(x + middle) + " " + std::to_string(y + middle) + "\n")
          << "cell " << c.x << "," << c.y;
    }
  }
}

}  // namespace
