#pragma once
// One top-level window of the real host: a borderless SDL window with a
// software surface, and its position: the one the program last gave it, or
// the one a window manager moved it to since.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/host.h"

struct SDL_Window;

namespace host {

class SdlWindow {
 public:
  // A hidden, borderless window; an owned one stays off the taskbar and above
  // `owner`. Null when SDL cannot make the window.
  static std::unique_ptr<SdlWindow> Create(int width, int height, SdlWindow* owner);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* Native() const { return window_; }
  std::uint32_t SdlId() const { return sdlId_; }
  unsigned long X11Window() const { return x11Window_; }  // 0 under other drivers
  Point Position() const { return position_; }
  host::Cursor Cursor() const { return cursor_; }
  void SetCursor(host::Cursor cursor) { cursor_ = cursor; }

  void Move(Point screen);
  // Whether a move that SDL reports was made by someone else, not an echo of
  // the program's own moves (which may arrive late, one per call); such a
  // move becomes the window's position.
  bool MovedBySomeoneElse(Point screen);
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
  // False when the window has no surface to draw on, with SDL's reason in
  // SDL_GetError.
  bool Present(const PixelView& pixels, Rect area);
  // The window surface, when it is 0x00RRGGBB of the window's size with rows
  // of exactly its width; null pixels otherwise.
  WindowStore LendStore();
  // The part of `area` that Present would change on the window's surface.
  Rect Changed(const PixelView& pixels, Rect area);

 private:
  explicit SdlWindow(SDL_Window* window);
  bool PresentLent(Rect area);

  SDL_Window* window_;
  std::vector<std::uint8_t> row_;        // one row of pixels in the surface's format
  const std::uint32_t* lent_ = nullptr;  // the surface's pixels as last lent
  std::uint32_t sdlId_;
  unsigned long x11Window_;
  Point position_;
  std::vector<Point> moves_;  // the program's moves whose reports may still come
  std::function<bool(Point client)> strip_;
  host::Cursor cursor_ = host::Cursor::Arrow;
};

}  // namespace host
