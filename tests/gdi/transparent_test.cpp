// The skin's transparent glyph drawing runs its memory-context sequence over
// this layer; a copy of that sequence here proves the layer carries it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Color.h"
#include "platform/gdi/GdiBitmap.h"
#include "tests/gdi/surface.h"

using namespace gdi;

namespace {

// Draws a bitmap while leaving out one key colour, by way of two monochrome masks: object is white
// where the source has the key, back is the inverse. ANDing a copy of the target with object
// blackens the glyph's place, ANDing the source with back blackens the key, and ORing the two
// joins them before a single copy to the target. The source is altered on the way and restored
// from save. The tests below compare targets with expected pixels, under an origin and a clip, and
// try DrawMasked on a small strip.
void DrawTransparentBitmap(HDC dc, TBitmap& bitmap, int x, int y, TColor transparentColor) {
  HDC source = CreateCompatibleDC(dc);
  SelectObject(source, bitmap.Handle());
  POINT size{bitmap.Width(), bitmap.Height()};
  DPtoLP(source, &size, 1);
  HDC back = CreateCompatibleDC(dc);
  HDC object = CreateCompatibleDC(dc);
  HDC memory = CreateCompatibleDC(dc);
  HDC save = CreateCompatibleDC(dc);
  HBITMAP backMask = CreateBitmap(size.x, size.y, 1, 1, nullptr);
  HBITMAP objectMask = CreateBitmap(size.x, size.y, 1, 1, nullptr);
  // Made compatible with dc and not with the new memory contexts, whose stock bitmap is monochrome
  // and would make these monochrome too.
  HBITMAP memoryBitmap = CreateCompatibleBitmap(dc, size.x, size.y);
  HBITMAP saveBitmap = CreateCompatibleBitmap(dc, size.x, size.y);
  HGDIOBJ oldBack = SelectObject(back, backMask);
  HGDIOBJ oldObject = SelectObject(object, objectMask);
  HGDIOBJ oldMemory = SelectObject(memory, memoryBitmap);
  HGDIOBJ oldSave = SelectObject(save, saveBitmap);
  SetMapMode(source, GetMapMode(dc));
  // Must come before the AND into source further down, which destroys the key-coloured pixels.
  BitBlt(save, 0, 0, size.x, size.y, source, 0, 0, SRCCOPY);
  const COLORREF oldColor = SetBkColor(source, transparentColor | 0x02000000);
  BitBlt(object, 0, 0, size.x, size.y, source, 0, 0, SRCCOPY);
  // Has to be put back before source becomes a destination: white mask pixels then turn into this
  // colour, and with the key still set the glyph would be ANDed with the key and not with white.
  SetBkColor(source, oldColor);
  BitBlt(back, 0, 0, size.x, size.y, object, 0, 0, NOTSRCCOPY);
  BitBlt(memory, 0, 0, size.x, size.y, dc, x, y, SRCCOPY);
  // The mask is converted with the colours of memory, a new context with black text on white, so
  // whatever colours dc carries play no part.
  BitBlt(memory, 0, 0, size.x, size.y, object, 0, 0, SRCAND);
  BitBlt(source, 0, 0, size.x, size.y, back, 0, 0, SRCAND);
  // One side is black at each pixel. Where the source had the key, target 0x123456 | 0 stays
  // 0x123456; on a stroke, 0 | 0x474747 gives the stroke.
  BitBlt(memory, 0, 0, size.x, size.y, source, 0, 0, SRCPAINT);
  BitBlt(dc, x, y, size.x, size.y, memory, 0, 0, SRCCOPY);
  BitBlt(source, 0, 0, size.x, size.y, save, 0, 0, SRCCOPY);
  // Selecting the old bitmap returns the mask and releases it in one step; while still selected it
  // could not be deleted.
  EXPECT_EQ(DeleteObject(SelectObject(back, oldBack)), 1);
  EXPECT_EQ(DeleteObject(SelectObject(object, oldObject)), 1);
  EXPECT_EQ(DeleteObject(SelectObject(memory, oldMemory)), 1);
  EXPECT_EQ(DeleteObject(SelectObject(save, oldSave)), 1);
  for (HDC c : {memory, back, object, save, source}) EXPECT_EQ(DeleteDC(c), 1);
}

constexpr std::uint32_t kKey = 0xFCD54C;  // RGB 252, 213, 76

// A 50 x 22 word glyph: dark grey strokes with soft edges on the key colour,
// and edge pixels one step away from the key, which must not count as key.
void PaintGlyph(TBitmap& glyph) {
  glyph.SetHeight(22);
  glyph.SetWidth(50);
  TCanvas& c = glyph.Canvas();
  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 50; ++x) c.SetPixel(x, y, PixelToColor(kKey));
  for (int x = 5; x < 45; ++x) {
    c.SetPixel(x, 10, RGBColor(71, 71, 71));
    c.SetPixel(x, 9, RGBColor(161, 142, 73));  // anti-aliased edge
    c.SetPixel(x, 11, x % 2 ? RGBColor(252, 213, 75) : RGBColor(253, 213, 76));
  }
  // Two opposite corners mark the extent of the glyph. Black is a useful case, as it equals what a
  // masked-out pixel becomes, yet it must still be drawn.
  c.SetPixel(0, 0, clBlack);
  c.SetPixel(49, 21, clWhite);
}

