/*
 * Tries its rules from the most to the least specific: Latin letter, place of a non-Latin letter,
 * place of a digit, then a table of named keys.
 */
#include "platform/host/sdl/SdlKeys.h"

#include <SDL.h>

#include "platform/host/host.h"

namespace host {

namespace {

int NamedKey(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_BACKSPACE: return kVkBack;
    case SDLK_TAB: return kVkTab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return kVkReturn;
    case SDLK_ESCAPE: return kVkEscape;
    case SDLK_SPACE: return kVkSpace;
    case SDLK_LEFT: return kVkLeft;
    case SDLK_UP: return kVkUp;
    case SDLK_RIGHT: return kVkRight;
    case SDLK_DOWN: return kVkDown;
    case SDLK_F1: return kVkF1;
  }
  return 0;
}

}  // namespace

int VirtualKey(const SDL_Keysym& keysym) {
  if (keysym.sym >= SDLK_a && keysym.sym <= SDLK_z) return 'A' + (keysym.sym - SDLK_a);
  const SDL_Scancode place = keysym.scancode;
  // Arrows and function keys carry the scancode bit, so they pass as no letter; Cyrillic 0x439 on
  // the Q key gives 'Q'.
  const bool nonLatin = keysym.sym >= 0x80 && !(keysym.sym & SDLK_SCANCODE_MASK);
  if (nonLatin && place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) return 'A' + (place - SDL_SCANCODE_A);
  if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9) return '1' + (place - SDL_SCANCODE_1);
  // SDL numbers 0 after 9, outside the run above.
  if (place == SDL_SCANCODE_0) return '0';
  return NamedKey(keysym.sym);
}

}  // namespace host
