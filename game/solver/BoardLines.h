#pragma once

#include <cstdint>

#include "game/rules/Rules.h"

namespace Solver {

// The inner field seen as sixteen lines of eight cells. A board word holds
// the columns as its bytes; its transpose holds the rows the same way. Bit i
// of a line is its i-th inner cell counted from the top or the left border.
enum class LineKind { Column, Row };

// Mirrors an 8 x 8 bit matrix on its main diagonal, turning columns into rows.
constexpr std::uint64_t Transpose(std::uint64_t bits) {
  std::uint64_t t = (bits ^ (bits >> 7)) & 0x00AA00AA00AA00AAull;
  bits ^= t ^ (t << 7);
  t = (bits ^ (bits >> 14)) & 0x0000CCCC0000CCCCull;
  bits ^= t ^ (t << 14);
  t = (bits ^ (bits >> 28)) & 0x00000000F0F0F0F0ull;
  bits ^= t ^ (t << 28);
  return bits;
}

constexpr std::uint64_t LinesOf(const Rules::Board& board, LineKind kind) {
  return kind == LineKind::Column ? board.Inner : Transpose(board.Inner);
}

constexpr Rules::Board BoardOf(std::uint64_t lines, LineKind kind) {
  return {kind == LineKind::Column ? lines : Transpose(lines)};
}

constexpr std::uint8_t Line(std::uint64_t lines, int index) { return static_cast<std::uint8_t>(lines >> (8 * index)); }

constexpr bool CellOf(std::uint64_t lines, int line, int cell) { return (lines >> (8 * line + cell)) & 1; }

// The board cell of cell `cell` (0..7) of line `line` (0..7).
constexpr Rules::Cell BoardCell(LineKind kind, int line, int cell) {
  return kind == LineKind::Column ? Rules::Cell{line + 2, cell + 2} : Rules::Cell{cell + 2, line + 2};
}

}  // namespace Solver
