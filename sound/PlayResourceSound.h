#pragma once

// Starts the sound resource `Name` of the program: with `Wait` the call returns
// once the sound has been heard to its end, otherwise at once while it plays
// on. The newest sound replaces the one playing. Callers ask only while sound
// is switched on.
void PlayResourceSound(const char* Name, bool Wait);
