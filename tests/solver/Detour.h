#pragma once
// Fields off a level's stored solution, for the hint's tests and its
// benchmark: a seeded random point of the solution, then a few random clicks.

#include <random>
#include <vector>

#include "game/rules/Rules.h"

namespace hint_checks {

// The field after `clicks` random clicks from a random point of `stored`:
// clicks drawn from all that the field takes, or only from those that keep
// every cube on a cell of the sample, as a player who stacks makes them.
inline Rules::Board Detour(const std::vector<Rules::Cell>& stored, const Rules::Board& sample, std::mt19937& random,
                           int clicks, bool withinSample) {
  Rules::Board field;
  for (std::size_t i = 0, along = random() % stored.size(); i < along; ++i) {
    field = Rules::Click(field, stored[i].X, stored[i].Y);
  }
  for (int i = 0; i < clicks && !Rules::Solved(field, sample); ++i) {
    std::vector<Rules::Board> next;
    for (const Rules::Cell& click : Rules::ActiveClicks(field)) {
      const Rules::Board board = Rules::Click(field, click.X, click.Y);
      if (!withinSample || (board.Inner & ~sample.Inner) == 0) next.push_back(board);
    }
    if (next.empty()) break;
    field = next[random() % next.size()];
  }
  return field;
}

}  // namespace hint_checks
