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
// other drafts (see game/solver/Difficulty.h for the figures).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "game/solver/Difficulty.h"
#include "game/solver/Drafts.h"
#include "game/solver/Search.h"
#include "tools/solver/Jobs.h"

namespace {

constexpr int kGivenLevels = 10;

// One line of figures for draft number `number`, nearest to it one of the
// given levels and one of the other drafts.
void PrintDraft(int number, const Solver::Draft& draft, const Solver::Job& job, const Solver::Nearest& level,
                const Solver::Nearest& other) {
  const Solver::Measured& m = job.Measured;
  std::printf("%2d %-24s cubes %2d  ", number, draft.Name.c_str(), job.Board.Cubes());
  if (m.Shortest.Found) {
    std::printf("clicks %2zu inner %d%s  ", m.Shortest.Clicks.size(), m.InnerMoves,
                m.Proved() ? "   " : (" >=" + std::to_string(m.LeastInnerMoves)).c_str());
  } else {
    std::printf("no solution          ");
  }
  std::printf("stack %5.1f%%  %s  given %2d(%2d)  draft %2d(%2d)  %.1fs\n", job.StackingPercent(),
              Solver::FullySymmetric(job.Board) ? "sym" : "   ", level.Number, level.Distance, other.Number,
              other.Distance, job.Seconds);
}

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
  // Draft number N's stackers take N + kGivenLevels as their seed, which no
  // given level's stackers take.
  std::vector<Solver::Job> jobs;
  jobs.reserve(drafts.size());
  std::vector<Rules::Board> boards;
  for (const Solver::Draft& draft : drafts) {
    jobs.emplace_back(draft.Board, jobs.size() + 1 + kGivenLevels);
    boards.push_back(draft.Board);
  }
  Solver::SearchLimits limits;
  if (argc > 2) limits.MaxBoards = std::atoll(argv[2]);
  const std::size_t threads =
      argc > 3 ? static_cast<std::size_t>(std::atoi(argv[3])) : std::thread::hardware_concurrency() / 2;
  Solver::MeasureAll(jobs, threads, limits);
  const std::vector<Rules::Board> given = Solver::LevelBoards(kGivenLevels);
  for (int number = 1; number <= static_cast<int>(jobs.size()); ++number) {
    const Rules::Board& board = boards[number - 1];
    PrintDraft(number, drafts[number - 1], jobs[number - 1], Solver::NearestOf(board, given),
               Solver::NearestOf(board, boards, number));
  }
  return 0;
}
