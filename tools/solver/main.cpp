// qz-solver: measures every level of the level table: finds the shortest
// clicks that turn the border-only field into the level's layout, proves that
// none is shorter, checks them against the rules and prints them with the
// level's figures.
//
//   qz-solver [--compact | --table] [LEVEL...]     all levels when none is named
//
// For each level: "level N", the layout as ten lines of # and . (one per row,
// top to bottom), "solution M: X,Y X,Y ..." with the M clicked cells, then
// "shortest M clicks, inner moves I, stacking chance P %", each figure
// followed by "(proved)" or by the bound shown so far.
// --compact prints the form kept in tests/data/solutions.txt instead: a
// comment line, then "N: X,Y X,Y ..." for each level.
// --table prints a heading, then one line per level with its figures.
//
// The figures (see tools/solver/Difficulty.h):
// - shortest: the fewest clicks of any solution; a launch adds a cube, an
//   inner move none, so it is the cubes plus the fewest inner moves.
// - inner: the fewest clicks on cubes off the border ring that any solution
//   needs, proved by a search that undoes clicks from the layout and gives up
//   no way with fewer.
// - stacking: the share of 1000 seeded random players (seed: the level
//   number) who reach the layout within 300 clicks, each click drawn from
//   those that change the field and leave every inner cube on a cell of the
//   layout.
// - symmetric: the layout is the same under all eight symmetries of the
//   square; nearest: the closest other level, by the number of inner cells in
//   which the two differ, the least over the symmetries.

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
#include "tools/solver/Difficulty.h"
#include "tools/solver/Search.h"

namespace {

enum class Form { Full, Compact, Table };

struct Job {
  int Level = 0;
  Rules::Board Target;
  Solver::Measured Measured;
  int StackingWins = 0;
  double Seconds = 0;
};

Rules::Board LevelBoard(int level) { return Rules::FromLayout(LevelLayout(level)); }

// The clicks must play as the rules say: each one moves something, the field
// matches the layout after the last one and not before.
bool Replays(const Job& job) {
  Rules::Board board;
  for (const Rules::Cell& click : job.Measured.Shortest.Clicks) {
    if (Rules::Solved(board, job.Target)) return false;
    const Rules::Board next = Rules::Click(board, click.X, click.Y);
    if (next == board) return false;
    board = next;
  }
  return Rules::Solved(board, job.Target);
}

void PrintClicks(const Job& job) {
  for (const Rules::Cell& click : job.Measured.Shortest.Clicks) std::printf(" %d,%d", click.X, click.Y);
  std::printf("\n");
}

double StackingPercent(const Job& job) { return 100.0 * job.StackingWins / Solver::kStackingTries; }

void PrintFull(const Job& job) {
  std::printf("level %d\n", job.Level);
  const std::uint8_t* layout = LevelLayout(job.Level);
  for (int y = 1; y <= 10; ++y) {
    for (int x = 1; x <= 10; ++x) std::putchar(layout[LayoutIndex(x, y)] ? '#' : '.');
    std::putchar('\n');
  }
  const Solver::Measured& m = job.Measured;
  std::printf("solution %zu:", m.Shortest.Clicks.size());
  PrintClicks(job);
  const int cubes = job.Target.Cubes();
  if (m.Proved()) {
    std::printf("shortest %zu clicks (proved), inner moves %d (proved)", m.Shortest.Clicks.size(), m.InnerMoves);
  } else {
    std::printf("shortest %zu clicks (at least %d), inner moves %d (at least %d)", m.Shortest.Clicks.size(),
                cubes + m.LeastInnerMoves, m.InnerMoves, m.LeastInnerMoves);
  }
  std::printf(", stacking chance %.1f %% (%d of %d)\n", StackingPercent(job), job.StackingWins,
              Solver::kStackingTries);
}

// The closest other level of the whole table.
std::pair<int, int> Nearest(int level) {
  std::pair<int, int> nearest{0, 65};
  for (int other = 1; other <= LevelCount; ++other) {
    if (other == level) continue;
    const int d = Solver::Distance(LevelBoard(level), LevelBoard(other));
    if (d < nearest.second) nearest = {other, d};
  }
  return nearest;
}

void PrintTableHeading() {
  std::printf("level  cubes  shortest  inner  stacking  symmetric  nearest\n");
}

void PrintTableLine(const Job& job) {
  const Solver::Measured& m = job.Measured;
  const auto [other, distance] = Nearest(job.Level);
  std::printf("%5d  %5d  %8zu  %5d  %6.1f %%  %9s  %2d (%d)", job.Level, job.Target.Cubes(),
              m.Shortest.Clicks.size(), m.InnerMoves, StackingPercent(job),
              Solver::FullySymmetric(job.Target) ? "yes" : "no", other, distance);
  if (!m.Proved()) std::printf("  not proved: at least %d inner moves", m.LeastInnerMoves);
  std::printf("\n");
}

bool ParseArguments(int argc, char** argv, Form& form, std::vector<int>& levels) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--compact" || argument == "--table") {
      form = argument == "--compact" ? Form::Compact : Form::Table;
      continue;
    }
    char* end = nullptr;
    const long level = std::strtol(argv[i], &end, 10);
    if (*end != '\0' || level < 1 || level > LevelCount) {
      std::fprintf(stderr,
                   "qz-solver: '%s' is not a level number (1..%d)\nusage: qz-solver [--compact | --table] [LEVEL...]\n",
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
void MeasureAll(std::vector<Job>& jobs) {
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next++) < jobs.size();) {
      const auto start = std::chrono::steady_clock::now();
      jobs[i].Measured = Solver::Measure(jobs[i].Target);
      jobs[i].StackingWins = Solver::StackingWins(jobs[i].Target, static_cast<std::uint64_t>(jobs[i].Level));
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
  Form form = Form::Full;
  std::vector<int> levels;
  if (!ParseArguments(argc, argv, form, levels)) return 2;
  std::vector<Job> jobs;
  jobs.reserve(levels.size());
  for (int level : levels) jobs.push_back({level, LevelBoard(level), {}, 0, 0});
  MeasureAll(jobs);
  if (form == Form::Compact) {
    std::printf(
        "# One level a line, \"N: X,Y X,Y ...\": the cells to click, X the column and Y the row (1..10 from the "
        "top left), in order from the border-only field; written by qz-solver --compact.\n");
  }
  if (form == Form::Table) PrintTableHeading();
  int failures = 0;
  for (const Job& job : jobs) {
    const Solver::Solution& solution = job.Measured.Shortest;
    if (!solution.Found) {
      std::fprintf(stderr, "level %d: no solution found after %lld boards\n", job.Level,
                   static_cast<long long>(solution.Boards));
      ++failures;
      continue;
    }
    if (!Replays(job)) {
      std::fprintf(stderr, "level %d: the solution found does not replay under the rules\n", job.Level);
      ++failures;
      continue;
    }
    switch (form) {
      case Form::Full: PrintFull(job); break;
      case Form::Compact: std::printf("%d:", job.Level); PrintClicks(job); break;
      case Form::Table: PrintTableLine(job); break;
    }
    std::fprintf(stderr, "level %d: %zu clicks for %d cubes, %lld boards, %.2f s\n", job.Level, solution.Clicks.size(),
                 job.Target.Cubes(), static_cast<long long>(solution.Boards), job.Seconds);
  }
  return failures == 0 ? 0 : 1;
}
