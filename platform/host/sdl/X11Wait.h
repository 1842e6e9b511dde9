#pragma once
// Waiting on the X server's connection itself. SDL reads the connection some
// fourteen times on every wake-up, whether anything came or not, which on a
// 100 Hz tick costs the idle program about as much as all the rest of its
// wake-up; this wait sleeps in poll() on the connection and tells whether
// anything arrived, so that SDL is asked only then.
//
// SDL times some work of its own after what the display sent (deferred focus
// changes), so for a while after anything came it gets a turn every so often;
// once the display has been quiet for kLively the wait sleeps for as long as
// it is asked to, which may be for good. SIGINT and SIGTERM, which SDL turns
// into a quit event on its next turn, wake the wait at once: a handler
// chained to SDL's writes to a pipe that the wait polls beside the
// connection, so a signal that comes just before the sleep ends it too.

#include <cstdint>

struct SDL_Window;
struct _XDisplay;

namespace host {

class X11Wait {
 public:
  // Null connection (and every Sleep false) unless `window` is an X11 window.
  explicit X11Wait(SDL_Window* window);
  ~X11Wait();
  X11Wait(const X11Wait&) = delete;
  X11Wait& operator=(const X11Wait&) = delete;

  // Whether this waits on a connection; SDL is then never asked to wait.
  bool Active() const { return display_ != nullptr; }

  static constexpr std::uint64_t kSdlTurn = 100;  // ms between SDL's own turns at the latest
  static constexpr std::uint64_t kLively = 1000;  // ms of turns after the display sent anything

  // Sleeps up to `ms` while neither SDL's queue nor the connection holds
  // anything, no signal came and SDL's turn is not due at `now`. True when it
  // slept and nothing came; false when SDL should read the display now.
  bool Sleep(std::uint64_t now, int ms);

 private:
  bool Stirred(std::uint64_t now);

  _XDisplay* display_ = nullptr;
  std::uint64_t sdlTurnDue_ = 0;
  std::uint64_t livelyUntil_ = 0;  // SDL gets turns before this
  bool signals_ = false;           // this wait installed the signal handlers
};

}  // namespace host
