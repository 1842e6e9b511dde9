#pragma once
// TTimerList: the current application's timers, in the order they were made,
// and whether the loop leaves quiet timers out (see TTimer::IsQuiet). Each
// timer keeps its own grid of due times; the list asks them in order.

#include <cstdint>
#include <vector>

class TTimer;

class TTimerList {
 public:
  void Add(TTimer* timer) { timers_.push_back(timer); }
  void Remove(TTimer* timer);

  // The next deadline, UINT64_MAX when no timer runs; a timer that is quiet
  // is left out, and Resume must follow the wait.
  std::uint64_t NextDue();
  // After a wait: the timers left out go back to their grid at `now`.
  void Resume(std::uint64_t now);
  // Each due timer fires once, however late it is.
  void FireDue(std::uint64_t now);

  bool SkipQuiet() const { return skipQuiet_; }
  void SetSkipQuiet(bool skip) { skipQuiet_ = skip; }

 private:
  std::vector<TTimer*> timers_;
  bool skipQuiet_ = true;
};
