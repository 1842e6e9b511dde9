#pragma once
// Window messages as plain numbers with the platform's values. A control
// handles one by overriding WndProc and passes the rest to its base class.

#include <cstdint>

#include "platform/graphics/Canvas.h"  // TPoint

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

constexpr unsigned WM_PAINT = 0x000F;
constexpr unsigned WM_ERASEBKGND = 0x0014;  // WParam: the HDC to erase
constexpr unsigned WM_MOUSEMOVE = 0x0200;
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_LBUTTONUP = 0x0202;
constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;
constexpr unsigned WM_RBUTTONDOWN = 0x0204;
constexpr unsigned WM_RBUTTONUP = 0x0205;
constexpr unsigned WM_RBUTTONDBLCLK = 0x0206;
constexpr unsigned WM_MBUTTONDOWN = 0x0207;
constexpr unsigned WM_MBUTTONUP = 0x0208;
constexpr unsigned WM_MBUTTONDBLCLK = 0x0209;

// LParam: the control the pointer entered or left; 0 when sent to that control itself.
constexpr unsigned CM_MOUSEENTER = 0xB013;
constexpr unsigned CM_MOUSELEAVE = 0xB014;

// Keys of a mouse message (WParam).
constexpr unsigned MK_LBUTTON = 0x0001;
constexpr unsigned MK_RBUTTON = 0x0002;
constexpr unsigned MK_SHIFT = 0x0004;
constexpr unsigned MK_CONTROL = 0x0008;
constexpr unsigned MK_MBUTTON = 0x0010;

struct TMessage {
  unsigned Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};

// The client position of a mouse message: x and y as signed 16-bit halves.
constexpr LPARAM MakeMouseLParam(int x, int y) {
  return static_cast<LPARAM>((static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16) |
                             static_cast<std::uint16_t>(x));
}

// A mouse message seen through its fields.
struct TWMMouse {
  explicit constexpr TWMMouse(const TMessage& m)
      : Msg(m.Msg),
        Keys(static_cast<unsigned>(m.WParam)),
        XPos(static_cast<std::int16_t>(m.LParam & 0xFFFF)),
        YPos(static_cast<std::int16_t>((m.LParam >> 16) & 0xFFFF)) {}
  constexpr TPoint Pos() const { return {XPos, YPos}; }

  unsigned Msg;
  unsigned Keys;
  int XPos;
  int YPos;
};
