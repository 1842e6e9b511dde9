#pragma once
// The stored solutions of the levels: for each level the cells to click, in
// order, from the bare field to the level's sample. The file holds the
// solver's report ("level N", the layout, "solution M: X,Y X,Y ...") or the
// short form "N: X,Y X,Y ..."; any other line (a comment, a layout row) is
// passed over.

#include <map>
#include <string>
#include <vector>

#include "game/rules/Rules.h"

namespace soak {

using Solutions = std::map<int, std::vector<Rules::Cell>>;

// Reads `path`; on a problem returns false with `error` saying what and where.
bool ReadSolutions(const std::string& path, Solutions& solutions, std::string& error);

}  // namespace soak
