#include "game/solver/Backward.h"

#include <array>

#include "game/solver/BoardLines.h"
#include "game/solver/LineUndo.h"
#include "game/solver/Unclick.h"

namespace Solver {

namespace {

// Per line: how many of its cubes could have been the last to fly in from the
// border, and which of its cubes a flight along it could have stopped on.
struct LineFacts {
  std::array<std::uint8_t, 256> Launches{};
  std::array<std::uint8_t, 256> Stoppable{};
};

// A flight stops in front of the border, or in front of a cube that either
// stayed, held by a closed cell right beyond it, or flew on to the next
// obstacle; either way a cube with a closed cell right beyond it lies ahead.
std::uint8_t StoppableCubes(int cells) {
  auto closed = [cells](int i) { return i < 0 || i > 7 || ((cells >> i) & 1); };
  std::uint8_t stoppable = 0;
  for (int i = 0; i < 8; ++i) {
    if (!closed(i)) continue;
    for (int step : {-1, 1}) {
      const int next = i + step;
      bool stops = next < 0 || next > 7;
      for (int j = next; !stops && j >= 0 && j <= 7; j += step) stops = closed(j) && closed(j + step);
      if (stops) stoppable |= 1u << i;
    }
  }
  return stoppable;
}

const LineFacts& Facts() {
  static const LineFacts facts = [] {
    LineFacts f;
    for (int cells = 0; cells < 256; ++cells) {
      for (Way way : {Way::TowardLow, Way::TowardHigh}) {
        for (const LineUndo& undo : LineUndos(static_cast<std::uint8_t>(cells), way)) {
          if (undo.From == LineUndo::FromBorder) ++f.Launches[cells];
        }
      }
      f.Stoppable[cells] = StoppableCubes(cells);
    }
    return f;
  }();
  return facts;
}

// How many launches could be undone on the board next: a board with many is
// far from stuck, which makes it the more promising way to the empty field.
int UndoableLaunches(const Rules::Board& board) {
  const LineFacts& facts = Facts();
  const std::uint64_t rows = Transpose(board.Inner);
  int launches = 0;
  for (int line = 0; line < 8; ++line) {
    launches += facts.Launches[Line(board.Inner, line)] + facts.Launches[Line(rows, line)];
  }
  return launches;
}

}  // namespace

std::uint64_t LooseCubes(const Rules::Board& board) {
  const LineFacts& facts = Facts();
  const std::uint64_t rows = Transpose(board.Inner);
  std::uint64_t inColumns = 0;
  std::uint64_t inRows = 0;
  for (int line = 0; line < 8; ++line) {
    inColumns |= std::uint64_t{facts.Stoppable[Line(board.Inner, line)]} << (8 * line);
    inRows |= std::uint64_t{facts.Stoppable[Line(rows, line)]} << (8 * line);
  }
  return board.Inner & ~(inColumns | Transpose(inRows));
}

BackwardSearch::BackwardSearch(const Rules::Board& target, int maxInnerMoves, bool skipLooseCubes,
                               const Rules::Board& start)
    : SteppedSearch(target, start, maxInnerMoves, true), skipLooseCubes_(skipLooseCubes), start_(start) {}

void BackwardSearch::Expand(const Rules::Board& board, int innerLeft, std::vector<Step>& steps) {
  for (const Undo& undo : Unclick(board)) {
    const bool launch = undo.Before.Cubes() < board.Cubes();
    if (!launch && innerLeft == 0) continue;
    // Cubes never leave the field, so a board with fewer than the start is none of its way.
    if (undo.Before.Cubes() < start_.Cubes()) continue;
    if (skipLooseCubes_ && undo.Before != start_ && (LooseCubes(undo.Before) & ~start_.Inner) != 0) continue;
    // Undone launches first, and the board with the most launches to undo next.
    const int rank = (launch ? 0 : 1000) - UndoableLaunches(undo.Before);
    steps.push_back({undo.Before, undo.Click, launch ? innerLeft : innerLeft - 1, rank});
  }
}

}  // namespace Solver
