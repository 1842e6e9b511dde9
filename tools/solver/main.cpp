// qz-solver: finds, for every level of the level table, clicks that turn the
// border-only field into the level's layout, checks them against the rules
// and prints them.
//
//   qz-solver [--compact] [LEVEL...]     all levels when none is named
//
// For each level: "level N", the layout as ten lines of # and . (one per row,
// top to bottom), then "solution M: X,Y X,Y ..." with the M clicked cells.
// --compact prints the form kept in tests/data/solutions.txt instead: a
// comment line, then "N: X,Y X,Y ..." for each level.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "game/LevelTable.h"
#include "game/Rules.h"
#include "tools/solver/Search.h"

namespace {

struct Job {
  int Level = 0;
  Rules::Board Target;
  Solver::Solution Solution;
  double Seconds = 0;
};

Rules::Board LevelBoard(int level) { return Rules::FromLayout(&LevelTable[(level - 1) * 100]); }

// The clicks must play as the rules say: each one moves something, the field
// matches the layout after the last one and not before.
bool Replays(const Job& job) {
  Rules::Board board;
  for (const Rules::Cell& click : job.Solution.Clicks) {
    if (Rules::Solved(board, job.Target)) return false;
    const Rules::Board next = Rules::Click(board, click.X, click.Y);
    if (next == board) return false;
    board = next;
  }
  return Rules::Solved(board, job.Target);
}

void PrintClicks(const Job& job) {
  for (const Rules::Cell& click : job.Solution.Clicks) std::printf(" %d,%d", click.X, click.Y);
  std::printf("\n");
}

void PrintCompact(const Job& job) {
  std::printf("%d:", job.Level);
  PrintClicks(job);
}

void Print(const Job& job) {
  std::printf("level %d\n", job.Level);
  const std::uint8_t* layout = &LevelTable[(job.Level - 1) * 100];
  for (int y = 1; y <= 10; ++y) {
    for (int x = 1; x <= 10; ++x) std::putchar(layout[(x - 1) * 10 + (y - 1)] ? '#' : '.');
    std::putchar('\n');
  }
  std::printf("solution %zu:", job.Solution.Clicks.size());
  PrintClicks(job);
}

bool ParseArguments(int argc, char** argv, bool& compact, std::vector<int>& levels) {
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--compact") {
      compact = true;
      continue;
    }
    char* end = nullptr;
    const long level = std::strtol(argv[i], &end, 10);
    if (*end != '\0' || level < 1 || level > LevelCount) {
      std::fprintf(stderr, "qz-solver: '%s' is not a level number (1..%d)\nusage: qz-solver [--compact] [LEVEL...]\n",
                   argv[i], LevelCount);
      return false;
    }
    levels.push_back(static_cast<int>(level));
  }
  if (levels.empty()) {
    for (int level = 1; level <= LevelCount; ++level) levels.push_back(level);
  }
  return true;
}

// The levels are independent, so they are shared out among the cores.
void SolveAll(std::vector<Job>& jobs) {
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next++) < jobs.size();) {
      const auto start = std::chrono::steady_clock::now();
      jobs[i].Solution = Solver::Solve(jobs[i].Target);
      jobs[i].Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
  };
  const std::size_t count = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, jobs.size());
  std::vector<std::thread> threads;
  for (std::size_t i = 1; i < count; ++i) threads.emplace_back(work);
  work();
  for (std::thread& thread : threads) thread.join();
}

}  // namespace

int main(int argc, char** argv) {
  bool compact = false;
  std::vector<int> levels;
  if (!ParseArguments(argc, argv, compact, levels)) return 2;
  std::vector<Job> jobs;
  for (int level : levels) jobs.push_back({level, LevelBoard(level), {}, 0});
  SolveAll(jobs);
  if (compact) {
    std::printf(
        "# One level a line, \"N: X,Y X,Y ...\": the cells to click, X the column and Y the row (1..10 from the "
        "top left), in order from the border-only field; written by qz-solver --compact.\n");
  }
  int failures = 0;
  for (const Job& job : jobs) {
    if (!job.Solution.Found) {
      std::fprintf(stderr, "level %d: no solution found after %lld boards\n", job.Level,
                   static_cast<long long>(job.Solution.Boards));
      ++failures;
      continue;
    }
    if (!Replays(job)) {
      std::fprintf(stderr, "level %d: the solution found does not replay under the rules\n", job.Level);
      ++failures;
      continue;
    }
    compact ? PrintCompact(job) : Print(job);
    std::fprintf(stderr, "level %d: %zu clicks for %d cubes, %lld boards, %.2f s\n", job.Level,
                 job.Solution.Clicks.size(), job.Target.Cubes(), static_cast<long long>(job.Solution.Boards),
                 job.Seconds);
  }
  return failures == 0 ? 0 : 1;
}
