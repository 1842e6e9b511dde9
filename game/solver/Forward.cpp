/*
 * Feeds the stepped search the boards one click away, playing each active click through the rules
 * and dropping boards with a cube outside the target.
 */
#include "game/solver/Forward.h"

namespace Solver {

ForwardSearch::ForwardSearch(const Rules::Board& target, const Rules::Board& start, int maxInnerMoves)
    : SteppedSearch(start, target, maxInnerMoves, false), target_(target) {}

void ForwardSearch::Expand(const Rules::Board& board, int innerLeft, std::vector<Step>& steps) {
  for (const Rules::Cell& click : Rules::ActiveClicks(board)) {
    const bool launch = Rules::IsBorder(click.X, click.Y);
    if (!launch && innerLeft == 0) continue;
    const Rules::Board next = Rules::Click(board, click.X, click.Y);
    if ((next.Inner & ~target_.Inner) != 0) continue;
    // Launches first, and the board that leaves the most clicks open next.
    const int rank = (launch ? 0 : 1000) - Rules::ActiveClicks(next).Count;
    // Count is at most 96, so launches rank -96 to 0, inner moves 904 to 1000.
    steps.push_back({next, click, launch ? innerLeft : innerLeft - 1, rank});
  }
}

}  // namespace Solver
