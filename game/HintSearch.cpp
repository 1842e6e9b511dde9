/*
 * Advance takes boards off a queue and Expand puts back the new ones their clicks lead to. Each
 * board inherits its path's first click, so a solution needs no walk back. Restart empties both
 * containers between passes, so maxBoards_ bounds each pass separately.
 */
#include "game/HintSearch.h"

THintSearch::THintSearch(const Rules::Board& field, const Rules::Board& sample, std::int64_t maxBoards)
    : field_(field), sample_(sample), maxBoards_(maxBoards) {
  if (field.Cubes() > sample.Cubes()) {
    answer_ = Answer::DeadEnd;
    return;
  }
  Restart((field.Inner & ~sample.Inner) == 0);
}

void THintSearch::Restart(bool withinSample) {
  withinSample_ = withinSample;
  queue_.assign(1, field_);
  first_.clear();
  first_.emplace(field_.Inner, Rules::Cell{});
}

bool THintSearch::Advance(std::int64_t boards) {
  for (; boards > 0 && answer_ == Answer::Searching; --boards) {
    if (queue_.empty() && withinSample_) {
      Restart(false);
    } else if (queue_.empty()) {
      // Only the wider pass running dry proves this; a way may pass through cells outside the
      // sample.
      answer_ = Answer::DeadEnd;
    } else if (static_cast<std::int64_t>(first_.size()) > maxBoards_) {
      answer_ = Answer::Undecided;
    } else {
      const Rules::Board board = queue_.front();
      queue_.pop_front();
      Expand(board);
    }
  }
  return answer_ == Answer::Searching;
}

bool THintSearch::Allowed(const Rules::Board& board) const {
  return withinSample_ ? (board.Inner & ~sample_.Inner) == 0 : board.Cubes() <= sample_.Cubes();
}

void THintSearch::Expand(const Rules::Board& board) {
  const bool fromField = board == field_;
  for (const Rules::Cell& cell : Rules::ActiveClicks(board)) {
    const Rules::Board next = Rules::Click(board, cell.X, cell.Y);
    if (!Allowed(next)) continue;
    // The start's own entry is a placeholder, so its clicks stand for themselves.
    const Rules::Cell first = fromField ? cell : first_.at(board.Inner);
    if (!first_.emplace(next.Inner, first).second) continue;
    if (Rules::Solved(next, sample_)) {
      click_ = first;
      // Outside the sample a shorter way may exist.
      answer_ = withinSample_ ? Answer::AnyWay : Answer::Shortest;
      return;
    }
    queue_.push_back(next);
  }
}
