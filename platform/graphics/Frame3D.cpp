/*
 * Draws the frame ring by ring with one-pixel fills, moving the caller's rect inwards after each
 * ring; a width of zero or less leaves it unchanged.
 */
#include "platform/graphics/Frame3D.h"

void Frame3D(TCanvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, int width) {
  gdi::HDC dc = canvas.Handle();
  const gdi::COLORREF top = ColorToRGB(topColor);
  const gdi::COLORREF bottom = ColorToRGB(bottomColor);
  for (int ring = 0; ring < width; ++ring) {
    const TRect& r = rect;
    gdi::FillSolidRect(dc, {r.left, r.top, r.right - 1, r.top + 1}, top);
    gdi::FillSolidRect(dc, {r.left, r.top, r.left + 1, r.bottom - 1}, top);
    gdi::FillSolidRect(dc, {r.right - 1, r.top, r.right, r.bottom}, bottom);
    gdi::FillSolidRect(dc, {r.left, r.bottom - 1, r.right, r.bottom}, bottom);
    // The next ring starts from the smaller rect: 0,0,10,10 becomes 1,1,9,9.
    rect = {rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
  }
}
