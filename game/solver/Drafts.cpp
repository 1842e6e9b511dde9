/*
 * Turns text into draft boards and back, gathering the kept lines first and cutting them into
 * groups of nine afterwards.
 */
#include "game/solver/Drafts.h"

#include <fstream>

namespace Solver {

bool ReadDrafts(const char* path, std::vector<Draft>& drafts) {
  std::ifstream in(path);
  if (!in) return false;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == ';') continue;
    lines.push_back(line);
  }
  const std::size_t before = drafts.size();
  // A last group of fewer than nine lines is dropped: 20 lines give two drafts.
  for (std::size_t i = 0; i + 9 <= lines.size(); i += 9) {
    Draft draft{lines[i], {}};
    for (int y = 0; y < 8; ++y) {
      const std::string& row = lines[i + 1 + y];
      // Characters past the eighth are ignored; a shorter row leaves its remaining cells empty.
      for (int x = 0; x < 8 && x < static_cast<int>(row.size()); ++x) draft.Board.Set(x + 2, y + 2, row[x] == '#');
    }
    drafts.push_back(draft);
  }
  return drafts.size() > before;
}

std::string DraftText(const Draft& draft) {
  std::string text = draft.Name + "\n";
  for (int y = 2; y <= 9; ++y) {
    for (int x = 2; x <= 9; ++x) text += draft.Board.Occupied(x, y) ? '#' : '.';
    text += '\n';
  }
  return text;
}

}  // namespace Solver
