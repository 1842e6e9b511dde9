#include "game/rules/Rules.h"

#include <bit>

#include "game/rules/LevelTable.h"

namespace Rules {

namespace {

bool OnBoard(int x, int y) { return x >= FieldLow && x <= FieldHigh && y >= FieldLow && y <= FieldHigh; }

Cell Next(Cell cell, TFlyDirection direction) {
  switch (direction) {
    case fdUp: return {cell.X, cell.Y - 1};
    case fdDown: return {cell.X, cell.Y + 1};
    case fdLeft: return {cell.X - 1, cell.Y};
    case fdRight: return {cell.X + 1, cell.Y};
    case fdNone: break;
  }
  return cell;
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
    struct Side {
      int DX, DY;
      TFlyDirection Direction;
    };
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

Tick Step(const Board& board, const Flight& flight) {
  Tick tick;
  tick.Next = flight;
  Flight& next = tick.Next;
  // A second collision leaves the move one silent tick to end on.
  if (flight.HitsLeft < 0) {
    tick.What = Tick::Ended;
    next.Flying = false;
    return tick;
  }
  // A tick with nothing to do counts as a move, which a launch inherits.
  if (!flight.Flying) {
    tick.What = Tick::Idle;
    next.CubeMoved = true;
    return tick;
  }
  const Cell to = Next(flight.Cube, flight.Direction);
  const bool fromBorder = IsBorder(flight.Cube.X, flight.Cube.Y);
  // A flying cube never enters the border ring: it stops in front of it, and
  // the stop is heard only from a cube that has moved.
  if (IsBorder(to.X, to.Y)) {
    tick.What = Tick::Stopped;
    tick.Cluck = flight.CubeMoved;
    next.Flying = false;
    return tick;
  }
  if (!board.Occupied(to.X, to.Y)) {
    // A cube leaving the border is replaced at once, so the ring stays full.
    tick.What = Tick::Moved;
    tick.Refill = fromBorder;
    next.Cube = to;
    next.CubeMoved = true;
    return tick;
  }
  // A launch from the border always finds its first cell free; a cube there
  // can only come from a change between the click and the tick.
  if (fromBorder) {
    tick.What = Tick::Stopped;
    next.Flying = false;
    return tick;
  }
  // The cube hit takes the motion over. An impact is heard once: the second
  // collision of a hit cube that has not moved is silent.
  tick.What = Tick::HandedOver;
  next.Cube = to;
  --next.HitsLeft;
  tick.Cluck = next.HitsLeft >= 0 || flight.CubeMoved;
  next.CubeMoved = !tick.Cluck;
  return tick;
}

Board Click(const Board& board, int x, int y) {
  const TFlyDirection direction = Direction(board, x, y);
  if (direction == fdNone) return board;
  Board result = board;
  Flight flight{true, {x, y}, direction, 1, false};
  while (flight.Flying) {
    const Tick tick = Step(result, flight);
    if (tick.What == Tick::Moved) {
      // The cell left stays occupied when the border refills it.
      if (!tick.Refill) result.Set(flight.Cube.X, flight.Cube.Y, false);
      result.Set(tick.Next.Cube.X, tick.Next.Cube.Y, true);
    }
    flight = tick.Next;
  }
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

bool Replays(const std::vector<Cell>& clicks, const Board& sample) {
  Board field;
  for (const Cell& click : clicks) {
    if (Solved(field, sample)) return false;
    const Board next = Click(field, click.X, click.Y);
    if (next == field) return false;
    field = next;
  }
  return Solved(field, sample);
}

Board FromLayout(const std::uint8_t* layout) {
  Board board;
  for (int x = FieldLow + 1; x < FieldHigh; ++x) {
    for (int y = FieldLow + 1; y < FieldHigh; ++y) {
      board.Set(x, y, layout[LayoutIndex(x, y)] != 0);
    }
  }
  return board;
}

}  // namespace Rules
