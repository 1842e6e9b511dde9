#include "platform/vcl/TimerList.h"

#include <algorithm>

#include "platform/vcl/Timer.h"

void TTimerList::Remove(TTimer* timer) { std::erase(timers_, timer); }

std::uint64_t TTimerList::NextDue() {
  std::uint64_t next = UINT64_MAX;
  for (TTimer* t : timers_) next = std::min(next, t->Deadline(skipQuiet_));
  return next;
}

void TTimerList::Resume(std::uint64_t now) {
  for (TTimer* t : timers_) t->Resume(now);
}

void TTimerList::FireDue(std::uint64_t now) {
  // A handler may free timers, make new ones, or run a modal loop that fires
  // timers itself, so the list is walked by index and each timer is asked
  // again whether it is due. A timer freed before the one at hand moves the
  // rest up by one; the timer so passed over fires on the loop's next pass.
  for (std::size_t i = 0; i < timers_.size(); ++i) timers_[i]->FireIfDue(now, skipQuiet_);
}
