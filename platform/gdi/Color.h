#pragma once
// TColor: 0x00BBGGRR, or a system colour 0x80000000 | index resolved through
// one fixed table.

#include <cstdint>

#include "platform/gdi/Gdi.h"

using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clNone = 0x1FFFFFFF;

constexpr TColor clWindowText = 0x80000008;
constexpr TColor clBtnFace = 0x8000000F;
constexpr TColor clBtnShadow = 0x80000010;
constexpr TColor clBtnText = 0x80000012;
constexpr TColor clBtnHighlight = 0x80000014;

// The flag that marks a colour as palette-relative; drawing ignores it.
constexpr TColor kPaletteRelative = 0x02000000;

// Resolves a system colour; any other value is returned as it is.
gdi::COLORREF ColorToRGB(TColor color);

constexpr TColor RGBColor(int r, int g, int b) {
  return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}

// Between the colour layout (0x00BBGGRR) and the pixel layout (0x00RRGGBB),
// flag bits dropped.
constexpr std::uint32_t ColorToPixel(gdi::COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }
constexpr gdi::COLORREF PixelToColor(std::uint32_t p) { return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF); }
