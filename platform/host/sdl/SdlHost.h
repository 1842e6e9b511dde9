#pragma once
// The real host on SDL2: borderless windows with software surfaces, events in
// screen coordinates, keys as virtual-key codes (SdlKeys.h) in the window
// with the keyboard focus, the tick clock and the desktop's link handler.
//
// WaitEvent answers false only once the clock has reached the deadline.
// Right after that PollEvent answers false once without looking: the display
// had nothing, and asking again would cost every tick of an idle loop a round
// of reads. Where the pointer leaves a window with no button held, the motion
// over no window is made from the system's pointer position.
//
// At a scale S (a high-density screen) the program keeps its own pixels: every
// window is drawn in S x S blocks, and positions, input and the desktop come
// back divided by S (SdlWindow.h). On Wayland the driver does the same at the
// output's scale, so there the host's own scale stays 1.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/host/MotionMerge.h"
#include "platform/host/host.h"
#include "platform/host/sdl/EndBound.h"
#include "platform/host/sdl/SdlWindow.h"
#include "platform/host/sdl/X11Wait.h"

struct SDL_Cursor;
union SDL_Event;

namespace host {

class SdlHost : public Host {
 public:
  // Opens the video subsystem; null with the reason in `error` when there is
  // no display to open. With `scale` 0 the desktop's settings choose it
  // (DisplayScale.h), lowered until the first window fits the desktop; tests
  // and benchmarks may name one instead.
  static std::unique_ptr<SdlHost> Open(std::string& error, int scale = 0);
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // Host
  WindowId CreateWindow(int width, int height, WindowId owner) override;
  void DestroyWindow(WindowId window) override;
  void MoveWindow(WindowId window, Point screen) override;
  void ResizeWindow(WindowId window, int width, int height) override;
  void ShowWindow(WindowId window) override;
  void HideWindow(WindowId window) override;
  void MinimizeWindow(WindowId window) override;
  void RaiseWindow(WindowId window) override;
  void SetCursor(WindowId window, Cursor cursor) override;
  void SetWindowIcon(WindowId window, const PixelView& icon) override;
  void SetWindowTitle(WindowId window, const std::string& title) override;
  void FocusWindow(WindowId window) override;
  void SetDragStrip(WindowId window, std::function<bool(Point client)> strip) override;
  void Present(WindowId window, const PixelView& pixels, Rect area) override;
  Rect Changed(WindowId window, const PixelView& pixels, Rect area) override;
  WindowStore LendStore(WindowId window) override;
  bool WaitEvent(Event& event, std::uint64_t deadline) override;
  bool PollEvent(Event& event) override;
  Point MousePosition() override;
  void CaptureMouse(bool on) override;
  std::uint64_t Now() override;
  Rect Desktop() override;
  void OpenUrl(const std::string& url) override;

  // Whether the program must end with a failure: a window could not be drawn
  // on, or the Wayland compositor went away; that has been said on stderr, and
  // a quit request is on its way.
  bool Failed() const { return failed_; }

  // Work that wants this thread now and then while the program waits (the
  // audio letting a quiet device go): called with the clock before each
  // sleep, it answers when it wants to be called again, or 0 for not before
  // the next wait.
  void SetWaitWork(std::function<std::uint64_t(std::uint64_t now)> work) { waitWork_ = std::move(work); }

  // For tests and diagnostics.
  SDL_Window* NativeWindow(WindowId window) const;
  int Scale() const { return scale_; }

 private:
  explicit SdlHost(int scale);
  Rect PhysicalDesktop() const;
  bool Dragging(WindowId window) const;
  Point DragRest() const;
  Point ScreenOf(WindowId window, const SdlWindow& w) const;
  bool FocusTakenFrom(const SdlWindow& window) const;
  SdlWindow* Find(WindowId window) const;
  WindowId FindBySdlId(std::uint32_t sdlId) const;
  MotionMerge::Source Queued();
  bool HandOut(bool taken, const Event& event);
  bool Translate(const SDL_Event& from, Event& to);
  bool TranslateMouse(const SDL_Event& from, Event& to);
  bool TranslateX11Motion(const SDL_Event& from, Event& to);
  bool TranslateQuit(Event& to);
  void EndIfDestroyed(const SDL_Event& from) const;
  bool TranslateKey(const SDL_Event& from, Event& to);
  bool TranslateWindow(const SDL_Event& from, Event& to);
  bool PointerLeft(WindowId window, Event& to);
  void ShowCursorOf(WindowId window);
  void CannotDraw(SDL_Window* window);

  std::map<WindowId, std::unique_ptr<SdlWindow>> windows_;
  WindowId nextId_ = 1;
  std::function<std::uint64_t(std::uint64_t now)> waitWork_;
  std::unique_ptr<EndBound> endBound_;           // in front of SDL's signal handlers
  std::unique_ptr<X11Wait> x11Wait_;             // from the first window on
  int scale_;                                    // physical pixels per program pixel, each way
  bool fitScale_;                                // the first window lowers the scale until it fits
  std::uint64_t steps_ = 0;                      // shows and focus gains so far (SdlWindow::ShownAt)
  SDL_Cursor* cursors_[2] = {nullptr, nullptr};  // by Cursor
  SDL_Cursor* shown_ = nullptr;
  MotionMerge merge_;
  Point mouse_;
  Point pointer_;  // the pointer at the last mouse event, in SDL's units
  struct {
    WindowId window = 0;  // the window of the last left press
    Point pointer;        // the pointer then, in SDL's units
    Point screen;         // and in the program's pixels
    Point rest;           // the window's rest then
  } press_;
  unsigned held_ = 0;          // mouse buttons down, as ShiftFlag bits
  bool x11Pointer_ = false;    // motions with a button held come from the X server
  bool displayQuiet_ = false;  // the last wait ran out with nothing from the display
  bool failed_ = false;
};

}  // namespace host
