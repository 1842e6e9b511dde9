// Contexts, objects and the drawing state of the desktop API's calls.
#include "platform/gdi/Gdi.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiFont.h"

namespace gdi {

// The argument plays no part: each new context starts in the same state. It belongs to the caller
// until DeleteDC.
HDC CreateCompatibleDC(HDC) { return new DeviceContext(); }

// The context's destructor clears the record in the selected bitmap but does not delete it, so the
// bitmap can then be selected elsewhere or passed to DeleteObject.
BOOL DeleteDC(HDC hdc) {
  if (hdc == nullptr) return 0;
  delete hdc;
  return 1;
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  if (width < 0 || height < 0 || planes != 1) return nullptr;
  const bool monochrome = bitsPerPixel == 1;
  if (!monochrome && bitsPerPixel != 24 && bitsPerPixel != 32) return nullptr;
  auto* bitmap = new GdiBitmap(width, height, monochrome);
  if (bits == nullptr) return bitmap;
  // Initial bits come in the desktop API's layout: rows padded to 16 bits for
  // one bit per pixel (most significant bit first), packed BGR(A) otherwise.
  const auto* in = static_cast<const std::uint8_t*>(bits);
  std::uint32_t* out = bitmap->MutablePixels();
  if (monochrome) {
    // Rounds up to whole 16-bit words: a width of 17 takes (17 + 15) / 16 * 2 = 4 bytes a row.
    const int stride = (width + 15) / 16 * 2;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        // Pixel 10 lies in byte 1 and is shifted down by 7 - 2 = 5, since the leftmost pixel is
        // the highest bit.
        const bool white = (in[y * stride + x / 8] >> (7 - x % 8)) & 1;
        out[y * width + x] = white ? 0xFFFFFF : 0x000000;
      }
  } else {
    const int bytes = static_cast<int>(bitsPerPixel / 8);
    // At 24 bits a width of 3 is 9 bytes, padded to 10; rows at 32 bits are even already.
    const int stride = (width * bytes + 1) / 2 * 2;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const std::uint8_t* p = in + y * stride + x * bytes;
        out[y * width + x] = (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
      }
  }
  return bitmap;
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
  // The selected bitmap decides the format, so a colour bitmap has to be selected into a fresh
  // context before this can give a colour one.
  const bool monochrome = hdc != nullptr && hdc->Bitmap()->Monochrome();
  if (width < 0 || height < 0) return nullptr;
  return new GdiBitmap(width, height, monochrome);
}

BOOL DeleteObject(HGDIOBJ object) {
  // A context holds its bitmap by plain pointer, so deleting a selected one would leave that
  // pointer dangling. Select another bitmap or delete the context first.
  if (object == nullptr || object->SelectedInto() != nullptr) return 0;
  // Fonts are shared and the stock bitmap belongs to every context: deleting
  // them is accepted and does nothing, as for the system's stock objects.
  if (dynamic_cast<GdiFont*>(object) != nullptr) return 1;
  // The stock bitmap is never recorded as selected, so the first check lets it through; it is a
  // static object and must not reach the delete below.
  if (object == DeviceContext::StockBitmap()) return 1;
  delete object;
  return 1;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
  if (hdc == nullptr || object == nullptr) return nullptr;
  // A null result here can also mean that another context holds the bitmap; this context then
  // keeps the one it had.
  if (auto* bitmap = dynamic_cast<GdiBitmap*>(object)) return hdc->SelectBitmap(bitmap);
  if (auto* font = dynamic_cast<GdiFont*>(object)) return hdc->SelectFont(font);
  return nullptr;
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
  if (hdc == nullptr) return CLR_INVALID;
  const COLORREF previous = hdc->BkColor();
  hdc->SetBkColor(color);
  return previous;
}

COLORREF GetBkColor(HDC hdc) { return hdc != nullptr ? hdc->BkColor() : CLR_INVALID; }

COLORREF SetTextColor(HDC hdc, COLORREF color) {
  if (hdc == nullptr) return CLR_INVALID;
  const COLORREF previous = hdc->TextColor();
  hdc->SetTextColor(color);
  return previous;
}

COLORREF GetTextColor(HDC hdc) { return hdc != nullptr ? hdc->TextColor() : CLR_INVALID; }

int SetBkMode(HDC hdc, int mode) {
  if (hdc == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  const int previous = hdc->BkMode();
  hdc->SetBkMode(mode);
  return previous;
}

int GetBkMode(HDC hdc) { return hdc != nullptr ? hdc->BkMode() : 0; }

int SetMapMode(HDC hdc, int mode) {
  // The desktop API knows eight mapping modes; only MM_TEXT changes nothing
  // about the drawing, and it is the only one this program uses.
  if (hdc == nullptr || mode < 1 || mode > 8) return 0;
  // The mode is only stored and handed back; the origin arithmetic in DPtoLP does not consult it.
  const int previous = hdc->MapMode();
  hdc->SetMapMode(mode);
  return previous;
}

int GetMapMode(HDC hdc) { return hdc != nullptr ? hdc->MapMode() : 0; }

// Converts in place by taking off the viewport origin: with the origin at (10, 20), device point
// (15, 25) becomes (5, 5).
BOOL DPtoLP(HDC hdc, POINT* points, int count) {
  if (hdc == nullptr || points == nullptr || count < 0) return 0;
  const POINT origin = hdc->ViewportOrg();
  for (int i = 0; i < count; ++i) {
    points[i].x -= origin.x;
    points[i].y -= origin.y;
  }
  return 1;
}

BOOL SetViewportOrgEx(HDC hdc, int x, int y, POINT* previous) {
  if (hdc == nullptr) return 0;
  // Read before the new origin is stored, so a caller can pass the old one back later to restore
  // it.
  if (previous != nullptr) *previous = hdc->ViewportOrg();
  hdc->SetViewportOrg({x, y});
  return 1;
}

BOOL GetViewportOrgEx(HDC hdc, POINT* origin) {
  if (hdc == nullptr || origin == nullptr) return 0;
  *origin = hdc->ViewportOrg();
  return 1;
}

void SetClipRect(HDC hdc, const RECT* clip) {
  if (hdc != nullptr) hdc->SetClip(clip);
}

// Gives the limit cut to the bitmap, not the clip as set. Where no clip was set, passing the
// result back to SetClipRect sets one of the bitmap's size.
RECT GetClipRect(HDC hdc) { return hdc != nullptr ? hdc->ClipBox() : RECT{}; }

HBITMAP GetCurrentBitmap(HDC hdc) { return hdc != nullptr ? hdc->Bitmap() : nullptr; }

HFONT GetCurrentFont(HDC hdc) { return hdc != nullptr ? hdc->Font() : nullptr; }

}  // namespace gdi
