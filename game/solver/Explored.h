#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace Solver {

// The boards a search has explored, each with the inner moves it still had
// to spend then: a board met again with no more to spend is not worth
// exploring again. Open addressing on the board word; 0 marks a free slot, so
// the empty field is never stored. The table grows a few slots per entry,
// never all at once, so that no step of a search waits on a whole rehash.
class Explored {
 public:
  Explored() { Clear(); }

  void Clear();

  // Records the board; false when it was explored with at least `budget` left.
  bool Enter(std::uint64_t board, int budget);
  // The memory its tables take.
  std::size_t Bytes() const;

 private:
  // Slots taken from calloc, whose large blocks come as zero pages that the
  // system fills in only when touched, so a new table costs no pass of its own.
  struct Free {
    void operator()(void* p) const { std::free(p); }
  };
  struct Table {
    std::unique_ptr<std::uint64_t[], Free> Keys;
    std::unique_ptr<std::int8_t[], Free> Budgets;
    std::size_t Size = 0;
    explicit Table(std::size_t size = 0);
    // The slot of the board, or the free slot where it would go.
    std::size_t Find(std::uint64_t board) const;
  };

  void Grow();
  void Move(std::size_t slots);

  Table table_;
  // The table before the last growth, whose entries move over a few at a time.
  Table old_;
  std::size_t moved_ = 0;
  std::size_t used_ = 0;
};

}  // namespace Solver
