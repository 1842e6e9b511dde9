/*
 * Stores cube pointers by column and reduces them to filled or empty cells for the rules.
 */
#include "game/CubeGrid.h"

void TCubeGrid::Recreate(int size) {
  columns_.assign(size + 1, Column(size + 1, nullptr));
  ++generation_;
}

void TCubeGrid::Clear() {
  columns_.clear();
  ++generation_;
}

void TCubeGrid::Set(int x, int y, TKwado* cube) {
  // Indexes are unchecked, so Recreate must come first, and again after Clear.
  columns_[x][y] = cube;
  ++generation_;
}

Rules::Board BoardOf(const TCubeGrid& grid) {
  Rules::Board board;
  // Cells at FieldLow and FieldHigh are skipped and stay as a new Board has them.
  for (int x = Rules::FieldLow + 1; x < Rules::FieldHigh; ++x) {
    for (int y = Rules::FieldLow + 1; y < Rules::FieldHigh; ++y) board.Set(x, y, grid[x][y] != nullptr);
  }
  return board;
}
