/*
 * Parses solution text into a map from level to clicks and keeps the result for the built-in text
 * as long as the program runs. ReadSolutions hands ReadLine one line at a time, carrying the
 * current level between calls, and stops at the first error. StoredSolutions does this once, on
 * first use, and StoredSolution looks levels up in the result.
 */
#include "game/solver/Solutions.h"

#include <sstream>

#include "game/rules/LevelTable.h"
#include "game/solver/SolutionsText.h"

namespace Solver {

namespace {

// "X,Y X,Y ..." into cells; false on anything else.
bool ReadClicks(std::istringstream& in, std::vector<Rules::Cell>& clicks) {
  std::string pair;
  while (in >> pair) {
    Rules::Cell cell;
    char comma = 0, rest = 0;
    std::istringstream p(pair);
    // The last read catches leftovers: "3,4x" fills the cell but leaves x for rest, so the pair is
    // refused.
    if (!(p >> cell.X >> comma >> cell.Y) || comma != ',' || p >> rest) return false;
    if (cell.X < 1 || cell.X > 10 || cell.Y < 1 || cell.Y > 10) return false;
    clicks.push_back(cell);
  }
  return true;
}

// Reads one line into `solutions`; `level` carries the last "level N" over to
// the report's solution line.
bool ReadLine(const std::string& line, int& level, Solutions& solutions, std::string& error) {
  std::istringstream in(line);
  std::string word;
  if (!(in >> word)) return true;
  // Stays -1 for the short form, which states no count to check the cells against.
  int count = -1;
  if (word == "level") {
    if (in >> level) return true;
    error = "a level line without its number";
    return false;
  }
  if (word == "solution") {
    char colon = 0;
    if (!(in >> count >> colon) || colon != ':' || level == 0) {
      error = "a solution line that is not \"solution M: X,Y ...\" after a level line";
      return false;
    }
  } else if (word.size() > 1 && word.back() == ':' && word.find_first_not_of("0123456789") == word.size() - 1) {
    level = std::stoi(word);
  } else {
    return true;
  }
  // Checked before the map is indexed, so a number out of range never gains an entry.
  if (level < 1 || level > LevelCount) {
    error = "level " + std::to_string(level) + " is not one of 1 .. " + std::to_string(LevelCount);
    return false;
  }
  std::vector<Rules::Cell>& clicks = solutions[level];
  // A line without cells passes here when its count is 0 or absent; ReadSolutions reports the
  // level afterwards unless a later line fills it.
  if (!clicks.empty() || !ReadClicks(in, clicks) || (count >= 0 && count != static_cast<int>(clicks.size()))) {
    error = "level " + std::to_string(level) + ": a second solution, or cells that are not X,Y in 1 .. 10" +
            (count >= 0 ? " as many as counted" : "");
    return false;
  }
  return true;
}

std::string Where(const std::string& name, int lineNo) { return name + ":" + std::to_string(lineNo) + ": "; }

}  // namespace

bool ReadSolutions(std::string_view text, const std::string& name, Solutions& solutions, std::string& error) {
  std::istringstream lines{std::string(text)};
  int level = 0;
  int lineNo = 0;
  for (std::string line; std::getline(lines, line);) {
    ++lineNo;
    if (!ReadLine(line, level, solutions, error)) {
      error.insert(0, Where(name, lineNo));
      return false;
    }
  }
  for (int l = 1; l <= LevelCount; ++l) {
    if (solutions[l].empty()) {
      error = name + ": no solution for level " + std::to_string(l);
      return false;
    }
  }
  return true;
}

const Solutions& StoredSolutions() {
  // The suite holds the stored text to the level table, so it always reads.
  static const Solutions stored = [] {
    Solutions read;
    std::string error;
    // A failed read can leave some levels filled, so all are dropped and StoredSolution then gives
    // an empty list for each.
    if (!ReadSolutions(StoredSolutionsText(), "game/solver/solutions.txt", read, error)) read.clear();
    return read;
  }();
  return stored;
}

const std::vector<Rules::Cell>& StoredSolution(int level) {
  // Static, so that the returned reference stays valid after the call.
  static const std::vector<Rules::Cell> none;
  const auto found = StoredSolutions().find(level);
  return found == StoredSolutions().end() ? none : found->second;
}

}  // namespace Solver
