/*
 * Asks the Wayland client library whether the connection behind an SDL window has failed, and
 * prints the line that tells the player so.
 */
#include "platform/host/sdl/WaylandDisplay.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace host {

bool WaylandDisplayLost(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return false;
  // SDL loads the Wayland library itself; the program asks the copy it loaded.
  void* library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
  // RTLD_NOLOAD gives a handle only when the library is already in the process, so null leaves
  // nothing to ask. The handle counts as a reference, which dlclose gives back below.
  if (!library) return false;
  using GetError = int (*)(struct wl_display*);
  const auto getError = reinterpret_cast<GetError>(dlsym(library, "wl_display_get_error"));
  const bool lost = getError && getError(info.info.wl.display) != 0;
  dlclose(library);
  return lost;
#else
  (void)window;
  return false;
#endif
}

void SayLostCompositor() {
  const char* socket = std::getenv("WAYLAND_DISPLAY");
  std::fprintf(stderr, "qz: lost the connection to the Wayland compositor %s\n", socket ? socket : "wayland-0");
}

}  // namespace host
