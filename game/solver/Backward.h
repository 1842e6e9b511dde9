#pragma once

#include "game/solver/SteppedSearch.h"

namespace Solver {

// Searches from the target back to the border-only field by undoing clicks.
// Every undone launch takes one cube away, so the field is as many launches
// away as the target has cubes; the search takes the least stuck board first.
// Trusting the guess that boards with a loose cube (below) are dead ends keeps
// it small, but now and then cuts off the only way.
class BackwardSearch : public SteppedSearch {
 public:
  BackwardSearch(const Rules::Board& target, int maxInnerMoves, bool skipLooseCubes);

 private:
  void Expand(const Rules::Board& board, int innerLeft, std::vector<Step>& steps) override;

  bool skipLooseCubes_;
};

// Whether some cube of the board stands where no flight along its row or
// column could have stopped: it came there as a cube that was hit and flew
// on, and what stopped it has gone since. Such boards are nearly always dead
// ends backwards.
bool HasLooseCube(const Rules::Board& board);

}  // namespace Solver
