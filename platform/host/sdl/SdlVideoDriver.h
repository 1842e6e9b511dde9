#pragma once
// The video driver SDL opened, and what follows from it for the program.
// Without a display SDL quietly falls back to a driver that shows nothing,
// and the drivers differ in how a window gets its pixels and who moves it.

#include <string>

namespace host {

// Before SDL opens its video: false, with the line for the player in
// `error`, when nothing names a display SDL could reach (with no runtime
// folder the Wayland library only complains on stderr before it gives up).
bool DisplayNamed(std::string& error);

// Whether the program can show itself on the driver SDL opened: a driver
// without a screen (offscreen, dummy) only when SDL_VIDEODRIVER names it.
// False with one readable line in `error` (what is missing, what to set).
bool AcceptVideoDriver(std::string& error);

// The hints that depend on the driver, set before the first window.
void SetVideoDriverHints();

// Whether the desktop moves the windows itself and the program's positions
// mean nothing to it (Wayland).
bool DesktopMovesWindows();

// Whether the driver draws a window at its output's scale itself (Wayland,
// with high-density windows).
bool DriverScalesWindows();

bool DriverIsX11();

}  // namespace host
