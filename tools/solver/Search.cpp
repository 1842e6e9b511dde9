#include "tools/solver/Search.h"

#include <algorithm>
#include <array>

#include "tools/solver/BoardLines.h"
#include "tools/solver/LineUndo.h"
#include "tools/solver/Unclick.h"

namespace Solver {

namespace {

// The search runs backwards, from the target towards the empty field: every
// launch undone takes one cube away, so the empty field is as many launches
// away as the target has cubes, and only undone moves of inner cubes (which
// keep the count) make a solution longer. Those are allowed one more at a
// time, so the first solution found has as few as the search can show.

// Per line: how many of its cubes could have been the last to fly in from the
// border, and which of its cubes a flight along it could have stopped on.
struct LineFacts {
  std::array<std::uint8_t, 256> Launches{};
  std::array<std::uint8_t, 256> Stoppable{};
};

// A cube stops in front of a closed cell, or in front of a cube that flew on
// to the next one; in both cases some pair of closed cells lies ahead of it.
std::uint8_t StoppableCubes(int cells) {
  auto closed = [cells](int i) { return i < 0 || i > 7 || ((cells >> i) & 1); };
  std::uint8_t stoppable = 0;
  for (int i = 0; i < 8; ++i) {
    if (!closed(i)) continue;
    for (int step : {-1, 1}) {
      for (int j = i + step;; j += step) {
        const bool border = j < 0 || j > 7;
        if ((border && j == i + step) || (!border && closed(j) && closed(j + step))) {
          stoppable |= 1u << i;
        }
        if (border || (stoppable >> i & 1)) break;
      }
    }
  }
  return stoppable;
}

const LineFacts& Facts() {
  static const LineFacts facts = [] {
    LineFacts f;
    for (int cells = 0; cells < 256; ++cells) {
      for (Way way : {Way::TowardLow, Way::TowardHigh}) {
        for (const LineUndo& undo : LineUndos(static_cast<std::uint8_t>(cells), way)) {
          if (undo.From == LineUndo::FromBorder) ++f.Launches[cells];
        }
      }
      f.Stoppable[cells] = StoppableCubes(cells);
    }
    return f;
  }();
  return facts;
}

// How many launches could be undone next: a board with many is far from
// stuck, which makes it the more promising road to the empty field.
int UndoableLaunches(const Rules::Board& board) {
  const LineFacts& facts = Facts();
  const std::uint64_t rows = Transpose(board.Inner);
  int launches = 0;
  for (int line = 0; line < 8; ++line) {
    launches += facts.Launches[Line(board.Inner, line)] + facts.Launches[Line(rows, line)];
  }
  return launches;
}

// A cube that no flight along its row or column could have stopped on came
// there as a cube that was hit and flew on, and whatever stopped it has gone
// since. Boards with such a cube are almost always dead ends backwards.
bool HasLooseCube(const Rules::Board& board) {
  const LineFacts& facts = Facts();
  const std::uint64_t rows = Transpose(board.Inner);
  std::uint64_t stoppableInColumns = 0;
  std::uint64_t stoppableInRows = 0;
  for (int line = 0; line < 8; ++line) {
    stoppableInColumns |= std::uint64_t{facts.Stoppable[Line(board.Inner, line)]} << (8 * line);
    stoppableInRows |= std::uint64_t{facts.Stoppable[Line(rows, line)]} << (8 * line);
  }
  return (board.Inner & ~(stoppableInColumns | Transpose(stoppableInRows))) != 0;
}

// The boards already explored, each with the inner moves it had left then;
// open addressing on the board word, 0 (the goal, never stored) marks a free slot.
class Explored {
 public:
  void Clear() {
    keys_.assign(1 << 16, 0);
    budgets_.assign(keys_.size(), 0);
    used_ = 0;
  }

