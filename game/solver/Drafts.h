#pragma once

#include <string>
#include <vector>

#include "game/rules/Rules.h"

namespace Solver {

// A layout drafted in a text file: a line with its name, then eight lines of
// the inner field drawn with # and . (one line per row from the top).
struct Draft {
  std::string Name;
  Rules::Board Board;
};

// Reads every draft of the file, skipping blank lines and lines starting with
// ';'; false when the file cannot be read or holds no draft, which leaves a
// reader nothing to work on.
bool ReadDrafts(const char* path, std::vector<Draft>& drafts);

// The draft as ReadDrafts reads it back.
std::string DraftText(const Draft& draft);

}  // namespace Solver
