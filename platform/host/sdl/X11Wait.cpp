#include "platform/host/sdl/X11Wait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <algorithm>

namespace host {

X11Wait::X11Wait(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
    display_ = info.info.x11.display;
#else
  (void)window;
#endif
}

bool X11Wait::Sleep(std::uint64_t now, int ms) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (!display_ || ms <= 0) return false;
  if (now >= sdlTurnDue_) {
    sdlTurnDue_ = now + kSdlTurn;
    return false;
  }
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return false;
  // Sends what is still buffered, and takes in what has come already; an
  // event that Xlib read along with a reply is in its queue, not on the socket.
  if (XPending(display_) > 0) return false;
  pollfd connection{ConnectionNumber(display_), POLLIN, 0};
  const int wait = static_cast<int>(std::min<std::uint64_t>(static_cast<std::uint64_t>(ms), sdlTurnDue_ - now));
  return poll(&connection, 1, wait) == 0;
#else
  (void)now;
  (void)ms;
  return false;
#endif
}

}  // namespace host
