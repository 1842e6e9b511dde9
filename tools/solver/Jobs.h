#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/rules/Rules.h"
#include "game/solver/Search.h"

// What the solver's programs share: layouts measured side by side on several
// threads, and the levels of the table as boards.
namespace Solver {

// Runs work(0) .. work(count - 1), each once and in no set order, shared out
// among `threads` threads (at least one, at most one a job).
void ShareOut(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& work);

// One layout to measure, with the seed of its random stackers, and what was
// measured: its shortest solution with the proof, the stackers' wins and the
// time that took.
struct Job {
  Job(const Rules::Board& board, std::uint64_t seed) : Board(board), Seed(seed) {}

  Rules::Board Board;
  std::uint64_t Seed;
  Solver::Measured Measured;
  int StackingWins = 0;
  double Seconds = 0;

  double StackingPercent() const;
};

// Measures every job within `limits`, on `threads` threads.
void MeasureAll(std::vector<Job>& jobs, std::size_t threads, const SearchLimits& limits = {});

// Levels 1 .. count of the level table, level L at place L - 1.
std::vector<Rules::Board> LevelBoards(int count);

}  // namespace Solver
