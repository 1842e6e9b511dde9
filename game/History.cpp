/*
 * Undo and Redo only shift an index into the saved boards.
 */
#include "game/History.h"

void TMoveHistory::Start(const Rules::Board& start) {
  boards_.assign(1, start);
  at_ = 0;
}

void TMoveHistory::Record(const Rules::Board& after) {
  if (after == Present()) return;
  // From four boards with at_ 1, two stay and `after` becomes the third.
  boards_.resize(at_ + 1);
  boards_.push_back(after);
  ++at_;
}

Rules::Board TMoveHistory::Undo() {
  if (CanUndo()) --at_;
  return Present();
}

Rules::Board TMoveHistory::Redo() {
  if (CanRedo()) ++at_;
  return Present();
}
