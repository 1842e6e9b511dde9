#pragma once

#include <cstdint>
#include <vector>

#include "game/rules/Rules.h"
#include "game/solver/Explored.h"

namespace Solver {

// A depth-first search from one board towards another that can be advanced a
// slice at a time, so that two of them can take turns. It allows no move of
// an inner cube at first, then one more each time the search runs dry: the
// first solution found has as few of them as the search can show.
class SteppedSearch {
 public:
  virtual ~SteppedSearch() = default;

  // Explores about `boards` more boards, and tries at most `steps` steps
  // (a step to a board explored before costs time but explores nothing);
  // false once it has found its goal or run dry with every inner move allowed.
  bool Advance(std::int64_t boards, std::int64_t steps = INT64_MAX);

  bool Found() const { return found_; }
  std::int64_t Boards() const { return boards_; }
  // The memory of the boards it keeps to explore each once.
  std::size_t ExploredBytes() const { return explored_.Bytes(); }
  // The inner moves the search allows now; it has shown that no way with
  // fewer exists (0 before it starts).
  int InnerMovesAllowed() const { return innerMoves_ < 0 ? 0 : innerMoves_; }
  // The clicks from the board the way starts on (the start forwards, the goal
  // backwards) to the other end, in playing order, and on from the board it
  // met (RestFrom).
  std::vector<Rules::Cell> Clicks() const;

 protected:
  // One step of the search: the board it leads to, the click that makes the
  // step (played forwards), the inner moves left after it, and its rank among
  // its siblings (the lowest is explored first).
  struct Step {
    Rules::Board Board;
    Rules::Cell Click;
    int InnerLeft;
    int Rank;
  };

  // `backwards`: the steps undo clicks, so the path reads in reverse.
  SteppedSearch(const Rules::Board& start, const Rules::Board& goal, int maxInnerMoves, bool backwards);

  // The steps from `board`, in any order.
  virtual void Expand(const Rules::Board& board, int innerLeft, std::vector<Step>& steps) = 0;
  // Whether the search ends on `board`: its goal, or a board it knows a way
  // on from, which RestFrom gives (none from the goal).
  virtual bool Meets(const Rules::Board& board) const { return board == goal_; }
  virtual std::vector<Rules::Cell> RestFrom(const Rules::Board& /*met*/) const { return {}; }

 private:
  struct Frame {
    Rules::Board Board;
    Rules::Cell Click;
    int InnerLeft;
    std::vector<Step> Steps;
    std::size_t Next = 0;
  };

  void Push(const Rules::Board& board, const Rules::Cell& click, int innerLeft);
  void Restart();

  Rules::Board start_;
  Rules::Board goal_;
  int maxInnerMoves_;
  bool backwards_;
  int innerMoves_ = -1;
  bool found_ = false;
  std::int64_t boards_ = 0;
  std::vector<Frame> stack_;
  Explored explored_;
};

}  // namespace Solver
