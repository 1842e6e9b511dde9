#pragma once
// The end of the program when the Wayland compositor goes away. SDL then
// only asks the program to quit, as a close request does, and a player would
// see the game end without a word and with success; the program says it in
// one line and ends with a failure instead.

struct SDL_Window;

namespace host {

// Whether the connection to the compositor that `window` is on has failed;
// false where the window is not on Wayland.
bool WaylandDisplayLost(SDL_Window* window);

// Says on stderr that the compositor is gone, naming its socket.
void SayLostCompositor();

}  // namespace host
