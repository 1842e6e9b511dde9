/*
 * Measures layouts on several threads, which draw job indices from one shared counter until none
 * are left, and turns table levels into boards.
 */
#include "tools/solver/Jobs.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "game/rules/LevelTable.h"
#include "game/solver/Difficulty.h"

namespace Solver {

void ShareOut(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next{0};
  auto take = [&] {
    // The atomic increment gives each index to one thread, so slow jobs do not hold up the rest.
    for (std::size_t i; (i = next++) < count;) work(i);
  };
  std::vector<std::thread> helpers;
  // The calling thread works too: 4 threads and 3 jobs start 2 helpers.
  for (std::size_t i = 1; i < std::min(threads, count); ++i) helpers.emplace_back(take);
  take();
  for (std::thread& helper : helpers) helper.join();
}

double Job::StackingPercent() const { return 100.0 * StackingWins / kStackingTries; }

void MeasureAll(std::vector<Job>& jobs, std::size_t threads, const SearchLimits& limits) {
  ShareOut(jobs.size(), threads, [&](std::size_t i) {
    // Each call writes only to its own job, so no lock is needed.
    Job& job = jobs[i];
    const auto start = std::chrono::steady_clock::now();
    job.Measured = Measure(job.Board, limits);
    job.StackingWins = StackingWins(job.Board, job.Seed);
    job.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  });
}

std::vector<Rules::Board> LevelBoards(int count) {
  std::vector<Rules::Board> boards;
  for (int level = 1; level <= count; ++level) boards.push_back(Rules::FromLayout(LevelLayout(level)));
  return boards;
}

}  // namespace Solver
