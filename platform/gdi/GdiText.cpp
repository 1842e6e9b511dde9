// Text output and measurement on a device context.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/PixelOps.h"

namespace gdi {

namespace {

// A negative count means the text ends at its NUL; otherwise exactly `count` bytes are taken
// without looking for one. Null text counts as empty.
std::string_view Text(const char* text, int count) {
  if (text == nullptr) return {};
  return count < 0 ? std::string_view(text) : std::string_view(text, static_cast<std::size_t>(count));
}

RECT Intersect(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  // Rectangles that do not meet give an empty one, not an inverted one: 0..10 and 20..30 yield
  // left 20 and right 10, which is raised to 20.
  r.right = std::max(r.right, r.left);
  r.bottom = std::max(r.bottom, r.top);
  return r;
}

void Fill(GdiBitmap& target, const RECT& r, std::uint32_t value) {
  // Leaves before MutablePixels, so that an empty fill neither unshares nor expands the bitmap.
  if (r.left >= r.right || r.top >= r.bottom) return;
  std::uint32_t* out = target.MutablePixels();
  for (int y = r.top; y < r.bottom; ++y) {
    std::uint32_t* row = out + static_cast<std::ptrdiff_t>(y) * target.Width();
    std::fill(row + r.left, row + r.right, value);
  }
}

// Lays the coverage over the target in `color`, its top-left corner at `at`.
void Ink(GdiBitmap& target, const GlyphCoverage& glyph, POINT at, const RECT& box, COLORREF color) {
  // The loops below do no further bounds checks, so `box` must already lie inside the target.
  const RECT r = Intersect(box, {at.x, at.y, at.x + glyph.width, at.y + glyph.height});
  if (r.left >= r.right || r.top >= r.bottom) return;
  const bool mono = target.Monochrome();
  const std::uint32_t ink = ColorToPixel(color);
  std::uint32_t* out = target.MutablePixels();
  for (int y = r.top; y < r.bottom; ++y) {
    std::uint32_t* row = out + static_cast<std::ptrdiff_t>(y) * target.Width();
    // Skips the coverage rows cut off above: with at.y = -3 and r.top = 0, drawing starts at
    // coverage row 3.
    const std::uint8_t* cover = &glyph.alpha[static_cast<std::size_t>(y - at.y) * glyph.width];
    for (int x = r.left; x < r.right; ++x) {
      const unsigned a = cover[x - at.x];
      if (a == 0) continue;
      const std::uint32_t p = Blend(row[x], ink, a);
      // A monochrome target may hold only black and white, so the blended grey is snapped to the
      // nearer one. Black ink on white at coverage 128 blends to 127 per channel and turns black;
      // at 127 it blends to 128 and stays white.
      row[x] = mono ? StoredPixel(true, PixelToColor(p)) : p;
    }
  }
}

}  // namespace

BOOL TextOut(HDC hdc, int x, int y, const char* text, int count) {
  return ExtTextOut(hdc, x, y, 0, nullptr, text, count);
}

BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rect, const char* text, int count) {
  if (hdc == nullptr) return 0;
  const std::string_view line = Text(text, count);
  GdiFont& font = *hdc->Font();
  const SIZE size = font.Measure(line);
  const POINT at = hdc->ToDevice(x, y);
  RECT box = hdc->ClipBox();
  // Without ETO_CLIPPED the rectangle is ignored; with it, it can only narrow the clip box, never
  // widen it.
  if ((options & ETO_CLIPPED) != 0 && rect != nullptr) {
    const POINT a = hdc->ToDevice(rect->left, rect->top);
    const POINT b = hdc->ToDevice(rect->right, rect->bottom);
    box = Intersect(box, {a.x, a.y, b.x, b.y});
  }
  GdiBitmap& target = *hdc->Bitmap();
  // Opaque text paints its background behind the line's cell box only.
  if (hdc->BkMode() == OPAQUE)
    Fill(target, Intersect(box, {at.x, at.y, at.x + size.cx, at.y + size.cy}),
         StoredPixel(target.Monochrome(), hdc->BkColor()));
  // Ink blends with what is already there, so it has to follow the background fill. Text that
  // cannot be rendered, empty text included, still counts as success.
  GlyphCoverage glyph;
  if (font.Render(line, glyph)) Ink(target, glyph, at, box, hdc->TextColor());
  return 1;
}

BOOL GetTextExtentPoint32(HDC hdc, const char* text, int count, SIZE* size) {
  if (hdc == nullptr || size == nullptr) return 0;
  *size = hdc->Font()->Measure(Text(text, count));
  return 1;
}

// Succeeds even when no face could be opened; the four fields are then 0.
BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics) {
  if (hdc == nullptr || metrics == nullptr) return 0;
  GdiFont& font = *hdc->Font();
  metrics->tmHeight = font.LineHeight();
  metrics->tmAscent = font.Ascent();
  metrics->tmDescent = font.Descent();
  metrics->tmAveCharWidth = font.AverageCharWidth();
  return 1;
}

}  // namespace gdi
