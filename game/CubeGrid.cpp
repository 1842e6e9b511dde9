#include "game/CubeGrid.h"

Rules::Board BoardOf(const TCubeGrid& grid) {
  Rules::Board board;
  for (int x = Rules::FieldLow + 1; x < Rules::FieldHigh; ++x) {
    for (int y = Rules::FieldLow + 1; y < Rules::FieldHigh; ++y) board.Set(x, y, grid[x][y] != nullptr);
  }
  return board;
}
