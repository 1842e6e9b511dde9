#pragma once
// One top-level window of the real host: a borderless SDL window with a
// software surface, and its position: the one the program last gave it, or
// the one a window manager moved it to since.
//
// At a scale S the window is S times the program's size in SDL's units and
// shows each program pixel as an S x S block; positions and input come back
// in the program's pixels. A window moved by someone else to a place between
// two program pixels keeps that remainder (its `rest`), so that the program's
// own moves keep it too.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/host.h"

struct SDL_Surface;
struct SDL_Window;

namespace host {

class SdlWindow {
 public:
  // A hidden, borderless window; an owned one stays off the taskbar and above
  // `owner`. Null when SDL cannot make the window.
  static std::unique_ptr<SdlWindow> Create(int width, int height, SdlWindow* owner, WindowId ownerId, int scale);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* Native() const { return window_; }
  std::uint32_t SdlId() const { return sdlId_; }
  unsigned long X11Window() const { return x11Window_; }  // 0 under other drivers
  Point Position() const { return position_; }            // in the program's pixels
  Point Rest() const { return rest_; }                    // SDL's units beyond Position() * S
  WindowId Owner() const { return owner_; }
  Point Size() const;  // the client area in the program's pixels
  // The screen point, in the program's pixels, of a point relative to the
  // window in SDL's units.
  Point ScreenOf(Point relative) const;
  // Where the window's top-left corner is, in SDL's units.
  Point Origin() const;
  host::Cursor Cursor() const { return cursor_; }
  void SetCursor(host::Cursor cursor) { cursor_ = cursor; }

  // Moves the window to `screen` (the program's pixels) plus `rest`.
  void Move(Point screen, Point rest);
  // Whether a move that SDL reports (in its units) was made by someone else,
  // not an echo of the program's own moves (which may arrive late, one per
  // call); such a move becomes the window's position.
  bool MovedBySomeoneElse(Point origin);
  void SetTitle(const std::string& title);
  void Focus();
  // Where the desktop moves windows itself, the points that move the window.
  void SetDragStrip(std::function<bool(Point client)> strip);
  bool InDragStrip(Point client) const { return strip_ && strip_(client); }
  void Resize(int width, int height);
  void Show();
  void Hide();
  void Minimize();
  void Raise();
  // Takes the window off the screen and puts it back with its pixels, which
  // brings it on top with the focus where a program cannot raise its windows.
  void ShowAgain();
  // When the window was last shown and last got the keyboard focus, in the
  // order of such steps over all the program's windows.
  void SetShownAt(std::uint64_t step) { shownAt_ = step; }
  std::uint64_t ShownAt() const { return shownAt_; }
  void SetFocusedAt(std::uint64_t step) { focusedAt_ = step; }
  std::uint64_t FocusedAt() const { return focusedAt_; }
  // False when the window has no surface to draw on, with SDL's reason in
  // SDL_GetError.
  bool Present(const PixelView& pixels, Rect area);
  // The window surface, when it is 0x00RRGGBB of the window's size with rows
  // of exactly its width; null pixels otherwise.
  WindowStore LendStore();
  // The part of `area` that Present would change on the window's surface.
  Rect Changed(const PixelView& pixels, Rect area);

 private:
  SdlWindow(SDL_Window* window, WindowId owner, int scale);
  bool PresentLent(Rect area);
  bool PresentBlocks(SDL_Surface* surface, const PixelView& pixels, Rect area);
  void UpdateRect(Rect area);

  SDL_Window* window_;
  int scale_;
  WindowId owner_;
  std::vector<std::uint8_t> row_;        // one row of pixels in the surface's format
  std::vector<std::uint32_t> blocks_;    // one row of blocks, 0x00RRGGBB
  const std::uint32_t* lent_ = nullptr;  // the surface's pixels as last lent
  std::uint32_t sdlId_;
  unsigned long x11Window_;
  Point position_;
  Point rest_;
  std::vector<Point> moves_;  // the program's moves (origins) whose reports may still come
  std::function<bool(Point client)> strip_;
  host::Cursor cursor_ = host::Cursor::Arrow;
  std::uint64_t shownAt_ = 0;
  std::uint64_t focusedAt_ = 0;
};

}  // namespace host
