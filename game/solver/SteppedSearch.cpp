/*
 * Runs a depth-first search on an explicit stack, so that it can pause between slices and resume.
 * Advance takes the next step of the top frame, Push expands a newly entered board, and Restart
 * opens another round with one more inner move once the stack is empty. The step that meets the
 * goal leaves its frame on top, and Clicks reads the way off the stack.
 */
#include "game/solver/SteppedSearch.h"

#include <algorithm>

namespace Solver {

SteppedSearch::SteppedSearch(const Rules::Board& start, const Rules::Board& goal, int maxInnerMoves, bool backwards)
    : start_(start), goal_(goal), maxInnerMoves_(maxInnerMoves), backwards_(backwards) {}

void SteppedSearch::Restart() {
  ++innerMoves_;
  stack_.clear();
  explored_.Clear();
  explored_.Enter(start_.Inner, innerMoves_);
  Push(start_, {}, innerMoves_);
}

void SteppedSearch::Push(const Rules::Board& board, const Rules::Cell& click, int innerLeft) {
  ++boards_;
  Frame& frame = stack_.emplace_back(Frame{board, click, innerLeft, {}, 0});
  Expand(board, innerLeft, frame.Steps);
  std::stable_sort(frame.Steps.begin(), frame.Steps.end(),
                   [](const Step& a, const Step& b) { return a.Rank < b.Rank; });
}

bool SteppedSearch::Advance(std::int64_t boards, std::int64_t steps) {
  if (found_) return false;
  // innerMoves_ is below 0 only before the first round, so later rounds do not test the start
  // again.
  if (stack_.empty() && innerMoves_ < 0 && Meets(start_)) {
    stack_.push_back(Frame{start_, {}, 0, {}, 0});
    found_ = true;
    return false;
  }
  for (const std::int64_t until = boards_ + boards; boards_ < until && steps > 0;) {
    if (stack_.empty()) {
      if (innerMoves_ == maxInnerMoves_) return false;
      Restart();
      continue;
    }
    Frame& top = stack_.back();
    if (top.Next == top.Steps.size()) {
      stack_.pop_back();
      continue;
    }
    // Copied, because Push grows stack_ and may move the frames, which would leave top dangling.
    const Step step = top.Steps[top.Next++];
    --steps;
    if (Meets(step.Board)) {
      stack_.push_back(Frame{step.Board, step.Click, step.InnerLeft, {}, 0});
      found_ = true;
      return false;
    }
    if (explored_.Enter(step.Board.Inner, step.InnerLeft)) Push(step.Board, step.Click, step.InnerLeft);
  }
  return true;
}

std::vector<Rules::Cell> SteppedSearch::Clicks() const {
  std::vector<Rules::Cell> clicks;
  if (!found_) return clicks;
  // The first frame is the start, reached by no click.
  for (std::size_t i = 1; i < stack_.size(); ++i) clicks.push_back(stack_[i].Click);
  // Undo steps lead from the end of the way to its beginning, so c, b, a becomes a, b, c; the rest
  // is already in playing order and is added afterwards.
  if (backwards_) std::reverse(clicks.begin(), clicks.end());
  const std::vector<Rules::Cell> rest = RestFrom(stack_.back().Board);
  clicks.insert(clicks.end(), rest.begin(), rest.end());
  return clicks;
}

}  // namespace Solver
