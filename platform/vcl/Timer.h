#pragma once
// TTimer: raises OnTimer every Interval milliseconds while Enabled, from
// whichever loop is running (the application's, a modal window's or
// ProcessMessages), so the game ticks behind modal windows.
//
// An Interval below 10 ms is raised to 10 ms; 0 stops the timer. A timer fires
// at most once per loop pass and never catches up: one held back by a long
// handler or a waited sound fires once when the loop is free again. It is
// rescheduled from its due time so that it does not drift, but never into
// the past. The timers that run are those of the current application
// (TToolkit); a timer made while there is none never fires.

#include <cstdint>
#include <vector>

#include "platform/vcl/Component.h"

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned interval);

  TNotifyEvent OnTimer;

  static constexpr unsigned kFloor = 10;  // ms

  // --- Used by the loop.
  static std::uint64_t NextDue();  // UINT64_MAX when no timer runs
  static void FireDue(std::uint64_t now);

 private:
  bool Running() const { return enabled_ && interval_ > 0; }
  unsigned Period() const { return interval_ < kFloor ? kFloor : interval_; }
  void Schedule();

  bool enabled_ = true;
  unsigned interval_ = 1000;
  std::uint64_t due_ = 0;
};
