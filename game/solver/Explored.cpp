#include "game/solver/Explored.h"

namespace Solver {

void Explored::Clear() {
  keys_.assign(std::size_t{1} << 16, 0);
  budgets_.assign(keys_.size(), 0);
  used_ = 0;
}

bool Explored::Enter(std::uint64_t board, int budget) {
  if (board == 0) return true;
  if (2 * (used_ + 1) > keys_.size()) Grow();
  const std::size_t slot = Find(board);
  if (keys_[slot] == board && budgets_[slot] >= budget) return false;
  if (keys_[slot] == 0) ++used_;
  keys_[slot] = board;
  budgets_[slot] = static_cast<std::int8_t>(budget);
  return true;
}

std::size_t Explored::Find(std::uint64_t board) const {
  // Every bit of the board must reach the slot number: the boards of one
  // search often differ in a few columns only.
  std::uint64_t hash = board ^ (board >> 31);
  hash *= 0x9E3779B97F4A7C15ull;
  const std::size_t mask = keys_.size() - 1;
  std::size_t slot = (hash ^ (hash >> 29)) & mask;
  while (keys_[slot] != 0 && keys_[slot] != board) slot = (slot + 1) & mask;
  return slot;
}

void Explored::Grow() {
  std::vector<std::uint64_t> keys(keys_.size() * 2, 0);
  std::vector<std::int8_t> budgets(keys.size(), 0);
  keys.swap(keys_);
  budgets.swap(budgets_);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == 0) continue;
    const std::size_t slot = Find(keys[i]);
    keys_[slot] = keys[i];
    budgets_[slot] = budgets[i];
  }
}

}  // namespace Solver
