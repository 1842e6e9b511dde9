#pragma once
// The one door to the desktop: windows, input, time and links (sound has a
// door of its own, audio.h). The toolkit above sees the desktop only through
// this interface, the way a portable toolkit sees a window-system driver.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace host {

using WindowId = int;  // 0 is never a window

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The part of `area` that lies in a client area of `width` x `height`; its
// w or h is 0 when none does.
Rect ClipToWindow(Rect area, int width, int height);

// A screen of S physical pixels per program pixel (a high-density display at
// an integer scale) shows each of the program's pixels as an S x S block of
// one colour and hands its input back in the program's pixels; these are the
// steps that every host at a scale takes alike.

// `a` divided by `b` (> 0), rounded down also for negative `a`.
int FloorDiv(int a, int b);
// Writes `count` pixels of `from` as a row of `count * scale` pixels.
void ScaleRow(const std::uint32_t* from, int count, int scale, std::uint32_t* to);

enum class MouseButton { Left, Right, Middle };

// Keyboard modifiers held during a mouse or key event, and mouse buttons held
// during a mouse event.
enum ShiftFlag : unsigned {
  kShift = 1u << 0,
  kCtrl = 1u << 1,
  kAlt = 1u << 2,
  kLeftHeld = 1u << 3,
  kRightHeld = 1u << 4,
  kMiddleHeld = 1u << 5,
};

enum class EventType {
  MouseDown,
  MouseUp,
  MouseMove,
  KeyDown,  // a key went down in the window with the keyboard focus, or repeats while held
  KeyUp,
  Exposed,         // the window's pixels were lost; present them all again (a lent store: ask again, repaint)
  Restored,        // the window came back from the taskbar
  Minimized,       // the window went to the taskbar (also by the window manager)
  Moved,           // someone else (the window manager) moved the window to `screen`
  CloseRequested,  // the window manager asked to close the window
  Quit,            // the session ends
};

// Mouse button down and up, and motion.
bool IsMouseEvent(EventType type);

// Virtual-key codes of key events, with the values of the platform the game
// was designed for; letters and digits are their upper-case ASCII codes
// ('A'..'Z', '0'..'9'). A key without a code here is not reported.
constexpr int kVkBack = 0x08;
constexpr int kVkTab = 0x09;
constexpr int kVkReturn = 0x0D;
constexpr int kVkEscape = 0x1B;
constexpr int kVkSpace = 0x20;
constexpr int kVkLeft = 0x25;
constexpr int kVkUp = 0x26;
constexpr int kVkRight = 0x27;
constexpr int kVkDown = 0x28;
constexpr int kVkF1 = 0x70;

struct Event {
  EventType type = EventType::MouseMove;
  WindowId window = 0;  // the window the event belongs to (key events: the one with the focus), 0 if none
  Point screen;         // mouse events: the pointer on the screen; Moved: the window's place
  MouseButton button = MouseButton::Left;
  unsigned shift = 0;   // ShiftFlag bits
  int key = 0;          // key events: the virtual-key code
  bool repeat = false;  // KeyDown: made by the keyboard's auto-repeat while the key is held
};

enum class Cursor { Arrow, Hand };

// A 32-bit pixel buffer: 0x00RRGGBB per pixel, rows `stride` pixels apart.
struct PixelView {
  const std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;
};

// Puts `area` (within `pixels`) in S x S blocks into `to`, a buffer of
// physical pixels with rows `toStride` pixels apart.
void PutBlocks(const PixelView& pixels, Rect area, int scale, std::uint32_t* to, int toStride);
// The smallest rectangle within `area` whose pixels differ from the blocks
// that `shown` (as PutBlocks writes it) holds for them, with w == 0 when none
// does; each block is read at its top-left pixel.
Rect ChangedBlocks(const PixelView& pixels, Rect area, int scale, const std::uint32_t* shown, int shownStride);

