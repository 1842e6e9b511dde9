#pragma once
// Device contexts, bitmaps and block transfers, with the names and the
// semantics of the desktop API the game was designed against. The skin's
// glyph drawing runs its memory-context sequence over these calls unchanged.
//
// Pixels of colour bitmaps are 0x00RRGGBB; colour arguments (COLORREF) are
// 0x00BBGGRR, and the palette-relative flag 0x02000000 is ignored.

#include <cstdint>

namespace gdi {

using COLORREF = std::uint32_t;
using DWORD = std::uint32_t;
using UINT = unsigned;
using BOOL = int;

struct RECT {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const RECT&, const RECT&) = default;
};

struct POINT {
  int x = 0;
  int y = 0;
  friend bool operator==(const POINT&, const POINT&) = default;
};

struct SIZE {
  int cx = 0;
  int cy = 0;
};

class GdiObject;
class GdiBitmap;
class GdiFont;
class DeviceContext;
using HGDIOBJ = GdiObject*;
using HBITMAP = GdiBitmap*;
using HFONT = GdiFont*;
using HDC = DeviceContext*;

// Raster operations.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCPAINT = 0x00EE0086;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Mapping modes; only MM_TEXT (one logical unit is one pixel) is drawn.
constexpr int MM_TEXT = 1;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// A memory context compatible with `hdc` (or with the screen for nullptr).
// Like the original, it starts with a 1 x 1 monochrome bitmap selected,
// black text, white background, opaque mode, MM_TEXT, origin (0, 0), no clip.
HDC CreateCompatibleDC(HDC hdc);
BOOL DeleteDC(HDC hdc);

// planes 1 and bitsPerPixel 1 give a monochrome bitmap; 24 or 32 a colour one.
// `bits` may be nullptr (the bitmap starts black); otherwise rows top-down,
// each padded to 16 bits: one bit per pixel (most significant first, 1 white)
// or packed blue, green, red (and a fourth byte at 32 bits).
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// A bitmap of the format of the bitmap selected into `hdc`: monochrome for a
// fresh memory context, colour for a context of a colour surface or nullptr.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
// Deletes a bitmap or font; fails (returns 0) for an object selected into a context.
BOOL DeleteObject(HGDIOBJ object);

// Selects a bitmap or a font; returns the previous object of that kind.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);

COLORREF SetBkColor(HDC hdc, COLORREF color);  // returns the previous one
COLORREF GetBkColor(HDC hdc);
COLORREF SetTextColor(HDC hdc, COLORREF color);  // returns the previous one
COLORREF GetTextColor(HDC hdc);
int SetBkMode(HDC hdc, int mode);  // returns the previous one
int GetBkMode(HDC hdc);
int SetMapMode(HDC hdc, int mode);  // returns the previous one
int GetMapMode(HDC hdc);
BOOL DPtoLP(HDC hdc, POINT* points, int count);

// The viewport origin: logical (0, 0) lands on device `(x, y)`.
BOOL SetViewportOrgEx(HDC hdc, int x, int y, POINT* previous);
BOOL GetViewportOrgEx(HDC hdc, POINT* origin);
// Limits drawing to `clip` (device coordinates); nullptr removes the limit.
void SetClipRect(HDC hdc, const RECT* clip);
RECT GetClipRect(HDC hdc);  // the effective limit, within the bitmap

// Copies `width` x `height` from (sx, sy) of `src` to (x, y) of `dst`. Parts
// outside either bitmap or outside the destination's clip are left out.
// Colour to monochrome: pixels equal to the source's background colour become
// white (1), all others black (0). Monochrome to colour: black becomes the
// destination's text colour, white its background colour.
BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int sx, int sy, DWORD rop);

// Draws `width` x `height` of `src` from (sx, sy) at (x, y) of `dst`, leaving
// out every source pixel of exactly `key` (flag bits ignored): the masked
// draw of an image list.
BOOL DrawMasked(HDC dst, int x, int y, int width, int height, HDC src, int sx, int sy, COLORREF key);

// Fills a rectangle (logical coordinates, right and bottom outside) with one colour.
BOOL FillSolidRect(HDC hdc, const RECT& rect, COLORREF color);

COLORREF GetPixel(HDC hdc, int x, int y);  // CLR_INVALID outside the bitmap or clip
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);

// The bitmap selected into `hdc` (never nullptr).
HBITMAP GetCurrentBitmap(HDC hdc);
HFONT GetCurrentFont(HDC hdc);

// Text output with the selected font and text colour, the top of the line at
// y; in opaque mode the background colour fills the line's cell box first.
// `count` is in bytes, -1 for the whole string.
constexpr UINT ETO_CLIPPED = 0x0004;  // clip to the rectangle given (logical)

struct TEXTMETRIC {
  int tmHeight = 0;  // one line: ascent + descent
  int tmAscent = 0;
  int tmDescent = 0;
  int tmAveCharWidth = 0;
};

BOOL TextOut(HDC hdc, int x, int y, const char* text, int count);
BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rect, const char* text, int count);
BOOL GetTextExtentPoint32(HDC hdc, const char* text, int count, SIZE* size);
BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics);

}  // namespace gdi
