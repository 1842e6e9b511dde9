#pragma once

#include <vector>

#include "game/Rules.h"

class TKwado;

// The cubes of one board by cell: [X][Y] for X and Y from 0 to FieldHigh.
// Column 0 and row 0 hold a cube only while a new one is being placed. The
// grid only refers to cubes; their panel owns them.
using TCubeGrid = std::vector<std::vector<TKwado*>>;

// Which cells of the grid hold a cube, as the rules see a board.
Rules::Board BoardOf(const TCubeGrid& grid);
