#include "tools/solver/Search.h"

#include <memory>

#include "tools/solver/Backward.h"
#include "tools/solver/Forward.h"

namespace Solver {

Solution Solve(const Rules::Board& target, const SearchLimits& limits) {
  // The searches from either end take turns, so the one that suits the target
  // decides the time spent; a forward board costs several backward ones,
  // hence its smaller slice. When the backward search runs dry it starts
  // again without its guess about dead ends.
  constexpr std::int64_t kBackwardSlice = 20'000;
  constexpr std::int64_t kForwardSlice = kBackwardSlice / 4;
  ForwardSearch forward(target);
  auto backward = std::make_unique<BackwardSearch>(target, limits.MaxInnerMoves, true);
  bool guessing = true;
  bool forwardRuns = true;
  bool backwardRuns = true;
  std::int64_t spent = 0;
  Solution solution;
  while ((forwardRuns || backwardRuns) && spent + forward.Boards() + backward->Boards() <= limits.MaxBoards) {
    if (forwardRuns) forwardRuns = forward.Advance(kForwardSlice);
    if (backwardRuns) backwardRuns = backward->Advance(kBackwardSlice);
    const SteppedSearch* found = forward.Found() ? static_cast<const SteppedSearch*>(&forward)
                                 : backward->Found() ? backward.get()
                                                     : nullptr;
    if (found != nullptr) {
      solution.Found = true;
      solution.Clicks = found->Clicks();
      break;
    }
    if (!backwardRuns && guessing) {
      spent += backward->Boards();
      backward = std::make_unique<BackwardSearch>(target, limits.MaxInnerMoves, false);
      guessing = false;
      backwardRuns = true;
    }
  }
  solution.Boards = spent + forward.Boards() + backward->Boards();
  return solution;
}

}  // namespace Solver
