#include "game/solver/Forward.h"

namespace Solver {

ForwardSearch::ForwardSearch(const Rules::Board& target)
    : SteppedSearch(Rules::Board{}, target, 0, false), target_(target) {}

void ForwardSearch::Expand(const Rules::Board& board, int innerLeft, std::vector<Step>& steps) {
  for (const Rules::Cell& click : Rules::ActiveClicks(board)) {
    if (!Rules::IsBorder(click.X, click.Y)) continue;
    const Rules::Board next = Rules::Click(board, click.X, click.Y);
    if ((next.Inner & ~target_.Inner) != 0) continue;
    // The board that leaves the most clicks open first.
    steps.push_back({next, click, innerLeft, -Rules::ActiveClicks(next).Count});
  }
}

}  // namespace Solver
