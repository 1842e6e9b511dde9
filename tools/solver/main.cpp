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
// --compact prints the form kept in game/solver/solutions.txt instead: a
// comment line, then "N: X,Y X,Y ..." for each level.
// --table prints a heading, then one line per level with its figures.
//
// The figures (see game/solver/Difficulty.h):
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

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "game/rules/LevelTable.h"
#include "game/rules/Rules.h"
#include "game/solver/Difficulty.h"
#include "game/solver/Search.h"
#include "tools/solver/Jobs.h"

namespace {

enum class Form { Full, Compact, Table };

void PrintClicks(const Solver::Job& job) {
  for (const Rules::Cell& click : job.Measured.Shortest.Clicks) std::printf(" %d,%d", click.X, click.Y);
  std::printf("\n");
}

void PrintFull(int level, const Solver::Job& job) {
  std::printf("level %d\n", level);
  const std::uint8_t* layout = LevelLayout(level);
  for (int y = 1; y <= 10; ++y) {
    for (int x = 1; x <= 10; ++x) std::putchar(layout[LayoutIndex(x, y)] ? '#' : '.');
    std::putchar('\n');
  }
  const Solver::Measured& m = job.Measured;
  std::printf("solution %zu:", m.Shortest.Clicks.size());
  PrintClicks(job);
  const int cubes = job.Board.Cubes();
  if (m.Proved()) {
    std::printf("shortest %zu clicks (proved), inner moves %d (proved)", m.Shortest.Clicks.size(), m.InnerMoves);
  } else {
    std::printf("shortest %zu clicks (at least %d), inner moves %d (at least %d)", m.Shortest.Clicks.size(),
                cubes + m.LeastInnerMoves, m.InnerMoves, m.LeastInnerMoves);
  }
  std::printf(", stacking chance %.1f %% (%d of %d)\n", job.StackingPercent(), job.StackingWins,
              Solver::kStackingTries);
}

void PrintTableHeading() { std::printf("level  cubes  shortest  inner  stacking  symmetric  nearest\n"); }

// The nearest is the closest other level of the whole table.
void PrintTableLine(int level, const Solver::Job& job, const std::vector<Rules::Board>& table) {
  const Solver::Measured& m = job.Measured;
  const Solver::Nearest nearest = Solver::NearestOf(job.Board, table, level);
  std::printf("%5d  %5d  %8zu  %5d  %6.1f %%  %9s  %2d (%d)", level, job.Board.Cubes(), m.Shortest.Clicks.size(),
              m.InnerMoves, job.StackingPercent(), Solver::FullySymmetric(job.Board) ? "yes" : "no", nearest.Number,
              nearest.Distance);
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

}  // namespace

int main(int argc, char** argv) {
  Form form = Form::Full;
  std::vector<int> levels;
  if (!ParseArguments(argc, argv, form, levels)) return 2;
  const std::vector<Rules::Board> table = Solver::LevelBoards(LevelCount);
  // The levels are independent, so they are shared out among the cores; a
  // level's stackers take its number as their seed.
  std::vector<Solver::Job> jobs;
  jobs.reserve(levels.size());
  for (int level : levels) jobs.emplace_back(table[level - 1], static_cast<std::uint64_t>(level));
  Solver::MeasureAll(jobs, std::thread::hardware_concurrency());
  if (form == Form::Compact) {
    std::printf(
        "# One level a line, \"N: X,Y X,Y ...\": the cells to click, X the column and Y the row (1..10 from the "
        "top left), in order from the border-only field; written by qz-solver --compact.\n");
  }
  if (form == Form::Table) PrintTableHeading();
  int failures = 0;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    const int level = levels[i];
    const Solver::Job& job = jobs[i];
    const Solver::Solution& solution = job.Measured.Shortest;
    if (!solution.Found) {
      std::fprintf(stderr, "level %d: no solution found after %lld boards\n", level,
                   static_cast<long long>(solution.Boards));
      ++failures;
      continue;
    }
    if (!Rules::Replays(solution.Clicks, job.Board)) {
      std::fprintf(stderr, "level %d: the solution found does not replay under the rules\n", level);
      ++failures;
      continue;
    }
    switch (form) {
      case Form::Full: PrintFull(level, job); break;
      case Form::Compact:
        std::printf("%d:", level);
        PrintClicks(job);
        break;
      case Form::Table: PrintTableLine(level, job, table); break;
    }
    std::fprintf(stderr, "level %d: %zu clicks for %d cubes, %lld boards, %.2f s\n", level, solution.Clicks.size(),
                 job.Board.Cubes(), static_cast<long long>(solution.Boards), job.Seconds);
  }
  return failures == 0 ? 0 : 1;
}
