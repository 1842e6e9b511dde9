#include "game/solver/Hint.h"

#include <algorithm>

namespace Solver {

namespace {

// Each search's share of a slice. The guessing search finds most ways; a
// forward board costs several backward ones, since it plays every click
// through the rules.
constexpr std::int64_t kExactShare = 1;
constexpr std::int64_t kGuessingShare = 12;
constexpr std::int64_t kForwardShare = 1;
constexpr std::int64_t kShares = kExactShare + kGuessingShare + 2 * kForwardShare;
// Steps tried per board of a share: a search that meets mostly boards it has
// explored before must still hand the slice on in time.
constexpr std::int64_t kStepsPerBoard = 8;

}  // namespace

Hint::Hint(const Rules::Board& field, const Rules::Board& sample, const HintLimits& limits,
           const std::vector<Rules::Cell>& knownWay)
    : field_(field),
      sample_(sample),
      limits_(limits),
      exact_(sample, limits.MaxInnerMoves, false, field),
      guessing_(sample, limits.MaxInnerMoves, true, field),
      stacking_(sample, field, limits.MaxInnerMoves),
      reach_(field, sample, KnownWay(knownWay, sample)),
      stackingRuns_((field.Inner & ~sample.Inner) == 0) {
  if (Rules::Solved(field, sample)) {
    Settle(Answer::Shortest);
  } else if (reach_.Known().Holds(field)) {
    Settle(Answer::Shortest, reach_.Known().RestFrom(field));
  } else if (field.Cubes() > sample.Cubes()) {
    Settle(Answer::DeadEnd);
  }
}

std::int64_t Hint::Boards() const {
  return exact_.Boards() + guessing_.Boards() + stacking_.Boards() + reach_.Boards();
}

std::size_t Hint::ExploredBytes() const {
  return exact_.ExploredBytes() + guessing_.ExploredBytes() + stacking_.ExploredBytes() + reach_.ExploredBytes();
}

bool Hint::Advance(std::int64_t boards) {
  if (answer_ != Answer::Searching) return false;
  const std::int64_t unit = std::max<std::int64_t>(boards / kShares, 1);
  auto advance = [unit](SteppedSearch& search, std::int64_t share) {
    return search.Advance(share * unit, kStepsPerBoard * share * unit);
  };
  if (exactRuns_) exactRuns_ = advance(exact_, kExactShare);
  if (guessingRuns_) guessingRuns_ = advance(guessing_, kGuessingShare);
  if (stackingRuns_) stackingRuns_ = advance(stacking_, kForwardShare);
  if (reachRuns_) reachRuns_ = advance(reach_, kForwardShare);
  Judge();
  return answer_ == Answer::Searching;
}

void Hint::Judge() {
  if (exact_.Found()) return Settle(Answer::Shortest, exact_.Clicks());
  const SteppedSearch* const finders[] = {&guessing_, &stacking_, &reach_};
  for (const SteppedSearch* search : finders) {
    if (holding_ || !search->Found()) continue;
    held_ = search->Clicks();
    holding_ = true;
  }
  // The exact search has shown that no way has fewer inner moves than it allows now.
  if (holding_ && InnerMoves(held_) <= exact_.InnerMovesAllowed()) return Settle(Answer::Shortest, held_);
  if (!reachRuns_ && !reach_.Found()) return Settle(Answer::DeadEnd);
  if (holding_ && (Boards() >= limits_.ShortestBoards || !exactRuns_)) return Settle(Answer::AnyWay, held_);
  if (Boards() >= limits_.MaxBoards) Settle(Answer::Undecided);
}

void Hint::Settle(Answer answer, std::vector<Rules::Cell> way) {
  answer_ = answer;
  way_ = std::move(way);
}

int Hint::InnerMoves(const std::vector<Rules::Cell>& way) const {
  return static_cast<int>(way.size()) - (sample_.Cubes() - field_.Cubes());
}

}  // namespace Solver
