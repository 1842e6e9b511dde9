#pragma once
// The end of the program when the X server goes away. Xlib's own handler
// prints a text of its own and ends the program; nothing can be closed any
// more once the connection is lost, but the player gets one line that names
// the program.

namespace host {

// Makes a lost connection to the X server end the program with one line on
// stderr and exit status 1. Called before SDL opens the display.
void EndOnLostDisplay();

}  // namespace host
