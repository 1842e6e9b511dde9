/*
 * Answers questions about the X server and ends the process when the connection or one of the
 * windows is gone. The screen and the destroyed window come from what SDL hands out, while the
 * resource text is read over a short connection of its own. Both endings print one line and leave
 * with status 1.
 */
#include "platform/host/sdl/X11Display.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace host {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// Xlib ends the program itself if this returns; no Xlib call may be made here.
int LostDisplay(Display* display) {
  std::fprintf(stderr, "qz: lost the connection to the display %s\n", display ? DisplayString(display) : "");
  // _Exit runs no atexit handlers or static destructors, which might still call Xlib on the dead
  // connection.
  std::_Exit(1);
}

}  // namespace
#endif

std::string DescribeScreen(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return {};
  static const char* const kClasses[] = {"StaticGray",  "GrayScale", "StaticColor",
                                         "PseudoColor", "TrueColor", "DirectColor"};
  const Visual* visual = DefaultVisualOfScreen(attributes.screen);
  // X numbers the visual classes from StaticGray, 0, to DirectColor, 5, which is the order of
  // kClasses: class 4 at depth 24 gives "a 24-bit TrueColor screen".
  const int c = visual ? visual->c_class : -1;
  return "a " + std::to_string(DefaultDepthOfScreen(attributes.screen)) + "-bit " +
         (c >= 0 && c < 6 ? kClasses[c] : "") + " screen";
#else
  (void)window;
  return {};
#endif
}

std::string X11Resources() {
#if defined(SDL_VIDEO_DRIVER_X11)
  Display* display = XOpenDisplay(nullptr);
  if (!display) return {};
  const char* text = XResourceManagerString(display);
  // Xlib owns this text and frees it with the display, so it is copied before the connection
  // closes.
  std::string resources = text ? text : "";
  XCloseDisplay(display);
  return resources;
#else
  return {};
#endif
}

unsigned long X11DestroyedWindow(const SDL_Event& event) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11) return 0;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  return x.type == DestroyNotify ? x.xdestroywindow.window : 0;
#else
  (void)event;
  return 0;
#endif
}

void EndOnDestroyedWindow() {
  const char* display = std::getenv("DISPLAY");
  std::fprintf(stderr, "qz: the game's window on the display %s was destroyed by another program\n",
               display ? display : "");
  std::_Exit(1);
}

void EndOnLostDisplay() {
#if defined(SDL_VIDEO_DRIVER_X11)
  XSetIOErrorHandler(LostDisplay);
#endif
}

}  // namespace host
