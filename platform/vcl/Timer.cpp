#include "platform/vcl/Timer.h"

#include <algorithm>
#include <cstdint>

#include "platform/host/host.h"
#include "platform/vcl/Guard.h"

namespace {

std::vector<TTimer*>& Timers() {
  static std::vector<TTimer*> timers;
  return timers;
}

}  // namespace

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
  Timers().push_back(this);
  Schedule();
}

TTimer::~TTimer() {
  Destroying();
  std::erase(Timers(), this);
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
  if (Running()) due_ = host::TheHost().Now() + Period();
}

std::uint64_t TTimer::NextDue() {
  std::uint64_t next = UINT64_MAX;
  for (const TTimer* t : Timers())
    if (t->Running() && t->OnTimer) next = std::min(next, t->due_);
  return next;
}

void TTimer::FireDue(std::uint64_t now) {
  // A handler may free timers or make new ones; the new ones wait for their period.
  std::vector<TGuard<TTimer>> due;
  for (TTimer* t : Timers())
    if (t->Running() && t->OnTimer && t->due_ <= now) due.emplace_back(t);
  for (TGuard<TTimer>& guard : due) {
    TTimer* t = guard.Get();
    if (!t || !t->Running() || t->due_ > now) continue;
    // The next tick stays on the grid of due times, the first one after now,
    // so a timer held back fires once and then keeps its rhythm.
    const std::uint64_t period = t->Period();
    t->due_ += (now - t->due_) / period * period + period;
    if (TNotifyEvent handler = t->OnTimer) handler(t);
  }
}
