#include "platform/vcl/Timer.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/host/host.h"
#include "platform/vcl/Toolkit.h"

namespace {

// The timers of the current application; none while there is no application.
const std::vector<TTimer*>& Timers() {
  static const std::vector<TTimer*> none;
  TToolkit* kit = TToolkit::Current();
  return kit ? kit->timers : none;
}

}  // namespace

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
  if (TToolkit* kit = TToolkit::Current()) kit->timers.push_back(this);
  Schedule();
}

TTimer::~TTimer() {
  Destroying();
  if (TToolkit* kit = TToolkit::Current()) std::erase(kit->timers, this);
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Schedule();
}

void TTimer::SetInterval(unsigned interval) {
  if (interval == interval_) return;
  interval_ = interval;
  Schedule();
}

// Starting or changing a timer counts its first period from now.
void TTimer::Schedule() {
  leftOut_ = false;
  if (Running()) due_ = host::TheHost().Now() + Period();
}

void TTimer::SetSkipQuiet(bool skip) {
  if (TToolkit* kit = TToolkit::Current()) kit->skipQuietTimers = skip;
}

bool TTimer::Quiet() const {
  const TToolkit* kit = TToolkit::Current();
  return kit && kit->skipQuietTimers && IsQuiet && IsQuiet();
}

std::uint64_t TTimer::NextDue() {
  std::uint64_t next = UINT64_MAX;
  for (TTimer* t : Timers()) {
    if (!t->Running() || !t->OnTimer) continue;
    t->leftOut_ = t->Quiet();
    if (!t->leftOut_) next = std::min(next, t->due_);
  }
  return next;
}

// The ticks slept through were all no-ops; the grid stays where it was.
void TTimer::Resume(std::uint64_t now) {
  for (TTimer* t : Timers()) {
    if (!std::exchange(t->leftOut_, false) || t->due_ >= now) continue;
    const std::uint64_t period = t->Period();
    t->due_ += (now - t->due_ + period - 1) / period * period;
  }
}

void TTimer::FireDue(std::uint64_t now) {
  // A handler may free timers, make new ones, or run a modal loop that fires
  // timers itself, so the list is walked by index and each timer is asked
  // again whether it is due. A timer freed before the one at hand moves the
  // rest up by one; the timer so passed over fires on the loop's next pass.
  const std::vector<TTimer*>& timers = Timers();
  for (std::size_t i = 0; i < timers.size(); ++i) {
    TTimer* t = timers[i];
    if (!t->Running() || !t->OnTimer || t->due_ > now) continue;
    // The next tick stays on the grid of due times, the first one after now,
    // so a timer held back fires once and then keeps its rhythm.
    const std::uint64_t period = t->Period();
    t->due_ += (now - t->due_) / period * period + period;
    if (t->Quiet()) continue;  // a tick that would change nothing
    // A copy: the handler may free its own timer.
    if (TNotifyEvent handler = t->OnTimer) handler(t);
  }
}
