#pragma once
// The text of game/solver/solutions.txt, which game/solver/solutions.cmake
// compiles into the solver's library.

#include <string_view>

namespace Solver {

std::string_view StoredSolutionsText();

}  // namespace Solver
