#pragma once

#include <cstdint>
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

  // Whether `board` is one of the boards along the way, the sample among them.
  bool Holds(const Rules::Board& board) const { return Place(board) != kNowhere; }
  // The clicks from a board along the way on to the sample (none from the
  // sample, none from a board off the way).
  std::vector<Rules::Cell> RestFrom(const Rules::Board& board) const;

 private:
  static constexpr std::size_t kNowhere = SIZE_MAX;
  // The number of clicks before `board`, or kNowhere.
  std::size_t Place(const Rules::Board& board) const;

  std::vector<Rules::Cell> clicks_;
  // The inner cells of the board before each click and of the sample after
  // the last, sorted, each with its place along the way.
  std::vector<std::pair<std::uint64_t, std::size_t>> index_;
};

}  // namespace Solver
