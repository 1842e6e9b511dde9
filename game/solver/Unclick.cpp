#include "game/solver/Unclick.h"

#include "game/solver/BoardLines.h"
#include "game/solver/LineUndo.h"

namespace Solver {

namespace {

// An inner cube flies only when its three other sides are closed. The cell
// behind it lies on its own line and is judged there; the two beside it lie
// on the neighbouring lines, where the border ring counts as closed.
bool SidesClosed(std::uint64_t lines, int line, int cell) {
  return (line == 0 || CellOf(lines, line - 1, cell)) && (line == 7 || CellOf(lines, line + 1, cell));
}

Rules::Cell ClickedCell(LineKind kind, int line, Way way, int from) {
  if (from != LineUndo::FromBorder) return BoardCell(kind, line, from);
  // The launching border lies behind the flight.
  const int border = way == Way::TowardHigh ? Rules::FieldLow : Rules::FieldHigh;
  return kind == LineKind::Column ? Rules::Cell{line + 2, border} : Rules::Cell{border, line + 2};
}

}  // namespace

std::vector<Undo> Unclick(const Rules::Board& after) {
  std::vector<Undo> undos;
  for (LineKind kind : {LineKind::Column, LineKind::Row}) {
    const std::uint64_t lines = LinesOf(after, kind);
    for (int line = 0; line < 8; ++line) {
      const std::uint8_t now = Line(lines, line);
      for (Way way : {Way::TowardLow, Way::TowardHigh}) {
        for (const LineUndo& undo : LineUndos(now, way)) {
          if (undo.From != LineUndo::FromBorder && !SidesClosed(lines, line, undo.From)) continue;
          const std::uint64_t changed = std::uint64_t{static_cast<std::uint8_t>(now ^ undo.Before)} << (8 * line);
          undos.push_back({BoardOf(lines ^ changed, kind), ClickedCell(kind, line, way, undo.From)});
        }
      }
    }
  }
  return undos;
}

}  // namespace Solver
