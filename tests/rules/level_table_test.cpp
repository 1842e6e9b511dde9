// The level table: the first ten layouts exactly as drawn, and the rules every
// layout keeps.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "game/rules/LevelTable.h"
#include "game/rules/Rules.h"

namespace {

using Drawing = std::array<const char*, 10>;

// As seen on the screen: one line per row from the top, one character per
// column from the left.
constexpr Drawing kDrawn[10] = {
    {"##########", "#...##...#", "#...##...#", "#...##...#", "#...##...#", "#...##...#", "#...##...#", "#...##...#",
     "#...##...#", "##########"},
    {"##########", "#...##...#", "#...##...#", "#...##...#", "##########", "##########", "#...##...#", "#...##...#",
     "#...##...#", "##########"},
    {"##########", "#.#....#.#", "##.####.##", "#.#....#.#", "#........#", "#........#", "#........#", "#........#",
     "#........#", "##########"},
    {"##########", "#......#.#", "#.....####", "#......#.#", "#........#", "#........#", "#.#......#", "##.#.....#",
     "#.#......#", "##########"},
    {"##########", "#.######.#", "##########", "##########", "##########", "##########", "##########", "##########",
     "#.######.#", "##########"},
    {"##########", "##......##", "#........#", "#........#", "#........#", "#........#", "#........#", "#........#",
     "##......##", "##########"},
    {"##########", "#.#.#.#.##", "##.#.#.#.#", "#.#.#.#.##", "##.#.#.#.#", "#.#.#.#.##", "##.#.#.#.#", "#.#.#.#.##",
     "##.#.#.#.#", "##########"},
    {"##########", "#.#.#.#.##", "##########", "#.#.#.#.##", "##########", "#.#.#.#.##", "##########", "#.#.#.#.##",
     "##########", "##########"},
    {"##########", "#..####..#", "#..####..#", "###....###", "###....###", "###....###", "###....###", "#..####..#",
     "#..####..#", "##########"},
    {"##########", "#.....#..#", "#.....#..#", "#..#######", "#..#..#..#", "#..#..#..#", "#######..#", "#..#.....#",
     "#..#.....#", "##########"},
};

// Takes the column first, then the row, both from 1 to 10, while the drawings are indexed by row
// first and from 0.
std::uint8_t Byte(int level, int x, int y) { return LevelLayout(level)[LayoutIndex(x, y)]; }

TEST(LevelLayouts, FirstTenAsDrawn) {
  for (int level = 1; level <= 10; ++level) {
    for (int y = 1; y <= 10; ++y) {
      std::string row;
      // Walking x in the inner loop turns the layout into a text line that can be compared with
      // the drawing. Row 2 of level 3 has cubes in columns 1, 3, 8 and 10 and so reads
      // "#.#....#.#".
      for (int x = 1; x <= 10; ++x) row += Byte(level, x, y) ? '#' : '.';
      EXPECT_EQ(row, kDrawn[level - 1][y - 1]) << "level " << level << ", row " << y;
    }
  }
}

TEST(LevelLayouts, EveryLayoutFullBorderPlainBytesAndItsOwn) {
  // Lives across all levels, so a layout is compared with every earlier one and not just with its
  // neighbour.
  std::set<std::uint64_t> layouts;
  for (int level = 1; level <= LevelCount; ++level) {
    for (int x = 1; x <= 10; ++x) {
      for (int y = 1; y <= 10; ++y) {
        // The drawing test accepts any nonzero byte as a cube; here a cube must be stored as 1 and
        // a free cell as 0.
        EXPECT_LE(Byte(level, x, y), 1) << "level " << level << " at " << x << "," << y;
        if (Rules::IsBorder(x, y)) {
          EXPECT_EQ(Byte(level, x, y), 1) << "level " << level << " at " << x << "," << y;
        }
      }
    }
    // The board keeps the 64 inner cells as bits, which is enough to tell layouts apart because
    // the border is the same in each.
    const Rules::Board board = Rules::FromLayout(LevelLayout(level));
    // The border-only field must not count as solved before the first click.
    EXPECT_GT(board.Cubes(), 0) << "level " << level;
    // The second part of the insert result is false when the same bits are already in the set.
    EXPECT_TRUE(layouts.insert(board.Inner).second) << "level " << level << " repeats an earlier one";
  }
}

}  // namespace