// The window's own store of pixels, lent for the program to paint in:
// 0x00RRGGBB, `width` x `height`, rows `width` pixels apart.
struct WindowStore {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  // Top-level windows. A new window is borderless and hidden, with a client
  // area of `width` x `height`; `owner` (or 0) is the window it stays above
  // and that it is minimised with. Showing a minimised window restores it;
  // raising a window keeps the windows it owns above it.
  virtual WindowId CreateWindow(int width, int height, WindowId owner) = 0;
  virtual void DestroyWindow(WindowId window) = 0;
  virtual void MoveWindow(WindowId window, Point screen) = 0;
  virtual void ResizeWindow(WindowId window, int width, int height) = 0;
  // Returns once the window is on the display.
  virtual void ShowWindow(WindowId window) = 0;
  virtual void HideWindow(WindowId window) = 0;
  // Asks the desktop to minimise the window; where it does, a Minimized event
  // follows (a desktop without a taskbar may leave the window as it is).
  virtual void MinimizeWindow(WindowId window) = 0;
  virtual void RaiseWindow(WindowId window) = 0;
  virtual void SetCursor(WindowId window, Cursor cursor) = 0;
  // The picture the desktop shows for the window (taskbar, task switcher);
  // the pixels are copied. A host without icons ignores it.
  virtual void SetWindowIcon(WindowId /*window*/, const PixelView& /*icon*/) {}
  // The window's title as the desktop shows it (window list, task switcher).
  virtual void SetWindowTitle(WindowId /*window*/, const std::string& /*title*/) {}
  // Gives a shown window the input focus, which on some desktops also decides
  // where the pointer's events go.
  virtual void FocusWindow(WindowId /*window*/) {}
  // Where the desktop moves windows itself and the program cannot place them,
  // a press of the left button at a client point for which `strip` answers
  // true hands the window to the desktop to move with the pointer, and that
  // press reaches the program no further. Where the program moves its windows
  // itself, `strip` is never asked.
  // NOLINTNEXTLINE(performance-unnecessary-value-param): a sink; the hosts that use it move it into the window.
  virtual void SetDragStrip(WindowId /*window*/, std::function<bool(Point client)> /*strip*/) {}

  // Puts the pixels of `area` (client coordinates) on the screen. `pixels`
  // covers the whole client area; when they are the window's lent store,
  // only `area` is put on the screen, nothing is copied.
  virtual void Present(WindowId window, const PixelView& pixels, Rect area) = 0;
  // Lends the window's own store of pixels when it has one in the form of
  // WindowStore and of the window's size, so that the program paints straight
  // into it and keeps no buffer of its own; null pixels otherwise. The store
  // stays valid until the next call for the window (which must follow every
  // Exposed event of the window: the store may be new then, its pixels lost)
  // or until other pixels are presented in the window.
  virtual WindowStore LendStore(WindowId /*window*/) { return {}; }
  // The smallest rectangle within `area` whose pixels differ from what the
  // window shows (w == 0 when none does), so that the program keeps no copy of
  // what it presented. A host that cannot tell answers `area`.
  virtual Rect Changed(WindowId /*window*/, const PixelView& /*pixels*/, Rect area) { return area; }

  // Waits for the next event until the clock reaches `deadline` (ms, see Now)
  // and never spins; with the deadline passed it only looks. True with the
  // event; of a run of mouse motions already queued only the newest is handed
  // out, here and by PollEvent. False means "look again", not "the deadline
  // has passed": a host may answer false before the deadline when something
  // other than an event may have changed what the program waits for, with the
  // clock at that moment.
  virtual bool WaitEvent(Event& event, std::uint64_t deadline) = 0;
  // Takes an event that is already waiting, without waiting. Right after a
  // WaitEvent that answered false a host may answer false without looking;
  // what came meanwhile is taken by the next WaitEvent, which looks before it
  // sleeps. A loop that ends its pass on a false here must therefore wait
  // next, not conclude that nothing is there.
  virtual bool PollEvent(Event& event) = 0;

  // The pointer on the screen as of the last mouse event handed out, not a
  // fresh reading: a pointer that leaves a window with no button held is
  // handed out as a motion over no window (window 0).
  virtual Point MousePosition() = 0;
  virtual void CaptureMouse(bool on) = 0;

  virtual std::uint64_t Now() = 0;  // monotonic milliseconds
  virtual Rect Desktop() = 0;       // all monitors together

  // Hands a link to the desktop's default handler.
  virtual void OpenUrl(const std::string& url) = 0;
};

// The host the program runs on; set once by the program entry or a test.
Host& TheHost();
void SetHost(Host* host);

}  // namespace host
