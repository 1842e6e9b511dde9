#pragma once

#include <cstdint>
#include <vector>

#include "game/Rules.h"

namespace Solver {

struct SearchLimits {
  // Moves of inner cubes allowed on top of the one launch per cube.
  int MaxInnerMoves = 4;
  // Boards expanded before the search gives up.
  std::int64_t MaxBoards = 40'000'000;
};

struct Solution {
  bool Found = false;
  // The clicks from the border-only field, in the order they are made.
  std::vector<Rules::Cell> Clicks;
  std::int64_t Boards = 0;
};

// Finds clicks that turn the border-only field into `target`, with as few
// inner moves as the search can prove.
Solution Solve(const Rules::Board& target, const SearchLimits& limits = {});

}  // namespace Solver
