#pragma once
// TToolkit: what the toolkit keeps for one application: its forms and timers,
// the main and the active form, whether it is minimised or ending, and the
// mouse's state (capture, hover, the double-click memory, the pointer's last
// look and the cursor last shown). The application owns one, which is the
// current one while it lives, so that an application made after another (a
// test after a test) starts fresh; one application lives at a time. The
// classes of the layer reach it through Current(); while there is no
// application it is null, and nothing is listed, routed or fired.

#include <climits>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/host/host.h"

class TControl;
class TForm;
class TTimer;

class TToolkit {
 public:
  TToolkit();
  ~TToolkit();
  TToolkit(const TToolkit&) = delete;
  TToolkit& operator=(const TToolkit&) = delete;

  static TToolkit* Current();

  // The current toolkit's mouse capture; null when there is none.
  static TControl* Capture();
  static void SetCapture(TControl* control);
  // A control being destroyed leaves the capture, the hover and the
  // double-click memory.
  static void Forget(TControl* control);
  // Something that decides which control is under a point changed: a
  // control's place, visibility, state, parent or cursor, the forms' order or
  // which of them take input, the application minimised or back. The idle
  // pass looks for the control under the pointer only after such a change or
  // when the pointer moved.
  static void LayoutChanged();
  static void WindowDestroyed(host::WindowId window);

  // The last left press, for telling a double click.
  struct Press {
    TControl* control = nullptr;
    std::uint64_t time = 0;
    host::Point where;
  };

  std::vector<TForm*> forms;  // bottom first
  std::vector<TTimer*> timers;
  TForm* mainForm = nullptr;    // the first form made by CreateForm
  TForm* activeForm = nullptr;  // a modal showing keeps the one before it on its stack
  bool minimized = false;
  bool terminated = false;
  bool skipQuietTimers = true;  // see TTimer::IsQuiet
  // One pass of the application's loop, which a modal showing runs.
  std::function<void()> handleMessage;

  TControl* capture = nullptr;
  TControl* hover = nullptr;
  Press lastPress;
  // Where the pointer was at the last look for the control under it, and
  // whether a change since then asks for another.
  host::Point lookedAt{INT_MIN, INT_MIN};
  bool lookAgain = true;
  // The cursor last asked of the host, and for which window.
  host::WindowId cursorWindow = 0;
  host::Cursor cursorShown = host::Cursor::Arrow;
};
