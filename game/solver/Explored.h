#pragma once

#include <cstdint>
#include <vector>

namespace Solver {

// The boards a search has explored, each with the inner moves it still had
// to spend then: a board met again with no more to spend is not worth
// exploring again. Open addressing on the board word; 0 marks a free slot, so
// the empty field is never stored.
class Explored {
 public:
  Explored() { Clear(); }

  void Clear();

  // Records the board; false when it was explored with at least `budget` left.
  bool Enter(std::uint64_t board, int budget);
  // The memory its table takes.
  std::size_t Bytes() const { return keys_.size() * (sizeof(std::uint64_t) + sizeof(std::int8_t)); }

 private:
  std::size_t Find(std::uint64_t board) const;
  void Grow();

  std::vector<std::uint64_t> keys_;
  std::vector<std::int8_t> budgets_;
  std::size_t used_ = 0;
};

}  // namespace Solver
