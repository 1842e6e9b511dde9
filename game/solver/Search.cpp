#include "game/solver/Search.h"

#include <algorithm>
#include <memory>

#include "game/solver/Backward.h"
#include "game/solver/Forward.h"

namespace Solver {

namespace {
constexpr std::int64_t kProofSlice = 100'000;
}  // namespace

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
  auto boards = [&] { return spent + forward.Boards() + backward->Boards(); };
  auto found = [&] { return forward.Found() || backward->Found(); };
  while ((forwardRuns || backwardRuns) && !found() && boards() <= limits.MaxBoards) {
    if (forwardRuns) forwardRuns = forward.Advance(kForwardSlice);
    if (backwardRuns && !found()) backwardRuns = backward->Advance(kBackwardSlice);
    if (!backwardRuns && guessing && !found()) {
      spent += backward->Boards();
      backward = std::make_unique<BackwardSearch>(target, limits.MaxInnerMoves, false);
      guessing = false;
      backwardRuns = true;
    }
  }
  Solution solution;
  solution.Found = found();
  solution.Clicks = forward.Found() ? forward.Clicks() : backward->Clicks();
  solution.Boards = boards();
  return solution;
}

int ShowLeastInnerMoves(const Rules::Board& target, int atLeast, std::int64_t maxBoards,
                        std::vector<Rules::Cell>* found) {
  if (atLeast <= 0) return 0;
  BackwardSearch search(target, atLeast - 1, false);
  while (search.Advance(std::min(kProofSlice, maxBoards + 1 - search.Boards()))) {
    if (search.Boards() > maxBoards) return search.InnerMovesAllowed();
  }
  if (!search.Found()) return atLeast;
  // Every smaller count ran dry before this one found its way.
  if (found) *found = search.Clicks();
  return search.InnerMovesAllowed();
}

Measured Measure(const Rules::Board& target, const SearchLimits& limits) {
  Measured measured;
  measured.Shortest = Solve(target, limits);
  if (!measured.Shortest.Found) return measured;
  measured.InnerMoves = static_cast<int>(measured.Shortest.Clicks.size()) - target.Cubes();
  std::vector<Rules::Cell> shorter;
  measured.LeastInnerMoves = ShowLeastInnerMoves(target, measured.InnerMoves, limits.MaxBoards, &shorter);
  if (!shorter.empty()) {
    measured.Shortest.Clicks = shorter;
    measured.InnerMoves = measured.LeastInnerMoves;
  }
  return measured;
}

}  // namespace Solver
