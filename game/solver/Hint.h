#pragma once

#include <cstdint>
#include <vector>

#include "game/rules/Rules.h"
#include "game/solver/Backward.h"
#include "game/solver/Forward.h"
#include "game/solver/Reach.h"

namespace Solver {

struct HintLimits {
  // Boards spent looking for a shortest way before any way will do.
  std::int64_t ShortestBoards = 150'000;
  // Boards in all before the hint gives up undecided; they also bound the
  // boards the searches keep in memory.
  std::int64_t MaxBoards = 350'000;
  // Moves of inner cubes a way may make on top of its launches.
  int MaxInnerMoves = 60;
};

// The limits that keep a hint within its budget, 1 s for levels 1 to 25 and
// 3 s for the harder 26 to 30, as bench/hint_bench.cpp measures it.
constexpr int kLastLevelOfOneSecond = 25;
inline HintLimits HintLimitsForLevel(int level) {
  return level <= kLastLevelOfOneSecond ? HintLimits{} : HintLimits{.ShortestBoards = 300'000, .MaxBoards = 1'200'000};
}

// Boards one call of Hint::Advance should explore: a few milliseconds of
// work, the most a caller on a GUI thread does between looks at its input.
constexpr std::int64_t kHintSliceBoards = 2000;

// The next click on a way from the field as it stands to the sample, found a
// slice at a time so that the game keeps painting and taking input while it
// looks; dropping the object cancels it. Several searches take turns: one
// that undoes clicks from the sample without any guess and proves by
// deepening that its way has the fewest inner moves, hence the fewest clicks
// (the launches are the sample's cubes less the field's, on every way); one
// that stacks where the field lies within the sample, by launches first and
// then by deepening on inner moves; one that undoes clicks trusting its guess
// about dead ends; and one that visits every board reachable from the field
// and so either meets the sample or shows that it cannot be reached.
//
// A known way, a shortest way from the border-only field to the sample (the
// level's stored solution, StoredSolution), makes each board along it a goal
// too: a field that is one of them has the rest of that way, a shortest one,
// at once, and the visiting search ends where it meets one.
class Hint {
 public:
  enum class Answer {
    Searching,  // Advance has more to do
    Shortest,   // Way is a shortest way
    AnyWay,     // Way reaches the sample; none shown shortest within ShortestBoards
    // The sample cannot be reached from the field: the field has more inner
    // cubes than the sample (cubes never leave it), or every board that
    // clicks can make from it with no more cubes than the sample has been
    // visited without meeting the sample. A field from which the sample can
    // still be reached is never called a dead end.
    DeadEnd,
    Undecided,  // MaxBoards were spent with neither a way nor a dead end shown
  };

  Hint(const Rules::Board& field, const Rules::Board& sample, const HintLimits& limits = {},
       const std::vector<Rules::Cell>& knownWay = {});

  // Explores about `boards` more boards (a slice); false once the answer is settled.
  bool Advance(std::int64_t boards);

  Answer What() const { return answer_; }
  // The clicks from the field to the sample (Shortest or AnyWay; empty when
  // the field already is the sample).
  const std::vector<Rules::Cell>& Way() const { return way_; }
  // The first click of the way, one of Rules::ActiveClicks(field).
  Rules::Cell Click() const { return way_.front(); }
  std::int64_t Boards() const;
  // The memory of the boards its searches keep, which MaxBoards bounds.
  std::size_t ExploredBytes() const;

 private:
  void Settle(Answer answer, std::vector<Rules::Cell> way = {});
  void Judge();
  int InnerMoves(const std::vector<Rules::Cell>& way) const;

  Rules::Board field_;
  Rules::Board sample_;
  HintLimits limits_;
  Answer answer_ = Answer::Searching;
  std::vector<Rules::Cell> way_;
  BackwardSearch exact_;
  BackwardSearch guessing_;
  ForwardSearch stacking_;
  ReachSearch reach_;
  bool exactRuns_ = true;
  bool guessingRuns_ = true;
  bool stackingRuns_;
  bool reachRuns_ = true;
  // A way found by a search that cannot tell whether it is a shortest one.
  std::vector<Rules::Cell> held_;
  bool holding_ = false;
};

}  // namespace Solver
