#pragma once
// Mouse capture and the routing of the host's mouse events to controls.
//
// A mouse event goes to the control holding the capture, or else to the
// control under the point in the form under it (TWinControl::ControlAtPoint);
// forms disabled by a modal window get none. A second left press within
// 500 ms and 4 pixels of the first, on the same control, arrives as a double
// click (WM_LBUTTONDBLCLK, or WM_LBUTTONDOWN for a control without
// csDoubleClicks). Hover: when the loop is idle, the control under the
// pointer (windowless ones counted enabled or not) gets CM_MOUSEENTER and the
// one before it CM_MOUSELEAVE, also while a control holds the capture; the
// pointer takes the Cursor of that control.

#include <cstdint>

#include "platform/host/host.h"
#include "platform/vcl/Control.h"

void SetCaptureControl(TControl* control);
TControl* GetCaptureControl();

class TMouseRouter {
 public:
  static void HandleEvent(const host::Event& event);
  static void TrackHover();
  // A control being destroyed leaves the capture, the hover and the
  // double-click memory.
  static void Forget(TControl* control);
  static void WindowDestroyed(host::WindowId window);
  static TControl* HoverControl();
  // Something that decides which control is under a point changed: a
  // control's place, visibility, state, parent or cursor, the forms' order or
  // which of them take input, the application minimised or back. The idle
  // pass looks for the control under the pointer only after such a change or
  // when the pointer moved.
  static void LayoutChanged();

  static constexpr std::uint64_t kDoubleClickTime = 500;  // ms
  static constexpr int kDoubleClickDistance = 4;          // pixels each way
};
