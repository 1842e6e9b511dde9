// qz-climb: looks for harder layouts near drafts by flipping cells.
//
//   qz-climb FILE MIN_INNER [MINUTES [THREADS [MAX_BOARDS [SEED]]]]
//
// Each thread takes a draft of FILE (read as qz-design reads it; the first
// draft to the first thread, and so on round the file) and flips one or two
// of its cells at a time. A flip is kept when the layout is still solved and
// its fewest inner moves are proved within MAX_BOARDS boards (3 million
// unless given), at least MIN_INNER of them, and its shortest solution is no
// shorter; otherwise it is undone. Every layout with a shortest solution
// longer than the thread's best so far is printed at once as a draft named
// after its start, its clicks and its inner moves, with a comment line of its
// figures, so the output is a file for qz-design and qz-climb again. Runs for
// MINUTES (10 unless given) on THREADS threads (half the cores unless given);
// SEED (1 unless given) picks the flips.
//
// Flips of single cells rarely find inner moves in layouts that need none,
// so start from layouts that already need some: small knots in a corner of
// the field serve well.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tools/solver/Drafts.h"
#include "tools/solver/Search.h"

namespace {

struct Settings {
  int MinInner = 3;
  double Minutes = 10;
  std::size_t Threads = 1;
  std::int64_t MaxBoards = 3'000'000;
  std::uint64_t Seed = 1;
};

// The clicks of a proved shortest solution with at least the inner moves
// asked for, or 0 when the layout falls short or its proof did not finish.
int ProvedClicks(const Rules::Board& board, const Settings& settings, int& inner) {
  Solver::SearchLimits limits;
  limits.MaxBoards = settings.MaxBoards;
  const Solver::Measured measured = Solver::Measure(board, limits);
  if (!measured.Proved() || measured.InnerMoves < settings.MinInner) return 0;
  inner = measured.InnerMoves;
  return static_cast<int>(measured.Shortest.Clicks.size());
}

std::mutex printing;

void Print(const Solver::Draft& start, const Rules::Board& board, int clicks, int inner) {
  const Solver::Draft found{start.Name + "-" + std::to_string(clicks) + "-" + std::to_string(inner), board};
  const std::lock_guard<std::mutex> lock(printing);
  std::printf("; %d cubes, shortest %d clicks, %d inner moves (proved)\n%s", board.Cubes(), clicks, inner,
              Solver::DraftText(found).c_str());
  std::fflush(stdout);
}

void Climb(const Solver::Draft& start, const Settings& settings, std::uint64_t seed) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(settings.Minutes * 60);
  std::mt19937_64 random(seed);
  Rules::Board board = start.Board;
  int inner = 0;
  int clicks = ProvedClicks(board, settings, inner);
  int best = clicks;
  if (clicks > 0) Print(start, board, clicks, inner);
  while (std::chrono::steady_clock::now() < until) {
    Rules::Board next = board;
    const int flips = random() % 3 == 0 ? 2 : 1;
    for (int flip = 0; flip < flips; ++flip) {
      const int x = 2 + static_cast<int>(random() % 8);
      const int y = 2 + static_cast<int>(random() % 8);
      next.Set(x, y, !next.Occupied(x, y));
    }
    int nextInner = 0;
    const int nextClicks = ProvedClicks(next, settings, nextInner);
    if (nextClicks == 0 || nextClicks < clicks) continue;
    board = next;
    clicks = nextClicks;
    if (clicks > best) {
      best = clicks;
      Print(start, board, clicks, nextInner);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: qz-climb FILE MIN_INNER [MINUTES [THREADS [MAX_BOARDS [SEED]]]]\n");
    return 2;
  }
  std::vector<Solver::Draft> drafts;
  if (!Solver::ReadDrafts(argv[1], drafts) || drafts.empty()) {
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
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < settings.Threads; ++i) {
    threads.emplace_back(Climb, std::cref(drafts[i % drafts.size()]), std::cref(settings), settings.Seed * 1000 + i);
  }
  for (std::thread& thread : threads) thread.join();
  return 0;
}
