#pragma once

#include "game/solver/SteppedSearch.h"

namespace Solver {

// Searches from the target back to the border-only field, or to `start`, by
// undoing clicks. Every undone launch takes one cube away, so the start is as
// many launches away as the target has cubes more; the search takes the least
// stuck board first. Trusting the guess that boards with a loose cube (below)
// that the start does not hold are dead ends keeps it small, but now and then
// cuts off the only way.
class BackwardSearch : public SteppedSearch {
 public:
  BackwardSearch(const Rules::Board& target, int maxInnerMoves, bool skipLooseCubes, const Rules::Board& start = {});

 private:
  void Expand(const Rules::Board& board, int innerLeft, std::vector<Step>& steps) override;

  bool skipLooseCubes_;
  Rules::Board start_;
};

// The cubes of the board that stand where no flight along their row or column
// could have stopped: each came there as a cube that was hit and flew on, and
// what stopped it has gone since. Boards with one are nearly always dead ends
// backwards.
std::uint64_t LooseCubes(const Rules::Board& board);
inline bool HasLooseCube(const Rules::Board& board) { return LooseCubes(board) != 0; }

}  // namespace Solver
