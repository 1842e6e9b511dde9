#pragma once
// The routing of the host's mouse events to controls, and the hover, over the
// state the current application keeps (TToolkit).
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

class TMouseRouter {
 public:
  static void HandleEvent(const host::Event& event);
  static void TrackHover();
  static TControl* HoverControl();

  static constexpr std::uint64_t kDoubleClickTime = 500;  // ms
  static constexpr int kDoubleClickDistance = 4;          // pixels each way
};
