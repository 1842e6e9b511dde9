#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/rules/FlyDirection.h"

// The game's rules as plain functions over plain state, so that moves can be
// tested, replayed and searched without any window, cube control or timer.
namespace Rules {

constexpr int FieldLow = 1;
constexpr int FieldHigh = 10;

// A cell of the border ring; the cells off the board are neither border nor inner.
constexpr bool IsBorder(int x, int y) { return x == FieldLow || x == FieldHigh || y == FieldLow || y == FieldHigh; }

constexpr bool IsInner(int x, int y) { return x > FieldLow && x < FieldHigh && y > FieldLow && y < FieldHigh; }

constexpr bool IsCorner(int x, int y) { return (x == FieldLow || x == FieldHigh) && (y == FieldLow || y == FieldHigh); }

// Which cells of a board hold a cube. The border ring is always full, so only
// the inner 8 x 8 cells are stored: bit (X - 2) * 8 + (Y - 2), column by
// column like the level table.
struct Board {
  std::uint64_t Inner = 0;

  static constexpr int Bit(int x, int y) { return (x - 2) * 8 + (y - 2); }

  // Cells outside the board read as occupied, the border ring always does.
  bool Occupied(int x, int y) const;
  // Only inner cells can change; a border cell is left as it is.
  void Set(int x, int y, bool occupied);
  int Cubes() const;

  bool operator==(const Board&) const = default;
};

struct Cell {
  int X = 0;
  int Y = 0;
  bool operator==(const Cell&) const = default;
};

// A move as the game timer's tick finds it.
struct Flight {
  bool Flying = false;  // a cube flies: the one on Cube
  Cell Cube;
  TFlyDirection Direction = fdNone;  // set at the launch, kept through hand-overs
  int HitsLeft = 0;                  // hand-overs still allowed: 1 at the launch; negative, the move ends
  bool CubeMoved = false;            // the flying cube has advanced since it took the motion over
  bool operator==(const Flight&) const = default;
};

// What one tick does to the move.
struct Tick {
  enum Kind : std::uint8_t {
    Ended,       // HitsLeft is negative: a second collision ended the move; the tick ends at once
    Idle,        // nothing flies
    Stopped,     // before the border ring, or a border cube found its way in blocked
    Moved,       // the cube advanced one cell, to Next.Cube
    HandedOver,  // the cube hit, on Next.Cube, takes the motion over; the hitter stays put
  };
  Kind What = Idle;
  bool Refill = false;  // the cube moved off the border: a new cube takes the cell it left
  bool Cluck = false;   // the collision or the stop is heard
  Flight Next;          // the move as the next tick finds it
};

// One tick of the game timer, after the solved test: the one rule of the
// flight, which the game applies to its cubes and sounds, and Click to a board.
Tick Step(const Board& board, const Flight& flight);

// The cells whose click starts a move: at most the 32 border cells that are
// not corners and the 64 inner cells.
struct Clicks {
  std::array<Cell, 96> Cells{};
  int Count = 0;
  const Cell* begin() const { return Cells.data(); }
  const Cell* end() const { return Cells.data() + Count; }
};

// The direction in which the cube on (x, y) may be launched; fdNone when it
// cannot move or the cell is empty.
TFlyDirection Direction(const Board& board, int x, int y);

// The board after a click on (x, y) while no cube is flying, once the move it
// starts has ended; the same board when the click is ignored.
Board Click(const Board& board, int x, int y);

// Every cell whose click changes the board, border cells first.
Clicks ActiveClicks(const Board& board);

// The play field is solved when its inner cells are occupied exactly where
// the sample's are.
inline bool Solved(const Board& field, const Board& sample) { return field.Inner == sample.Inner; }

// Whether the clicks play from the border-only field as a solution must: each
// one changes the field, and the field matches the sample after the last one
// and not before.
bool Replays(const std::vector<Cell>& clicks, const Board& sample);

// The board of a 100-byte layout laid out like the level table.
Board FromLayout(const std::uint8_t* layout);

}  // namespace Rules
