/*
 * Feeds SteppedSearch with forward clicks, dropping boards with more cubes than the target, and
 * ends on the target or the known way.
 */
#include "game/solver/Reach.h"

#include <bit>
#include <utility>

namespace Solver {

// A maximum of 0 inner moves gives the search a single round, so running dry ends it.
ReachSearch::ReachSearch(const Rules::Board& start, const Rules::Board& target, KnownWay known)
    : SteppedSearch(start, target, 0, false), target_(target), known_(std::move(known)) {}

bool ReachSearch::Meets(const Rules::Board& board) const { return board == target_ || known_.Holds(board); }

std::vector<Rules::Cell> ReachSearch::RestFrom(const Rules::Board& met) const { return known_.RestFrom(met); }

void ReachSearch::Expand(const Rules::Board& board, int innerLeft, std::vector<Step>& steps) {
  for (const Rules::Cell& click : Rules::ActiveClicks(board)) {
    const Rules::Board next = Rules::Click(board, click.X, click.Y);
    if (next.Cubes() > target_.Cubes()) continue;
    // Every step keeps the one budget, so a board once explored is never explored again.
    const int off = std::popcount(next.Inner & ~target_.Inner);
    const int on = std::popcount(next.Inner & target_.Inner);
    // Cubes off the target outweigh those on it: one off and 20 on ranks 64 - 20 = 44, behind none
    // off and 3 on at -3.
    steps.push_back({next, click, innerLeft, 64 * off - on});
  }
}

}  // namespace Solver
