#pragma once
// TMouseRouter: the routing of the host's mouse events to controls, and the
// hover, for one application (its toolkit owns one, beside its screen). It
// keeps the capture, the hover, the last left press and the pointer's last
// look; a control that goes leaves all of them (Forget).
//
// A mouse event goes to the control holding the capture, or else to the
// control under the point in the form under it (TWinControl::ControlAtPoint);
// forms disabled by a modal window get none, and a press on one brings the
// modal window to the front with the focus. A second left press within
// 500 ms and 4 pixels of the first, on the same control, arrives as a double
// click (WM_LBUTTONDBLCLK, or WM_LBUTTONDOWN for a control without
// csDoubleClicks). Hover: when the loop is idle, the control under the
// pointer (windowless ones counted enabled or not) gets CM_MOUSEENTER and the
// one before it CM_MOUSELEAVE, also while a control holds the capture; the
// pointer takes the Cursor of that control.

#include <climits>
#include <cstdint>

#include "platform/host/host.h"
#include "platform/vcl/Control.h"

class TScreen;

class TMouseRouter {
 public:
  explicit TMouseRouter(TScreen& screen) : screen_(screen) {}
  TMouseRouter(const TMouseRouter&) = delete;
  TMouseRouter& operator=(const TMouseRouter&) = delete;

  void HandleEvent(const host::Event& event);
  void TrackHover();

  TControl* Capture() const { return capture_; }
  // The host holds the pointer for the program while any control has it.
  void SetCapture(TControl* control);
  TControl* Hover() const { return hover_; }
  // A control being destroyed leaves the capture, the hover and the
  // double-click memory.
  void Forget(TControl* control);
  // Something that decides which control is under a point changed: a
  // control's place, visibility, state, parent or cursor, the forms' order or
  // which of them take input, the application minimised or back. The idle
  // pass looks for the control under the pointer only after such a change or
  // when the pointer moved.
  void LayoutChanged() { lookAgain_ = true; }

  // The current application's hover control; null when there is none.
  static TControl* HoverControl();

  static constexpr std::uint64_t kDoubleClickTime = 500;  // ms
  static constexpr int kDoubleClickDistance = 4;          // pixels each way

 private:
  // The last left press, for telling a double click.
  struct Press {
    TControl* control = nullptr;
    std::uint64_t time = 0;
    host::Point where;
  };

  unsigned PressMessage(const host::Event& event, TControl* target);
  bool IsDoubleClick(TControl* target, host::Point where, std::uint64_t now) const;
  void ShowCursorOf(TControl* control);
  void ReachModal();

  TScreen& screen_;
  TControl* capture_ = nullptr;
  TControl* hover_ = nullptr;
  Press lastPress_;
  // Where the pointer was at the last look for the control under it, and
  // whether a change since then asks for another.
  host::Point lookedAt_{INT_MIN, INT_MIN};
  bool lookAgain_ = true;
};
