#pragma once

#include "game/solver/SteppedSearch.h"

namespace Solver {

// Searches from the border-only field, or from `start`, towards the target by
// launches (and up to `maxInnerMoves` moves of inner cubes) that leave no
// cube outside the target's cells. Shapes built by stacking, which the
// backward search may carve into dead ends, fall to it quickly; a way of
// launches alone is as short as any can be.
class ForwardSearch : public SteppedSearch {
 public:
  explicit ForwardSearch(const Rules::Board& target, const Rules::Board& start = {}, int maxInnerMoves = 0);

 private:
  void Expand(const Rules::Board& board, int innerLeft, std::vector<Step>& steps) override;

  Rules::Board target_;
};

}  // namespace Solver