  // False when the board was explored with at least `budget` moves left.
  bool Enter(std::uint64_t board, int budget) {
    if (2 * (used_ + 1) > keys_.size()) Grow();
    std::size_t slot = Find(board);
    if (keys_[slot] == board && budgets_[slot] >= budget) return false;
    if (keys_[slot] == 0) ++used_;
    keys_[slot] = board;
    budgets_[slot] = static_cast<std::int8_t>(budget);
    return true;
  }

 private:
  std::size_t Find(std::uint64_t board) const {
    const std::size_t mask = keys_.size() - 1;
    std::size_t slot = (board * 0x9E3779B97F4A7C15ull) >> 20 & mask;
    while (keys_[slot] != 0 && keys_[slot] != board) slot = (slot + 1) & mask;
    return slot;
  }

  void Grow() {
    std::vector<std::uint64_t> keys(keys_.size() * 2, 0);
    std::vector<std::int8_t> budgets(keys.size(), 0);
    keys.swap(keys_);
    budgets.swap(budgets_);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] != 0) {
        const std::size_t slot = Find(keys[i]);
        keys_[slot] = keys[i];
        budgets_[slot] = budgets[i];
      }
    }
  }

  std::vector<std::uint64_t> keys_;
  std::vector<std::int8_t> budgets_;
  std::size_t used_ = 0;
};

class BackwardSearch {
 public:
  BackwardSearch(const SearchLimits& limits, bool pruneLoose) : limits_(limits), pruneLoose_(pruneLoose) {}

  // Depth first with `innerMoves` undone inner moves allowed; the clicks of a
  // solution collect from the first move on as the recursion unwinds.
  bool Run(const Rules::Board& target, int innerMoves, Solution& solution) {
    solution_ = &solution;
    explored_.Clear();
    explored_.Enter(target.Inner, innerMoves);
    return Explore(target, innerMoves);
  }

 private:
  struct Option {
    int Rank;
    Undo Step;
    int InnerLeft;
  };

  bool Explore(const Rules::Board& board, int innerLeft) {
    if (++solution_->Boards > limits_.MaxBoards) return false;
    std::vector<Option> options;
    for (const Undo& undo : Unclick(board)) {
      const bool launch = undo.Before.Cubes() < board.Cubes();
      if (!launch && innerLeft == 0) continue;
      if (undo.Before.Inner == 0) {
        solution_->Clicks.push_back(undo.Click);
        return true;
      }
      if (pruneLoose_ && HasLooseCube(undo.Before)) continue;
      // Undone launches first, the least stuck board first.
      const int rank = (launch ? 0 : 1000) - UndoableLaunches(undo.Before);
      options.push_back({rank, undo, launch ? innerLeft : innerLeft - 1});
    }
    std::stable_sort(options.begin(), options.end(), [](const Option& a, const Option& b) { return a.Rank < b.Rank; });
    for (const Option& option : options) {
      if (!explored_.Enter(option.Step.Before.Inner, option.InnerLeft)) continue;
      if (Explore(option.Step.Before, option.InnerLeft)) {
        solution_->Clicks.push_back(option.Step.Click);
        return true;
      }
      if (solution_->Boards > limits_.MaxBoards) return false;
    }
    return false;
  }

  SearchLimits limits_;
  bool pruneLoose_;
  Explored explored_;
  Solution* solution_ = nullptr;
};

}  // namespace

Solution Solve(const Rules::Board& target, const SearchLimits& limits) {
  Solution solution;
  if (target.Inner == 0) {
    solution.Found = true;
    return solution;
  }
  // Trusting the loose-cube guess first keeps the search small; without it
  // the search is complete within its limits.
  for (bool pruneLoose : {true, false}) {
    BackwardSearch search(limits, pruneLoose);
    for (int innerMoves = 0; innerMoves <= limits.MaxInnerMoves; ++innerMoves) {
      if (search.Run(target, innerMoves, solution)) {
        solution.Found = true;
        return solution;
      }
      if (solution.Boards > limits.MaxBoards) return solution;
    }
  }
  return solution;
}

}  // namespace Solver
