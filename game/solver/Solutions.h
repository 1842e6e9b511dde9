#pragma once
// The levels' solutions as clicks: for each level the cells to click, in
// order, from the border-only field to the level's sample. Their text is the
// solver's report ("level N", the layout, "solution M: X,Y X,Y ...") or its
// short form "N: X,Y X,Y ..." a line (qz-solver --compact); any other line (a
// comment, a layout row) is passed over.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/Rules.h"

namespace Solver {

using Solutions = std::map<int, std::vector<Rules::Cell>>;

// Reads one solution of every level from `text`; on a problem returns false
// with `error` saying what and where, each place headed by `name`.
bool ReadSolutions(std::string_view text, const std::string& name, Solutions& solutions, std::string& error);

// The proved shortest solution of every level, kept in game/solver/solutions.txt
// (written by qz-solver --compact) and compiled into the program.
const Solutions& StoredSolutions();

// The stored solution of a level (1 .. LevelCount), the known way a Hint
// takes; empty for any other number.
const std::vector<Rules::Cell>& StoredSolution(int level);

}  // namespace Solver
