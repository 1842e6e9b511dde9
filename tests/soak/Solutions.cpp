#include "tests/soak/Solutions.h"

#include <fstream>
#include <sstream>

#include "game/rules/LevelTable.h"

namespace soak {

namespace {

// "X,Y X,Y ..." into cells; false on anything else.
bool ReadClicks(std::istringstream& in, std::vector<Rules::Cell>& clicks) {
  std::string pair;
  while (in >> pair) {
    Rules::Cell cell;
    char comma = 0, rest = 0;
    std::istringstream p(pair);
    if (!(p >> cell.X >> comma >> cell.Y) || comma != ',' || p >> rest) return false;
    if (cell.X < 1 || cell.X > 10 || cell.Y < 1 || cell.Y > 10) return false;
    clicks.push_back(cell);
  }
  return true;
}

}  // namespace

bool ReadSolutions(const std::string& path, Solutions& solutions, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = path + ": cannot be read";
    return false;
  }
  int level = 0;
  int lineNo = 0;
  for (std::string line; std::getline(file, line);) {
    ++lineNo;
    const std::string where = path + ":" + std::to_string(lineNo) + ": ";
    std::istringstream in(line);
    std::string word;
    if (!(in >> word)) continue;
    int count = -1;
    if (word == "level") {
      if (!(in >> level)) {
        error = where + "a level line without its number";
        return false;
      }
      continue;
    }
    if (word == "solution") {
      char colon = 0;
      if (!(in >> count >> colon) || colon != ':' || level == 0) {
        error = where + "a solution line that is not \"solution M: X,Y ...\" after a level line";
        return false;
      }
    } else if (word.size() > 1 && word.back() == ':' && word.find_first_not_of("0123456789") == word.size() - 1) {
      level = std::stoi(word);
    } else {
      continue;
    }
    if (level < 1 || level > LevelCount) {
      error = where + "level " + std::to_string(level) + " is not one of 1 .. " + std::to_string(LevelCount);
      return false;
    }
    std::vector<Rules::Cell>& clicks = solutions[level];
    if (!clicks.empty() || !ReadClicks(in, clicks) || (count >= 0 && count != static_cast<int>(clicks.size()))) {
      error = where + "level " + std::to_string(level) + ": a second solution, or cells that are not X,Y in 1 .. 10" +
              (count >= 0 ? " as many as counted" : "");
      return false;
    }
  }
  for (int l = 1; l <= LevelCount; ++l)
    if (solutions[l].empty()) {
      error = path + ": no solution for level " + std::to_string(l);
      return false;
    }
  return true;
}

}  // namespace soak
