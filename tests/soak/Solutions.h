#pragma once
// Solutions read from a file, such as the solver's fresh report, in either
// form Solver::ReadSolutions takes; the stored ones come compiled in
// (Solver::StoredSolutions).

#include <string>

#include "game/solver/Solutions.h"

namespace soak {

using Solutions = Solver::Solutions;

// Reads `path`; on a problem returns false with `error` saying what and where.
bool ReadSolutions(const std::string& path, Solutions& solutions, std::string& error);

}  // namespace soak
