#include "platform/gdi/Color.h"

#include <array>

namespace {

// The classic grey desktop scheme, by system colour index; the program's look
// was designed on it.
constexpr std::array<TColor, 31> kSystemColors = {
    RGBColor(212, 208, 200),  //  0 scroll bar
    RGBColor(58, 110, 165),   //  1 desktop
    RGBColor(10, 36, 106),    //  2 active caption
    RGBColor(128, 128, 128),  //  3 inactive caption
    RGBColor(212, 208, 200),  //  4 menu
    RGBColor(255, 255, 255),  //  5 window
    RGBColor(0, 0, 0),        //  6 window frame
    RGBColor(0, 0, 0),        //  7 menu text
    RGBColor(0, 0, 0),        //  8 window text
    RGBColor(255, 255, 255),  //  9 caption text
    RGBColor(212, 208, 200),  // 10 active border
    RGBColor(212, 208, 200),  // 11 inactive border
    RGBColor(128, 128, 128),  // 12 application workspace
    RGBColor(10, 36, 106),    // 13 highlight
    RGBColor(255, 255, 255),  // 14 highlight text
    RGBColor(212, 208, 200),  // 15 button face
    RGBColor(128, 128, 128),  // 16 button shadow
    RGBColor(128, 128, 128),  // 17 grey text
    RGBColor(0, 0, 0),        // 18 button text
    RGBColor(212, 208, 200),  // 19 inactive caption text
    RGBColor(255, 255, 255),  // 20 button highlight
    RGBColor(64, 64, 64),     // 21 3-D dark shadow
    RGBColor(212, 208, 200),  // 22 3-D light
    RGBColor(0, 0, 0),        // 23 tooltip text
    RGBColor(255, 255, 225),  // 24 tooltip background
    RGBColor(181, 181, 181),  // 25 (unused slot)
    RGBColor(0, 0, 128),      // 26 hot-tracked item
    RGBColor(166, 202, 240),  // 27 active caption gradient
    RGBColor(192, 192, 192),  // 28 inactive caption gradient
    RGBColor(10, 36, 106),    // 29 menu highlight
    RGBColor(212, 208, 200),  // 30 menu bar
};

}  // namespace

gdi::COLORREF ColorToRGB(TColor color) {
  if ((color & 0x80000000u) == 0) return color;
  const TColor index = color & 0xFFu;
  // An unknown index resolves to black, as the system's colour lookup does.
  return index < kSystemColors.size() ? kSystemColors[index] : clBlack;
}
