#include "platform/host/sdl/X11Display.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace host {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// Xlib ends the program itself if this returns; no Xlib call may be made here.
int LostDisplay(Display* display) {
  std::fprintf(stderr, "qz: lost the connection to the display %s\n", display ? DisplayString(display) : "");
  std::_Exit(1);
}

}  // namespace
#endif

void EndOnLostDisplay() {
#if defined(SDL_VIDEO_DRIVER_X11)
  XSetIOErrorHandler(LostDisplay);
#endif
}

}  // namespace host
