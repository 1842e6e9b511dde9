// qz-climb: looks for harder layouts near drafts by flipping cells.
//
//   qz-climb FILE MIN_INNER [MINUTES [THREADS [MAX_BOARDS [SEED [TEMPERATURE]]]]]
//
// Each thread takes a draft of FILE (read as qz-design reads it; the first
// draft to the first thread, and so on round the file) and flips one or two
// of its cells at a time. A flip is kept when the layout is still solved and
// its fewest inner moves are proved within MAX_BOARDS boards (3 million
// unless given), at least MIN_INNER of them, and its shortest solution is no
// shorter; otherwise it is undone. With a TEMPERATURE above 0 (0 unless
// given) a flip that shortens the shortest solution by D clicks is still kept
// with the chance e^(-D / TEMPERATURE), so that a thread can step down off a
// peak and climb another. Every layout with a shortest solution
// longer than the thread's best so far is printed at once as a draft named
// after its start, its clicks and its inner moves, with a comment line of its
// figures, so the output is a file for qz-design and qz-climb again. Runs for
// MINUTES (10 unless given) on THREADS threads (half the cores unless given);
// SEED (1 unless given) picks the flips. A start that is not proved so, or
// needs fewer inner moves, has nothing to climb from: its thread says so and stops.
//
// Flips of single cells rarely find inner moves in layouts that need none,
// so start from layouts that already need some: small knots in a corner of
// the field serve well. A climb stays near its start, so a layout unlike the
// table's levels comes from a start that already lies far from all of them.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/solver/Drafts.h"
#include "game/solver/Search.h"
#include "tools/solver/Jobs.h"

namespace {

struct Settings {
  int MinInner = 3;
  double Minutes = 10;
  std::size_t Threads = 1;
  std::int64_t MaxBoards = 3'000'000;
  std::uint64_t Seed = 1;
  double Temperature = 0;
};

// A proved shortest solution's clicks and inner moves; no clicks when the
// layout is not solved, needs fewer inner moves than asked for or its proof
// did not finish.
struct Proved {
  int Clicks = 0;
  int Inner = 0;
};

Proved Prove(const Rules::Board& board, const Settings& settings) {
  Solver::SearchLimits limits;
  limits.MaxBoards = settings.MaxBoards;
  const Solver::Measured measured = Solver::Measure(board, limits);
  if (!measured.Proved() || measured.InnerMoves < settings.MinInner) return {};
  return {static_cast<int>(measured.Shortest.Clicks.size()), measured.InnerMoves};
}

std::mutex printing;

void Print(const Solver::Draft& start, const Rules::Board& board, const Proved& proved) {
  const Solver::Draft found{start.Name + "-" + std::to_string(proved.Clicks) + "-" + std::to_string(proved.Inner),
                            board};
  const std::lock_guard<std::mutex> lock(printing);
  std::printf("; %d cubes, shortest %d clicks, %d inner moves (proved)\n%s", board.Cubes(), proved.Clicks, proved.Inner,
              Solver::DraftText(found).c_str());
  std::fflush(stdout);
}

// Whether a flip that shortens the shortest solution by `shorter` clicks
// (none or less: it does not) is kept.
bool Keep(int shorter, const Settings& settings, std::mt19937_64& random) {
  if (shorter <= 0) return true;
  if (settings.Temperature <= 0) return false;
  return std::uniform_real_distribution<double>(0, 1)(random) < std::exp(-shorter / settings.Temperature);
}

void Climb(const Solver::Draft& start, const Settings& settings, std::uint64_t seed) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(settings.Minutes * 60);
  std::mt19937_64 random(seed);
  Rules::Board board = start.Board;
  Proved proved = Prove(board, settings);
  // Without the start's figures no flip could be weighed against it.
  if (proved.Clicks == 0) {
    std::fprintf(stderr,
                 "qz-climb: %s is not proved to need %d inner moves or more within %lld boards; its thread stops\n",
                 start.Name.c_str(), settings.MinInner, static_cast<long long>(settings.MaxBoards));
    return;
  }
  Print(start, board, proved);
  int best = proved.Clicks;
  while (std::chrono::steady_clock::now() < until) {
    Rules::Board next = board;
    const int flips = random() % 3 == 0 ? 2 : 1;
    for (int flip = 0; flip < flips; ++flip) {
      const int x = 2 + static_cast<int>(random() % 8);
      const int y = 2 + static_cast<int>(random() % 8);
      next.Set(x, y, !next.Occupied(x, y));
    }
    // Two flips of one cell give the layout back, which is proved already.
    if (next == board) continue;
    const Proved nextProved = Prove(next, settings);
    if (nextProved.Clicks == 0 || !Keep(proved.Clicks - nextProved.Clicks, settings, random)) continue;
    board = next;
    proved = nextProved;
    if (proved.Clicks > best) {
      best = proved.Clicks;
      Print(start, board, proved);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: qz-climb FILE MIN_INNER [MINUTES [THREADS [MAX_BOARDS [SEED [TEMPERATURE]]]]]\n");
    return 2;
  }
  std::vector<Solver::Draft> drafts;
  if (!Solver::ReadDrafts(argv[1], drafts)) {
    std::fprintf(stderr, "qz-climb: no drafts in %s\n", argv[1]);
    return 2;
  }
  Settings settings;
  settings.MinInner = std::atoi(argv[2]);
  if (argc > 3) settings.Minutes = std::atof(argv[3]);
  settings.Threads = argc > 4 ? static_cast<std::size_t>(std::atoi(argv[4])) : std::thread::hardware_concurrency() / 2;
  settings.Threads = std::max<std::size_t>(settings.Threads, 1);
  if (argc > 5) settings.MaxBoards = std::atoll(argv[5]);
  if (argc > 6) settings.Seed = std::strtoull(argv[6], nullptr, 10);
  if (argc > 7) settings.Temperature = std::atof(argv[7]);
  // One climb a thread, all at once.
  Solver::ShareOut(settings.Threads, settings.Threads,
                   [&](std::size_t i) { Climb(drafts[i % drafts.size()], settings, settings.Seed * 1000 + i); });
  return 0;
}
