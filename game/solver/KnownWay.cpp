/*
 * Replays a click list once, indexes each board it passes by its inner cells, and finds by binary
 * search the clicks that remain from a given board.
 */
#include "game/solver/KnownWay.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace Solver {

KnownWay::KnownWay(const std::vector<Rules::Cell>& clicks, const Rules::Board& sample) {
  // A failed replay leaves index_ empty, so Place answers kNowhere for every board.
  if (!Rules::Replays(clicks, sample)) return;
  clicks_ = clicks;
  Rules::Board board;
  index_.emplace_back(board.Inner, 0);
  for (std::size_t i = 0; i < clicks.size(); ++i) {
    board = Rules::Click(board, clicks[i].X, clicks[i].Y);
    index_.emplace_back(board.Inner, i + 1);
  }
  std::sort(index_.begin(), index_.end());
}

// kNowhere sorts after every stored place, so upper_bound lands just past a board's last entry:
// with places 2 and 5 stored, the result is 5.
std::size_t KnownWay::Place(const Rules::Board& board) const {
  // A way that passes a board twice goes on from its last visit.
  const auto after = std::upper_bound(index_.begin(), index_.end(), std::make_pair(board.Inner, kNowhere));
  if (after == index_.begin() || std::prev(after)->first != board.Inner) return kNowhere;
  return std::prev(after)->second;
}

std::vector<Rules::Cell> KnownWay::RestFrom(const Rules::Board& board) const {
  const std::size_t place = Place(board);
  if (place == kNowhere) return {};
  return {clicks_.begin() + static_cast<std::ptrdiff_t>(place), clicks_.end()};
}

}  // namespace Solver
