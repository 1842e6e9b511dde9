#pragma once

#include "game/solver/SteppedSearch.h"

namespace Solver {

// Searches from the border-only field towards the target by launches that
// leave no cube outside the target's cells. Shapes built by stacking, which
// the backward search may carve into dead ends, fall to it quickly.
class ForwardSearch : public SteppedSearch {
 public:
  explicit ForwardSearch(const Rules::Board& target);

 private:
  void Expand(const Rules::Board& board, int innerLeft, std::vector<Step>& steps) override;

  Rules::Board target_;
};

}  // namespace Solver
