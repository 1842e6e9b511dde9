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

// Finds clicks that turn the border-only field into `target`: one launch per
// cube of the target, and as few moves of inner cubes on top as the search
// manages (its guess about dead ends can hide a shorter way). No clicks and
// Found false when none turns up within the limits.
Solution Solve(const Rules::Board& target, const SearchLimits& limits = {});

}  // namespace Solver
