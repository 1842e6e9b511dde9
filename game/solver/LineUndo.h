#pragma once

#include <cstdint>
#include <vector>

namespace Solver {

// The way a cube flies along a line: towards its top or left end, or towards
// its bottom or right end.
enum class Way { TowardLow, TowardHigh };

// A move seen on the one line it runs along: the launched cube, and the cube
// it hit if any, never leave that line. `Before` is the line before the move,
// `From` the cell the launched cube started on, or FromBorder when it came
// out of the border behind the flight.
struct LineUndo {
  static constexpr int FromBorder = -1;
  std::uint8_t Before;
  int From;
};

// Every way a move in `way` can have left a line as `after` (bit i = inner
// cell i from the low end). A start from an inner cell is listed only when
// the cell behind it was closed; the two cells beside it lie on other lines
// and are for the caller to check.
const std::vector<LineUndo>& LineUndos(std::uint8_t after, Way way);

}  // namespace Solver
