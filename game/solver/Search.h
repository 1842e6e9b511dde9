#pragma once

#include <cstdint>
#include <vector>

#include "game/rules/Rules.h"

namespace Solver {

struct SearchLimits {
  // Moves of inner cubes allowed on top of the one launch per cube.
  int MaxInnerMoves = 24;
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

// A solution with as few inner moves as the search could find, and how many
// inner moves every solution needs at least, shown by an exhaustive search.
struct Measured {
  Solution Shortest;
  int InnerMoves = 0;       // of Shortest: its clicks less the target's cubes
  int LeastInnerMoves = 0;  // shown; equal to InnerMoves once proved
  bool Proved() const { return Shortest.Found && LeastInnerMoves == InnerMoves; }
};

// Shows that every solution needs at least `atLeast` inner moves, by undoing
// clicks from the target without the guess about dead ends, every way with
// fewer inner moves. Returns the bound shown: `atLeast`, or less when a
// solution with fewer turns up (then the exact count, its clicks in `found`)
// or `maxBoards` boards did not suffice.
int ShowLeastInnerMoves(const Rules::Board& target, int atLeast, std::int64_t maxBoards,
                        std::vector<Rules::Cell>* found = nullptr);

// Solve, then the proof that no solution is shorter.
Measured Measure(const Rules::Board& target, const SearchLimits& limits = {});

}  // namespace Solver
