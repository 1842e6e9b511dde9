#pragma once
// The X server's screen as the player hears of it, and the end of the
// program when the X server goes away. Xlib's own handler
// prints a text of its own and ends the program; nothing can be closed any
// more once the connection is lost, but the player gets one line that names
// the program.

#include <string>

struct SDL_Window;

namespace host {

// What the X screen of `window` is, for a line to the player: "a 30-bit
// TrueColor screen"; empty where the window is not on X11.
std::string DescribeScreen(SDL_Window* window);

// The X resource database's text (the root window's RESOURCE_MANAGER) of
// the display DISPLAY names, as the desktop's settings put it there; empty
// where there is none or no X display.
std::string X11Resources();

// Makes a lost connection to the X server end the program with one line on
// stderr and exit status 1. Called before SDL opens the display.
void EndOnLostDisplay();

}  // namespace host
