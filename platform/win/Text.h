#pragma once
// Text output as the desktop API names it.

#include "platform/gdi/Gdi.h"

constexpr unsigned DT_CENTER = 0x01;
constexpr unsigned DT_EXPANDTABS = 0x40;

// Draws `text` (`count` bytes, -1 for all) into `rect` with the context's font
// and text colour, behind it the background colour when the mode is opaque.
// Lines are top-aligned at rect->top, centred between left and right with
// DT_CENTER (else left-aligned), tabs expanded to 8 average characters with
// DT_EXPANDTABS, never wrapped; a line break starts a new line; everything is
// clipped to `rect`. Returns the height of the text drawn.
int DrawText(gdi::HDC hdc, const char* text, int count, gdi::RECT* rect, unsigned format);
