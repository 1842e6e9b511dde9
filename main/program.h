#pragma once

// The program as its entry runs it, on whichever host is set: the application
// object, the main window (whose creation starts the game), the side windows,
// then the message loop until the main window closes. Returns the exit status.
int RunProgram();
