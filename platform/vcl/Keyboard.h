#pragma once
// TKeyRouter: the routing of the host's key events to forms, for one
// application (its toolkit owns one, beside the mouse router). The toolkit
// has no control that takes keys, so the form is the receiver: the active
// form, while it is shown, takes input (not disabled by a modal window) and
// the application is not minimised; a key no window has the focus for, or
// that no form may take, is dropped.
//
// A key belongs to the form that took its first press: its auto-repeats and
// its release reach that form only, so that a press which closes a modal
// window is not handled again by the window below once it is gone, and a key
// held down before a form came up is no news to it.

#include <map>

#include "platform/host/host.h"
#include "platform/vcl/Guard.h"

class TForm;
class TScreen;

class TKeyRouter {
 public:
  explicit TKeyRouter(TScreen& screen) : screen_(screen) {}
  TKeyRouter(const TKeyRouter&) = delete;
  TKeyRouter& operator=(const TKeyRouter&) = delete;

  void HandleEvent(const host::Event& event);
  // True while the KeyDown being handled is an auto-repeat.
  bool Repeating() const { return repeating_; }

 private:
  TForm* Receiver(host::WindowId focus) const;
  void KeyDown(TForm* form, const host::Event& event);
  void KeyUp(TForm* form, const host::Event& event);

  TScreen& screen_;
  std::map<int, TGuard<TForm>> pressedIn_;  // each key held, with the form that took its first press
  bool repeating_ = false;
};
