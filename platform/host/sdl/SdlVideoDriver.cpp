/*
 * Judges the display from the environment before SDL's video starts, and from the current driver's
 * name afterwards. Both checks report through NoDisplay. The other queries look the name up on
 * every call, so they answer false while no driver is open.
 */
#include "platform/host/sdl/SdlVideoDriver.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace host {

namespace {

bool IsDriver(const char* name) {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, name) == 0;
}

// Whether SDL_VIDEODRIVER, a comma-separated list, names `driver`.
bool Requested(const char* driver) {
  const char* list = std::getenv("SDL_VIDEODRIVER");
  if (!list) return false;
  const std::size_t length = std::strlen(driver);
  for (const char* at = list; *at;) {
    const char* end = std::strchr(at, ',');
    const std::size_t n = end ? static_cast<std::size_t>(end - at) : std::strlen(at);
    // Equal lengths keep a prefix from matching: in "x11,dummy" the entries have 3 and 5
    // characters, and "dummy" matches only the second. Case is ignored.
    if (n == length && SDL_strncasecmp(at, driver, n) == 0) return true;
    if (!end) break;
    at = end + 1;
  }
  return false;
}

// A variable set to the empty string counts as not set.
bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

std::string Describe(const char* variable) {
  // Returning here also keeps a null getenv result out of the string below.
  if (!Set(variable)) return std::string(variable) + " is not set";
  return std::string(variable) + "=" + std::getenv(variable) + " cannot be reached";
}

std::string NoDisplay() {
  return "no display to show the game on (" + Describe("DISPLAY") + ", " + Describe("WAYLAND_DISPLAY") +
         "): start it from the desktop, or set DISPLAY or WAYLAND_DISPLAY to the desktop's display";
}

}  // namespace

bool DisplayNamed(std::string& error) {
  // The runtime folder alone is enough, since the Wayland library looks for its default socket
  // there.
  if (Set("SDL_VIDEODRIVER") || Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("XDG_RUNTIME_DIR")) return true;
  error = NoDisplay();
  return false;
}

bool AcceptVideoDriver(std::string& error) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) {
    error = "cannot open the display: no video driver";
    return false;
  }
  // A driver with a screen passes at once; offscreen and dummy need Requested.
  if ((std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) || Requested(driver)) return true;
  error = NoDisplay();
  return false;
}

void SetVideoDriverHints() {
  // Without this, X11 with Mesa turns the window surface into an OpenGL
  // texture; on Wayland the same hint leaves the window with no surface at all.
  if (IsDriver("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

bool DesktopMovesWindows() { return IsDriver("wayland"); }

bool DriverScalesWindows() { return IsDriver("wayland"); }

bool DriverIsX11() { return IsDriver("x11"); }

}  // namespace host
