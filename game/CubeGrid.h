#pragma once

#include <cstdint>
#include <vector>

#include "game/rules/Rules.h"

class TKwado;

// The cubes of one board by cell: [X][Y] for X and Y from 0 to FieldHigh.
// Column 0 and row 0 hold a cube only while a new one is being placed. The
// grid only refers to cubes; their panel owns them. Every write counts as a
// change of the board, so that what is worked out from a grid (the arrows of
// its cubes) can tell by itself when it is out of date.
class TCubeGrid {
 public:
  using Column = std::vector<TKwado*>;

  const Column& operator[](int x) const { return columns_[x]; }
  std::size_t size() const { return columns_.size(); }
  std::vector<Column>::const_iterator begin() const { return columns_.begin(); }
  std::vector<Column>::const_iterator end() const { return columns_.end(); }

  // Released and made anew: Size + 1 columns of Size + 1 empty cells.
  void Recreate(int size);
  void Set(int x, int y, TKwado* cube);
  // No columns, as a grid starts; the count of writes goes on, so that what
  // was worked out from the grid before is still out of date.
  void Clear();

  // Grows with every write, and never repeats for this grid.
  std::uint64_t Generation() const { return generation_; }

  bool operator==(const TCubeGrid&) const = default;

 private:
  std::vector<Column> columns_;
  std::uint64_t generation_ = 0;
};

// Which cells of the grid hold a cube, as the rules see a board.
Rules::Board BoardOf(const TCubeGrid& grid);
