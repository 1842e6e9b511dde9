#pragma once
// The moves of one level as the boards they left, so that a move can be taken
// back and made again. Plain code over the rules' boards: the field is
// rebuilt from the board, and the cubes follow.

#include <cstddef>
#include <vector>

#include "game/rules/Rules.h"

class TMoveHistory {
 public:
  // A level starts: its field is `start` and no move has been made.
  void Start(const Rules::Board& start);
  // A move ended on `after`. The moves taken back before it are dropped; a
  // move that leaves the field as it was is none.
  void Record(const Rules::Board& after);

  bool CanUndo() const { return at_ > 0; }
  bool CanRedo() const { return at_ + 1 < boards_.size(); }
  // The field before the last move in effect, which is then taken back.
  Rules::Board Undo();
  // The field after the first move taken back, which is then in effect again.
  Rules::Board Redo();

  // The field as the moves in effect left it.
  const Rules::Board& Present() const { return boards_[at_]; }

 private:
  // The level's start, then the board after each move made; the moves up to
  // at_ are in effect.
  std::vector<Rules::Board> boards_{Rules::Board{}};
  std::size_t at_ = 0;
};
