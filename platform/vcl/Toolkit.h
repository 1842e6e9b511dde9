#pragma once
// TToolkit: what the toolkit keeps for one application: its screen (the
// forms, the main and the active form, the cursor shown), its mouse router
// (capture, hover, double-click memory), its key router (which form each
// held key belongs to), its timers, and whether it is ending. The application
// owns one, which is the current one while it lives, so that an application
// made after another (a test after a test) starts fresh; one application
// lives at a time. The classes of the layer reach it
// through Current(); while there is no application it is null, and nothing
// is listed, routed or fired.

#include <functional>
#include <utility>

#include "platform/vcl/Keyboard.h"
#include "platform/vcl/Mouse.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/TimerList.h"

class TToolkit {
 public:
  // `pass` runs one pass of the application's loop, which a modal showing runs.
  explicit TToolkit(std::function<void()> pass);
  ~TToolkit();
  TToolkit(const TToolkit&) = delete;
  TToolkit& operator=(const TToolkit&) = delete;

  static TToolkit* Current();
  // Tells the current application's mouse router (TMouseRouter::LayoutChanged).
  static void LayoutChanged();

  TScreen& Screen() { return screen_; }
  const TScreen& Screen() const { return screen_; }
  TMouseRouter& Mouse() { return mouse_; }
  TKeyRouter& Keys() { return keys_; }
  TTimerList& Timers() { return timers_; }

  void RunPass() { pass_(); }
  bool Terminated() const { return terminated_; }
  void Terminate() { terminated_ = true; }

 private:
  TScreen screen_;
  TMouseRouter mouse_{screen_};
  TKeyRouter keys_{screen_};
  TTimerList timers_;
  std::function<void()> pass_;
  bool terminated_ = false;
};
