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
//
// IsQuiet, when set, tells the loop that a tick now would change nothing:
// the state the handler reads is a fixed point of it, so every tick until
// something else happens (input, a window event, another timer) changes
// nothing either. Such a tick is not delivered, and the loop sleeps without
// this timer's deadline; after any wake it puts the timer back on its grid of
// due times at the first one not before now, so the next tick comes when it
// would have come. Interval and Enabled stay as they are.

#include <cstdint>
#include <functional>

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
  std::function<bool()> IsQuiet;

  static constexpr unsigned kFloor = 10;  // ms

  // --- The current application's timers (none while there is no
  // application); see TTimerList.
  static std::uint64_t NextDue();
  static void FireDue(std::uint64_t now);
  // Whether quiet timers are left out (the default); off, every tick is
  // delivered, which tests compare with.
  static void SetSkipQuiet(bool skip);

 private:
  friend class TTimerList;

  // Started, and with a handler to tick.
  bool Running() const { return enabled_ && interval_ > 0 && OnTimer; }
  bool Quiet(bool skipQuiet) const { return skipQuiet && IsQuiet && IsQuiet(); }
  unsigned Period() const { return interval_ < kFloor ? kFloor : interval_; }
  void Schedule();
  // The list's side: the due time to wait for (UINT64_MAX for none, and for
  // a quiet timer, which is then left out until Resume); back on the grid
  // after a wait; the tick when it is due.
  std::uint64_t Deadline(bool skipQuiet);
  void Resume(std::uint64_t now);
  void FireIfDue(std::uint64_t now, bool skipQuiet);

  bool enabled_ = true;
  unsigned interval_ = 1000;
  std::uint64_t due_ = 0;
  bool leftOut_ = false;  // by the last Deadline, until Resume
};
