#pragma once
// The virtual-key code (host.h) of an SDL key: letters as the keyboard's
// layout names them, or by the key's place where the layout writes a letter
// of another script there (so that Ctrl+Q is found on a Cyrillic layout);
// digits by their place on the top row, as the platform the game was designed
// for numbers them on every layout; 0 for a key without a code.

struct SDL_Keysym;

namespace host {

int VirtualKey(const SDL_Keysym& keysym);

}  // namespace host
