#pragma once
// The pointer as the X server reports it. SDL's own motion event is relative
// to the window and is dropped when that relative position repeats, which in a
// drag happens whenever the window has moved under the pointer and the pointer
// then moves by the same step again; the server's motion carries the position
// on the screen, which needs no window position at all.

#include "platform/host/host.h"

union SDL_Event;
struct SDL_Window;

namespace host {

// Whether motions during a drag should be taken from the X server: the X11 video driver,
// with the window-system events switched on for that.
bool UseX11Pointer();

// The X window behind an SDL window, 0 under other drivers.
unsigned long X11WindowOf(SDL_Window* window);

// Whether the X server has the window mapped; true under other drivers.
bool X11Mapped(SDL_Window* window);

struct X11Motion {
  unsigned long window = 0;
  Point screen;
  unsigned held = 0;  // ShiftFlag bits of the mouse buttons
};

// A pointer motion carried by a window-system event; false for any other event.
bool X11MotionOf(const SDL_Event& event, X11Motion& motion);

// SDL wakes a waiting loop by sending an event to one of the program's windows
// over a connection of its own; when that window is destroyed right after,
// the server answers with an error that would end the program at exit. Such an
// error is let pass; every other one goes on to the handler before. Called
// before SDL opens the display, so that SDL, which puts back the handler it
// found when it closes the display, puts back this one.
void IgnoreWakeupsOfDestroyedWindows();

}  // namespace host
