#pragma once

#include <cstdint>
#include <vector>

#include "game/rules/Rules.h"

// The figures by which the levels are told apart and ranked.
//
// Every launch from the border adds one cube to the inner field and a move of
// an inner cube (a click on a cube off the border ring, walled on three
// sides, that flies out through the fourth) adds none, so every solution of a
// layout of C cubes that makes I inner moves has exactly C + I clicks: the
// shortest solution is the one with the fewest inner moves.
namespace Solver {

// Seeded random players who only ever stack: each click is drawn evenly from
// the clicks that change the field and leave every inner cube on a cell that
// is a cube in the target. A try fails when no such click is left or after
// kStackingClicks clicks; it wins when the field matches the target.
constexpr int kStackingTries = 1000;
constexpr int kStackingClicks = 300;

// How many of kStackingTries such players reach `target`; the same seed gives
// the same players on every machine.
int StackingWins(const Rules::Board& target, std::uint64_t seed);

// The eight symmetries of the square applied to the inner field: 0 is the
// identity, 1..3 the quarter turns, 4..7 the reflections.
constexpr int kSymmetries = 8;
Rules::Board Transformed(const Rules::Board& board, int symmetry);

// Whether the board is the same under every symmetry of the square.
bool FullySymmetric(const Rules::Board& board);

// The number of the 64 inner cells in which two boards differ, the least over
// every symmetry applied to the second one.
int Distance(const Rules::Board& a, const Rules::Board& b);

// The closest of a list of boards: its number (its place in the list counted
// from 1; the first of equals) and its Distance.
struct Nearest {
  int Number = 0;
  int Distance = 65;  // farther than any two boards lie
};

// The board of `boards` closest to `board`, passing over number `skip` (the
// board itself, when it is one of them); number 0 when none is left.
Nearest NearestOf(const Rules::Board& board, const std::vector<Rules::Board>& boards, int skip = 0);

}  // namespace Solver
