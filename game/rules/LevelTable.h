#pragma once

#include <cstdint>

// Thirty layouts of 10 x 10 cells, 100 bytes each: level L starts at
// (L - 1) * 100, and cell (X, Y) of a level is byte (X - 1) * 10 + (Y - 1),
// column by column, each column from the top row down. 0 is an empty cell,
// 1 a cube. Every layout has all 36 border cells set.
constexpr int LevelCount = 30;
extern const std::uint8_t LevelTable[LevelCount * 100];

// The layout of level 1 .. LevelCount.
inline const std::uint8_t* LevelLayout(int level) { return &LevelTable[(level - 1) * 100]; }

// Where a layout keeps cell (X, Y).
constexpr int LayoutIndex(int x, int y) { return (x - 1) * 10 + (y - 1); }
