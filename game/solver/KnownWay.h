#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/rules/Rules.h"

namespace Solver {

// A shortest way from the border-only field to the sample (a level's stored
// solution) and the boards along it. Each of those boards has the rest of the
// way as a shortest way to the sample: a shorter one from there would, after
// the clicks that led there, make a shorter way from the start.
class KnownWay {
 public:
  KnownWay() = default;
  // `clicks` that do not replay to `sample` from the border-only field make no way.
  KnownWay(const std::vector<Rules::Cell>& clicks, const Rules::Board& sample);

  // The clicks from `board` on to the sample, when it is one of the boards
  // along the way; the sample itself has none.
  std::optional<std::vector<Rules::Cell>> RestFrom(const Rules::Board& board) const;

 private:
  std::vector<Rules::Cell> clicks_;
  // The inner cells of the board before each click and of the sample after
  // the last, sorted, each with its place along the way.
  std::vector<std::pair<std::uint64_t, std::size_t>> index_;
};

}  // namespace Solver
