#pragma once

#include "game/solver/KnownWay.h"
#include "game/solver/SteppedSearch.h"

namespace Solver {

// Visits every board that clicks can make from `start` with no more cubes
// than the target, each once, until it meets the target or a board along the
// known way, from which that way goes on to the target: since cubes never
// leave the field, running dry shows that the target cannot be reached from
// `start`. The board that holds fewest cubes off the target's cells is tried
// first, so a way often turns up long before every board has been seen.
class ReachSearch : public SteppedSearch {
 public:
  ReachSearch(const Rules::Board& start, const Rules::Board& target, KnownWay known = {});

  const KnownWay& Known() const { return known_; }

 private:
  void Expand(const Rules::Board& board, int innerLeft, std::vector<Step>& steps) override;
  bool Meets(const Rules::Board& board) const override;
  std::vector<Rules::Cell> RestFrom(const Rules::Board& met) const override;

  Rules::Board target_;
  KnownWay known_;
};

}  // namespace Solver
