#pragma once
// The next click on a way from the field to the sample, found a slice at a
// time by breadth-first searches over the boards that clicks make: first
// among the boards that lie within the sample, then among all with no more
// inner cubes than the sample, since cubes never leave the field.

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "game/rules/Rules.h"

class THintSearch {
 public:
  enum class Answer { Searching, Shortest, AnyWay, DeadEnd, Undecided };

  THintSearch(const Rules::Board& field, const Rules::Board& sample, std::int64_t maxBoards = 2'000'000);

  // Explores about `boards` more boards; false once the answer is settled.
  bool Advance(std::int64_t boards);

  Answer What() const { return answer_; }
  // The first click of the way (Shortest or AnyWay).
  Rules::Cell Click() const { return click_; }

 private:
  void Restart(bool withinSample);
  void Expand(const Rules::Board& board);
  bool Allowed(const Rules::Board& board) const;

  Rules::Board field_;
  Rules::Board sample_;
  std::int64_t maxBoards_;
  bool withinSample_ = true;
  Answer answer_ = Answer::Searching;
  Rules::Cell click_;
  std::deque<Rules::Board> queue_;
  // Each board seen, with the first click of the way that reached it.
  std::unordered_map<std::uint64_t, Rules::Cell> first_;
};