// Cannot equal the key, whose low byte is 0x4C and not 0x40. On an 80 x 40 target the products
// reach 237 and 195, so each stays within its byte.
std::uint32_t Background(int x, int y) { return static_cast<std::uint32_t>((x * 3) << 16 | (y * 5) << 8 | 0x40); }

TEST(TransparentGlyph, DrawsEveryPixelButTheKeyColourAndRestoresTheSource) {
  TBitmap glyph;
  PaintGlyph(glyph);
  std::vector<std::uint32_t> original(glyph.Handle()->Pixels(), glyph.Handle()->Pixels() + 50 * 22);

  // The temporary copy the button draws from, made through its canvas.
  TBitmap temp;
  temp.SetHeight(22);
  temp.SetWidth(50);
  temp.Canvas().CopyRect(Rect(0, 0, 50, 22), glyph.Canvas(), Rect(0, 0, 50, 22));

  // The target is a control's view of a surface: its own origin and clip, and
  // colours that the sequence must not depend on.
  Surface target(80, 40, false);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x) target.Set(x, y, Background(x, y));
  SetViewportOrgEx(target.dc, 10, 6, nullptr);
  // The glyph lands at device 13, 8 to 63, 30, wholly inside this clip, so no pixel of it is cut
  // here.
  const RECT clip{10, 6, 70, 34};
  SetClipRect(target.dc, &clip);
  SetTextColor(target.dc, RGBColor(255, 0, 0));
  SetBkColor(target.dc, RGBColor(0, 0, 255));
  SetBkMode(target.dc, TRANSPARENT);

  const int X = 3, Y = 2;
  DrawTransparentBitmap(target.dc, temp, X, Y, glyph.TransparentColor());

  int drawn = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x) {
      // Takes the viewport origin and the drawing offset back off to find the glyph pixel;
      // positions outside the glyph count as key and so expect the background.
      const int gx = x - 10 - X, gy = y - 6 - Y;
      const bool inGlyph = gx >= 0 && gx < 50 && gy >= 0 && gy < 22;
      const std::uint32_t g = inGlyph ? original[gy * 50 + gx] : kKey;
      const std::uint32_t want = g == kKey ? Background(x, y) : g;
      ASSERT_EQ(target.At(x, y), want) << "at " << x << ", " << y;
      drawn += g != kKey;
    }
  // Three stroke rows of 40 pixels and the two corners, 122 in all, which shows that the near-key
  // pixels were counted as drawn.
  EXPECT_EQ(drawn, 3 * 40 + 2);

  const std::uint32_t* after = temp.Handle()->Pixels();
  EXPECT_EQ(std::vector<std::uint32_t>(after, after + 50 * 22), original) << "the source is restored";
  EXPECT_EQ(temp.Canvas().Pixel(0, 0), clBlack) << "the canvas takes its bitmap back";
}

TEST(TransparentGlyph, ClippedByTheTargetClip) {
  TBitmap glyph;
  PaintGlyph(glyph);
  Surface target(60, 30, false, 0x123456);
  const RECT clip{0, 0, 20, 30};
  SetClipRect(target.dc, &clip);
  DrawTransparentBitmap(target.dc, glyph, 0, 0, glyph.TransparentColor());
  // Both points lie on the stroke in row 10, columns 5 to 44, but column 30 is past the clip's
  // right edge at 20.
  EXPECT_EQ(target.At(10, 10), 0x474747u);
  EXPECT_EQ(target.At(30, 10), 0x123456u);
}

TEST(DrawMasked, LeavesOutExactlyTheKeyFromAnOffsetFrame) {
  // A strip of two 3 x 1 frames; the second frame drawn at (1, 0).
  Surface strip(6, 1, false, kKey);
  strip.Set(3, 0, 0x010101);
  strip.Set(5, 0, kKey ^ 0x000001);
  Surface target(5, 1, false, 0xAAAAAA);
  // Strip columns 3 to 5 go to target columns 1 to 3. Column 4 of the strip holds the key, so
  // target column 2 keeps its own colour.
  DrawMasked(target.dc, 1, 0, 3, 1, strip.dc, 3, 0, PixelToColor(kKey) | 0x02000000);
  EXPECT_EQ(target.At(0, 0), 0xAAAAAAu);
  EXPECT_EQ(target.At(1, 0), 0x010101u);
  EXPECT_EQ(target.At(2, 0), 0xAAAAAAu);
  EXPECT_EQ(target.At(3, 0), kKey ^ 0x000001);
  EXPECT_EQ(target.At(4, 0), 0xAAAAAAu);
}

}  // namespace
