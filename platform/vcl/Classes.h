#pragma once
// The toolkit's base object and the types its events share.

#include <cstdint>
#include <functional>

#include "platform/graphics/Canvas.h"  // TRect, TPoint
#include "platform/host/host.h"
#include "platform/vcl/Set.h"

class TObject {
 public:
  TObject() = default;
  virtual ~TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
};

enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Event handlers take the sender first and the rest in the toolkit's order.
using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

// A key event's Key is a virtual-key code; a handler that sets it to 0 has
// taken the key.
using WORD = std::uint16_t;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;

constexpr WORD VK_BACK = host::kVkBack;
constexpr WORD VK_TAB = host::kVkTab;
constexpr WORD VK_RETURN = host::kVkReturn;
constexpr WORD VK_ESCAPE = host::kVkEscape;
constexpr WORD VK_SPACE = host::kVkSpace;
constexpr WORD VK_LEFT = host::kVkLeft;
constexpr WORD VK_UP = host::kVkUp;
constexpr WORD VK_RIGHT = host::kVkRight;
constexpr WORD VK_DOWN = host::kVkDown;
constexpr WORD VK_F1 = host::kVkF1;

inline TPoint Point(int x, int y) { return {x, y}; }
