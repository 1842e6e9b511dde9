// qz-design: measures drafts of levels before they go into the level table.
//
//   qz-design FILE [MAX_BOARDS [THREADS]]
//
// FILE holds drafts, each a line with its name and eight lines of the inner
// field drawn with # and . (one line per row from the top); blank lines and
// lines starting with ';' are skipped. For each draft it prints its cubes,
// the shortest solution found, the inner moves that solution makes and the
// least number shown to be needed (the search gives up after MAX_BOARDS
// boards, 20 million unless given), the stacking chance with the draft's
// place in the file plus 10 as the seed, whether it is the same under every
// symmetry of the square, and the nearest of the given ten levels and of the
// other drafts (see tools/solver/Difficulty.h for the figures).

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "game/LevelTable.h"
#include "tools/solver/Difficulty.h"
#include "tools/solver/Drafts.h"
#include "tools/solver/Search.h"

namespace {

struct Job {
  Solver::Draft Draft;
  Solver::Measured Measured;
  int StackingWins = 0;
  double Seconds = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: qz-design FILE [MAX_BOARDS [THREADS]]\n");
    return 2;
  }
  std::vector<Solver::Draft> drafts;
  if (!Solver::ReadDrafts(argv[1], drafts)) {
    std::fprintf(stderr, "qz-design: no drafts in %s\n", argv[1]);
    return 2;
  }
  std::vector<Job> jobs;
  jobs.reserve(drafts.size());
  for (const Solver::Draft& draft : drafts) jobs.push_back({draft, {}, 0, 0});
  Solver::SearchLimits limits;
  if (argc > 2) limits.MaxBoards = std::atoll(argv[2]);
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next++) < jobs.size();) {
      const auto start = std::chrono::steady_clock::now();
      jobs[i].Measured = Solver::Measure(jobs[i].Draft.Board, limits);
      jobs[i].StackingWins = Solver::StackingWins(jobs[i].Draft.Board, i + 11);
      jobs[i].Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
  };
  const std::size_t wanted = argc > 3 ? static_cast<std::size_t>(std::atoi(argv[3])) : std::thread::hardware_concurrency() / 2;
  const std::size_t count = std::clamp<std::size_t>(wanted, 1, jobs.size());
  std::vector<std::thread> threads;
  for (std::size_t i = 1; i < count; ++i) threads.emplace_back(work);
  work();
  for (std::thread& thread : threads) thread.join();
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    const Job& d = jobs[i];
    int given = 65, givenLevel = 0, other = 65, otherDraft = 0;
    for (int level = 1; level <= 10; ++level) {
      const int distance = Solver::Distance(d.Draft.Board, Rules::FromLayout(LevelLayout(level)));
      if (distance < given) given = distance, givenLevel = level;
    }
    for (std::size_t j = 0; j < jobs.size(); ++j) {
      if (j == i) continue;
      const int distance = Solver::Distance(d.Draft.Board, jobs[j].Draft.Board);
      if (distance < other) other = distance, otherDraft = static_cast<int>(j + 1);
    }
    const Solver::Measured& m = d.Measured;
    std::printf("%2zu %-24s cubes %2d  ", i + 1, d.Draft.Name.c_str(), d.Draft.Board.Cubes());
    if (m.Shortest.Found) {
      std::printf("clicks %2zu inner %d%s  ", m.Shortest.Clicks.size(), m.InnerMoves,
                  m.Proved() ? "   " : (" >=" + std::to_string(m.LeastInnerMoves)).c_str());
    } else {
      std::printf("no solution          ");
    }
    std::printf("stack %5.1f%%  %s  given %2d(%2d)  draft %2d(%2d)  %.1fs\n", 100.0 * d.StackingWins / Solver::kStackingTries,
                Solver::FullySymmetric(d.Draft.Board) ? "sym" : "   ", givenLevel, given, otherDraft, other, d.Seconds);
  }
  return 0;
}
