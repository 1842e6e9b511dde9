#pragma once
// The scale S of a high-density screen: how many physical pixels the desktop
// gives each of the program's pixels, a whole number so that every pixel
// stays a sharp block. The desktop says it through GDK_SCALE or, on X11,
// through the X resources' Xft.dpi, 96 dots per inch to a step.

#include "platform/host/host.h"

namespace host {

// The scale the settings ask for: GDK_SCALE where it is a whole number of 1
// or more, else Xft.dpi of `resources` (the X resource database's text, or
// null) divided by 96 and rounded down, else 1.
int ScaleFromSettings(const char* gdkScale, const char* resources);

// `scale`, lowered until a window of `width` x `height` program pixels fits
// `desktop` (physical pixels); at least 1.
int FittingScale(int scale, int width, int height, Rect desktop);

}  // namespace host
