#include "game/Rules.h"

#include <bit>

namespace Rules {

namespace {

bool OnBoard(int x, int y) {
  return x >= FieldLow && x <= FieldHigh && y >= FieldLow && y <= FieldHigh;
}

// A move in progress: the cube that advances on the next tick, where it goes
// and how many hand-overs are still allowed.
struct Flight {
  int X;
  int Y;
  TFlyDirection Direction;
  int HitsLeft;
  bool Flying;
};

Cell Next(int x, int y, TFlyDirection direction) {
  switch (direction) {
    case fdUp: return {x, y - 1};
    case fdDown: return {x, y + 1};
    case fdLeft: return {x - 1, y};
    case fdRight: return {x + 1, y};
    case fdNone: break;
  }
  return {x, y};
}

// One tick of the game timer while a cube flies; only what touches the board
// is kept, the sounds and the arrow pictures are the window's business.
void Tick(Board& board, Flight& flight) {
  // A second collision leaves the move one silent tick to end on.
  if (flight.HitsLeft < 0) {
    flight.Flying = false;
    return;
  }
  const Cell next = Next(flight.X, flight.Y, flight.Direction);
  // A flying cube never enters the border ring.
  if (IsBorder(next.X, next.Y)) {
    flight.Flying = false;
    return;
  }
  const bool fromBorder = IsBorder(flight.X, flight.Y);
  if (!board.Occupied(next.X, next.Y)) {
    // A cube leaving the border is replaced there at once, so the ring stays
    // full; an inner cube leaves its cell empty.
    if (!fromBorder) board.Set(flight.X, flight.Y, false);
    board.Set(next.X, next.Y, true);
    flight.X = next.X;
    flight.Y = next.Y;
    return;
  }
  // A launch from the border always finds its first cell free; a cube there
  // could only come from a change between the click and the tick.
  if (fromBorder) {
    flight.Flying = false;
    return;
  }
  // The cube that was hit takes over the motion; the one that hit it stays.
  --flight.HitsLeft;
  flight.X = next.X;
  flight.Y = next.Y;
}

}  // namespace

bool Board::Occupied(int x, int y) const {
  if (!OnBoard(x, y) || IsBorder(x, y)) return true;
  return (Inner >> Bit(x, y)) & 1;
}

void Board::Set(int x, int y, bool occupied) {
  if (!OnBoard(x, y) || IsBorder(x, y)) return;
  const std::uint64_t mask = std::uint64_t{1} << Bit(x, y);
  Inner = occupied ? (Inner | mask) : (Inner & ~mask);
}

int Board::Cubes() const { return std::popcount(Inner); }

TFlyDirection Direction(const Board& board, int x, int y) {
  if (!board.Occupied(x, y) || !OnBoard(x, y) || IsCorner(x, y)) return fdNone;
  if (!IsBorder(x, y)) {
    // Exactly one open side lets an inner cube out, through that side.
    struct Side { int DX, DY; TFlyDirection Direction; };
    constexpr Side sides[] = {{1, 0, fdRight}, {-1, 0, fdLeft}, {0, 1, fdDown}, {0, -1, fdUp}};
    int occupied = 0;
    TFlyDirection candidate = fdNone;
    for (const Side& side : sides) {
      if (board.Occupied(x + side.DX, y + side.DY)) {
        ++occupied;
      } else {
        candidate = side.Direction;
      }
    }
    return occupied == 3 ? candidate : fdNone;
  }
  // A border cube can only fly straight into the field, away from its edge.
  if (x == FieldLow && !board.Occupied(x + 1, y)) return fdRight;
  if (x == FieldHigh && !board.Occupied(x - 1, y)) return fdLeft;
  if (y == FieldLow && !board.Occupied(x, y + 1)) return fdDown;
  if (y == FieldHigh && !board.Occupied(x, y - 1)) return fdUp;
  return fdNone;
}

Board Click(const Board& board, int x, int y) {
  const TFlyDirection direction = Direction(board, x, y);
  if (direction == fdNone) return board;
  Board result = board;
  Flight flight{x, y, direction, 1, true};
  while (flight.Flying) Tick(result, flight);
  return result;
}

Clicks ActiveClicks(const Board& board) {
  Clicks clicks;
  auto consider = [&](int x, int y) {
    if (Direction(board, x, y) != fdNone) clicks.Cells[clicks.Count++] = {x, y};
  };
  for (int k = FieldLow + 1; k < FieldHigh; ++k) {
    consider(FieldLow, k);
    consider(FieldHigh, k);
    consider(k, FieldLow);
    consider(k, FieldHigh);
  }
  for (int x = FieldLow + 1; x < FieldHigh; ++x) {
    for (int y = FieldLow + 1; y < FieldHigh; ++y) consider(x, y);
  }
  return clicks;
}

Board FromLayout(const std::uint8_t* layout) {
  Board board;
  for (int x = FieldLow + 1; x < FieldHigh; ++x) {
    for (int y = FieldLow + 1; y < FieldHigh; ++y) {
      board.Set(x, y, layout[(x - 1) * 10 + (y - 1)] != 0);
    }
  }
  return board;
}

}  // namespace Rules
