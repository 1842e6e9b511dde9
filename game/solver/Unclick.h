#pragma once

#include <vector>

#include "game/rules/Rules.h"

namespace Solver {

// One way a board can have come about: the board before and the click that
// turned it into the one asked about.
struct Undo {
  Rules::Board Before;
  Rules::Cell Click;
};

// Every board and click whose move ends on `after`, that is every pair with
// Rules::Click(Before, Click) == after and Before != after.
std::vector<Undo> Unclick(const Rules::Board& after);

}  // namespace Solver
