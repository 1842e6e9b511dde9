#pragma once
// The X server's screen as the player hears of it, and the end of the
// program when the X server goes away or another program destroys one of its
// windows. Xlib's own handlers print a text of their own and end the
// program; nothing can be closed any more then, but the player gets one line
// that names the program.

#include <string>

struct SDL_Window;
union SDL_Event;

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

// The X window that `event` reports destroyed, 0 for any other event.
unsigned long X11DestroyedWindow(const SDL_Event& event);

// Ends the program, with one line on stderr and exit status 1, because
// another program destroyed one of its windows (`xdotool windowclose`).
[[noreturn]] void EndOnDestroyedWindow();

}  // namespace host
