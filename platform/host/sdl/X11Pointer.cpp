/*
 * Takes pointer motions straight from the X events that SDL passes on, and looks up the X window
 * behind an SDL window and whether it is mapped. Motions arrive only once UseX11Pointer has
 * switched SDL's window-system events on. An error filter beside them decides which X errors are
 * dropped, which end the program and which go on to the earlier handler.
 */
#include "platform/host/sdl/X11Pointer.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xproto.h>
#endif

#include <cstring>

#include "platform/host/sdl/X11Display.h"

namespace host {

bool UseX11Pointer() {
#if defined(SDL_VIDEO_DRIVER_X11)
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return false;
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  // SDL leaves these events off by default; the state is read back so that true means they really
  // are on.
  return SDL_EventState(SDL_SYSWMEVENT, SDL_QUERY) == SDL_ENABLE;
#else
  return false;
#endif
}

unsigned long X11WindowOf(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) return info.info.x11.window;
#else
  (void)window;
#endif
  return 0;
}

bool X11Mapped(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  XWindowAttributes attributes;
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 &&
      XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes))
    return attributes.map_state != IsUnmapped;
#else
  (void)window;
#endif
  // A failed query also lands here, so only a definite IsUnmapped from the server gives false.
  return true;
}

bool X11MotionOf(const SDL_Event& event, X11Motion& motion) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  if (x.type != MotionNotify) return false;
  motion.window = x.xmotion.window;
  motion.screen = {x.xmotion.x_root, x.xmotion.y_root};
  const unsigned state = x.xmotion.state;
  // X counts the middle button as 2 and the right one as 3, so Button1Mask with Button3Mask
  // becomes kLeftHeld | kRightHeld.
  motion.held = ((state & Button1Mask) ? unsigned{kLeftHeld} : 0u) |
                ((state & Button3Mask) ? unsigned{kRightHeld} : 0u) |
                ((state & Button2Mask) ? unsigned{kMiddleHeld} : 0u);
  return true;
#else
  (void)event;
  (void)motion;
  return false;
#endif
}

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

XErrorHandler previousHandler = nullptr;

// Any other request on a window that is gone finds it destroyed behind the
// program's back: the program's windows live until it ends.
int FilterWakeupErrors(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  if (error->error_code == BadWindow || error->error_code == BadDrawable) EndOnDestroyedWindow();
  return previousHandler ? previousHandler(display, error) : 0;
}

}  // namespace
#endif

void IgnoreWakeupsOfDestroyedWindows() {
#if defined(SDL_VIDEO_DRIVER_X11)
  XErrorHandler previous = XSetErrorHandler(FilterWakeupErrors);
  // On a second call Xlib returns this filter itself; keeping that as the previous handler would
  // make it call itself without end.
  if (previous != FilterWakeupErrors) previousHandler = previous;
#endif
}

}  // namespace host
