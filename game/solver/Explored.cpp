#include "game/solver/Explored.h"

#include <algorithm>
#include <new>

namespace Solver {

namespace {

// Old slots moved per entry: the old table is empty before the new one fills
// to half, when it grows again.
constexpr std::size_t kMovedPerEntry = 4;

}  // namespace

Explored::Table::Table(std::size_t size)
    : Keys(static_cast<std::uint64_t*>(std::calloc(size, sizeof(std::uint64_t)))),
      Budgets(static_cast<std::int8_t*>(std::calloc(size, sizeof(std::int8_t)))),
      Size(size) {
  if (size && (!Keys || !Budgets)) throw std::bad_alloc();
}

void Explored::Clear() {
  table_ = Table(std::size_t{1} << 16);
  old_ = Table();
  moved_ = 0;
  used_ = 0;
}

std::size_t Explored::Bytes() const {
  return (table_.Size + old_.Size) * (sizeof(std::uint64_t) + sizeof(std::int8_t));
}

bool Explored::Enter(std::uint64_t board, int budget) {
  if (board == 0) return true;
  if (2 * (used_ + 1) > table_.Size) Grow();
  Move(kMovedPerEntry);
  const std::size_t slot = table_.Find(board);
  std::int8_t known = table_.Keys[slot] == board ? table_.Budgets[slot] : -1;
  if (known < 0 && old_.Size) {
    const std::size_t before = old_.Find(board);
    if (old_.Keys[before] == board) known = old_.Budgets[before];
  }
  if (known >= budget) return false;
  if (table_.Keys[slot] == 0) ++used_;
  table_.Keys[slot] = board;
  table_.Budgets[slot] = static_cast<std::int8_t>(budget);
  return true;
}

std::size_t Explored::Table::Find(std::uint64_t board) const {
  // Every bit of the board must reach the slot number: the boards of one
  // search often differ in a few columns only.
  std::uint64_t hash = board ^ (board >> 31);
  hash *= 0x9E3779B97F4A7C15ull;
  const std::size_t mask = Size - 1;
  std::size_t slot = (hash ^ (hash >> 29)) & mask;
  while (Keys[slot] != 0 && Keys[slot] != board) slot = (slot + 1) & mask;
  return slot;
}

void Explored::Grow() {
  Move(old_.Size);
  old_ = std::move(table_);
  table_ = Table(old_.Size * 2);
  moved_ = 0;
}

// Moves the entries of the next `slots` old slots into the table; one the
// table already holds (entered again since) keeps the larger budget there.
void Explored::Move(std::size_t slots) {
  if (!old_.Size) return;
  for (const std::size_t end = std::min(moved_ + slots, old_.Size); moved_ < end; ++moved_) {
    const std::uint64_t board = old_.Keys[moved_];
    if (board == 0) continue;
    const std::size_t slot = table_.Find(board);
    if (table_.Keys[slot] == board) {
      table_.Budgets[slot] = std::max(table_.Budgets[slot], old_.Budgets[moved_]);
      continue;
    }
    table_.Keys[slot] = board;
    table_.Budgets[slot] = old_.Budgets[moved_];
  }
  if (moved_ == old_.Size) old_ = Table();
}

}  // namespace Solver
