#include "game/solver/LineUndo.h"

#include <array>

namespace Solver {

namespace {

// A line in flight order: step 0 is the border behind the flight, steps 1..8
// the inner cells in the order a cube flying that way passes them, step 9 the
// border ahead.
struct FlightPath {
  std::uint8_t Cells;
  Way Direction;

  int CellAt(int step) const { return Direction == Way::TowardHigh ? step - 1 : 8 - step; }
  std::uint8_t Bit(int step) const { return static_cast<std::uint8_t>(1u << CellAt(step)); }
  bool Closed(int step) const { return step == 0 || step == 9 || (Cells & Bit(step)); }
};

// Undoes a move step by step against the flight: the launched cube stopped
// on `stop`, in front of the border or of the cube it hit, which either had
// no room and stayed or flew on until the next obstacle.
void UndoStop(const FlightPath& after, int stop, std::vector<LineUndo>& undos) {
  std::uint8_t before = after.Cells & ~after.Bit(stop);
  if (stop < 8) {
    if (after.Closed(stop + 1)) {
      // The hit cube stayed, so something stood right in front of it.
      if (!after.Closed(stop + 2)) return;
    } else {
      // The hit cube flew on and stopped in front of the next obstacle.
      int landed = stop + 2;
      while (!after.Closed(landed)) ++landed;
      if (landed == 9 || !after.Closed(landed + 1)) return;
      before = (before & ~after.Bit(landed)) | after.Bit(stop + 1);
    }
  }
  // The launched cube flew along free cells; it started on one of them whose
  // back was closed, or came out of the border if they reach back to it.
  int start = stop - 1;
  for (; start >= 1 && !after.Closed(start); --start) {
    if (!after.Closed(start - 1)) continue;
    undos.push_back({static_cast<std::uint8_t>(before | after.Bit(start)), after.CellAt(start)});
  }
  if (start == 0) undos.push_back({before, LineUndo::FromBorder});
}

using Table = std::array<std::vector<LineUndo>, 256>;

Table Build(Way way) {
  Table table;
  for (int cells = 0; cells < 256; ++cells) {
    const FlightPath after{static_cast<std::uint8_t>(cells), way};
    for (int stop = 1; stop <= 8; ++stop) {
      if (after.Closed(stop)) UndoStop(after, stop, table[cells]);
    }
  }
  return table;
}

}  // namespace

const std::vector<LineUndo>& LineUndos(std::uint8_t after, Way way) {
  static const Table towardLow = Build(Way::TowardLow);
  static const Table towardHigh = Build(Way::TowardHigh);
  return (way == Way::TowardLow ? towardLow : towardHigh)[after];
}

}  // namespace Solver
