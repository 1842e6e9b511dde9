#include "platform/vcl/Timer.h"

#include <cstdint>
#include <utility>

#include "platform/host/host.h"
#include "platform/vcl/TimerList.h"
#include "platform/vcl/Toolkit.h"

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
  if (TToolkit* kit = TToolkit::Current()) kit->Timers().Add(this);
  Schedule();
}

TTimer::~TTimer() {
  Destroying();
  if (TToolkit* kit = TToolkit::Current()) kit->Timers().Remove(this);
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

// Starting or changing a timer counts its first period from now; a stopped
// timer's due time is read only once something starts it again.
void TTimer::Schedule() {
  leftOut_ = false;
  due_ = host::TheHost().Now() + Period();
}

std::uint64_t TTimer::NextDue() {
  TToolkit* kit = TToolkit::Current();
  return kit ? kit->Timers().NextDue() : UINT64_MAX;
}

void TTimer::FireDue(std::uint64_t now) {
  if (TToolkit* kit = TToolkit::Current()) kit->Timers().FireDue(now);
}

void TTimer::SetSkipQuiet(bool skip) {
  if (TToolkit* kit = TToolkit::Current()) kit->Timers().SetSkipQuiet(skip);
}

std::uint64_t TTimer::Deadline(bool skipQuiet) {
  if (!Running()) return UINT64_MAX;
  leftOut_ = Quiet(skipQuiet);
  return leftOut_ ? UINT64_MAX : due_;
}

// The ticks slept through were all no-ops; the grid stays where it was.
void TTimer::Resume(std::uint64_t now) {
  if (!std::exchange(leftOut_, false) || due_ >= now) return;
  const std::uint64_t period = Period();
  due_ += (now - due_ + period - 1) / period * period;
}

void TTimer::FireIfDue(std::uint64_t now, bool skipQuiet) {
  if (!Running() || due_ > now) return;
  // The next tick stays on the grid of due times, the first one after now,
  // so a timer held back fires once and then keeps its rhythm.
  const std::uint64_t period = Period();
  due_ += (now - due_) / period * period + period;
  if (Quiet(skipQuiet)) return;  // a tick that would change nothing
  // A copy: the handler may free its own timer.
  if (TNotifyEvent handler = OnTimer) handler(this);
}
