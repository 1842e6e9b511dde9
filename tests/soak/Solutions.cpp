/*
 * Reads a solutions file whole and leaves the parsing to the solver.
 */
#include "tests/soak/Solutions.h"

#include <fstream>
#include <sstream>

namespace soak {

bool ReadSolutions(const std::string& path, Solutions& solutions, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = path + ": cannot be read";
    return false;
  }
  std::ostringstream text;
  // An empty file sets failbit on `text`, and the parser gets an empty string.
  text << file.rdbuf();
  return Solver::ReadSolutions(text.str(), path, solutions, error);
}

}  // namespace soak
