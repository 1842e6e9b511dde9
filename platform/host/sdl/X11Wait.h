#pragma once
// Waiting on the X server's connection itself. SDL reads the connection some
// fourteen times on every wake-up, whether anything came or not, which on a
// 100 Hz tick costs the idle program about as much as all the rest of its
// wake-up; this wait sleeps in poll() on the connection and tells whether
// anything arrived, so that SDL is asked only then. SDL still gets a turn
// every so often for the work it times itself (deferred focus changes,
// keeping the screen saver off, signals turned into a quit event).

#include <cstdint>

struct SDL_Window;
struct _XDisplay;

namespace host {

class X11Wait {
 public:
  // Null connection (and every Sleep false) unless `window` is an X11 window.
  explicit X11Wait(SDL_Window* window);

  static constexpr std::uint64_t kSdlTurn = 100;  // ms between SDL's own turns at the latest

  // Sleeps up to `ms` while neither SDL's queue nor the connection holds
  // anything and SDL's turn is not due at `now`. True when it slept and
  // nothing came; false when SDL should read the display now.
  bool Sleep(std::uint64_t now, int ms);

 private:
  _XDisplay* display_ = nullptr;
  std::uint64_t sdlTurnDue_ = 0;
};

}  // namespace host
