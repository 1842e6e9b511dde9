// Fonts, text output and text drawn into a rectangle.
#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/Color.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"
#include "platform/win/Text.h"

namespace {

// Checks fonts and text output by drawing into small white pictures and looking at the pixels.
// Button holds such a picture with a clear brush, so whatever is not white comes from the text;
// Ink reduces it to a bounding box and Pixels to a string. Several tests draw one picture with the
// call under test and another with simpler calls and expect the two to match, so no glyph shapes
// need to be written down here.
constexpr unsigned kCaption = DT_CENTER | DT_EXPANDTABS;

// An 89 x 30 white picture, the size of the Options window's OK button.
struct Button {
  Button() {
    bitmap.SetWidth(89);
    bitmap.SetHeight(30);
    canvas().Brush().SetColor(clWhite);
    canvas().FillRect(Rect(0, 0, 89, 30));
    // Only after the fill, which needs the solid brush; from here on text leaves its background
    // alone.
    canvas().Brush().SetStyle(bsClear);
  }
  TCanvas& canvas() { return bitmap.Canvas(); }
  int Draw(const char* text, TRect r, unsigned format = kCaption) {
    return DrawText(canvas().Handle(), text, -1, &r, format);
  }
  TColor At(int x, int y) { return canvas().Pixel(x, y); }
  // The smallest rectangle holding every pixel that is not white.
  TRect Ink() {
    // Starts inside out, so the first inked pixel sets all four sides. A blank picture returns it
    // unchanged. Right and bottom are exclusive, hence the + 1.
    TRect r{89, 30, 0, 0};
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 89; ++x)
        if (At(x, y) != clWhite)
          r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1), std::max(r.bottom, y + 1)};
    return r;
  }
  std::string Pixels() {
    std::string out;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 89; ++x) out += std::to_string(At(x, y)) + ",";
    return out;
  }
  TBitmap bitmap;
};

bool Inside(const TRect& inner, const TRect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

TEST(Font, DialogFontGivesAThirteenPixelLine) {
  TFont font;
  EXPECT_EQ(font.Name(), "MS Sans Serif");
  // The point size at 96 dots per inch, negated: 8 * 96 / 72 rounds to 11, and size 16 below gives
  // 21.
  EXPECT_EQ(font.Height(), -11);
  EXPECT_EQ(font.Size(), 8);
  EXPECT_EQ(font.Color(), clWindowText);
  TBitmap b;
  EXPECT_EQ(b.Canvas().TextHeight("W"), 13);
  b.Canvas().Font().SetStyle(fsBold);
  EXPECT_EQ(b.Canvas().TextHeight("W"), 13);
  b.Canvas().Font().SetSize(16);
  EXPECT_EQ(b.Canvas().Font().Height(), -21);
  EXPECT_GT(b.Canvas().TextHeight("W"), 20);
}

TEST(Font, SameAttributesShareOneFontAndUnchangedWritesAreNoChange) {
  TFont a, b;
  int changes = 0;
  b.OnChange = [&] { ++changes; };
  // A new font already has this name and size, so neither these writes nor assigning an equal font
  // may fire OnChange.
  b.SetName("MS Sans Serif");
  b.SetSize(8);
  b.Assign(a);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(a.Handle(), b.Handle());
  b.SetStyle(fsBold);
  EXPECT_EQ(changes, 1);
  EXPECT_NE(a.Handle(), b.Handle());
  b.SetColor(clRed);
  EXPECT_EQ(b.Handle(), gdi::GdiFont::Get("MS Sans Serif", -11, fsBold)) << "colour is no part of the font";
}

TEST(DrawText, CaptionOfTheOkButtonSitsCentredAtTheTopOfItsRectangle) {
  struct Case {
    const char* name;
    TRect rect;
  };
  // The pressed rectangle is only 12 high, yet the returned height stays 13: it measures the line,
  // not the part that shows.
  for (const Case& c : {Case{"normal", {0, 8, 89, 21}}, Case{"pressed", {2, 9, 89, 21}}}) {
    SCOPED_TRACE(c.name);
    Button drawn;
    EXPECT_EQ(drawn.Draw("OK", c.rect), 13);
    EXPECT_TRUE(Inside(drawn.Ink(), c.rect));

    // The same line put at the top of the rectangle, centred in it, clipped to it.
    Button expected;
    const int width = expected.canvas().TextWidth("OK");
    const int left = c.rect.left + (c.rect.right - c.rect.left - width) / 2;
    gdi::ExtTextOut(expected.canvas().Handle(), left, c.rect.top, gdi::ETO_CLIPPED, &c.rect, "OK", 2);
    EXPECT_EQ(drawn.Pixels(), expected.Pixels());
  }
  Button normal, pressed;
  normal.Draw("OK", {0, 8, 89, 21});
  pressed.Draw("OK", {2, 9, 89, 21});
  const TRect a = normal.Ink(), b = pressed.Ink();
  // The left edge moves by 2 but the centred text by 1: 2 + (87 - width) / 2 is one more than (89
  // - width) / 2.
  EXPECT_EQ(b, (TRect{a.left + 1, a.top + 1, a.right + 1, a.bottom + 1}))
      << "pressed moves the caption one pixel right and down";
}

TEST(DrawText, ASecondLineIsCutByTheRectangle) {
  Button one, two;
  one.Draw("OK", {0, 8, 89, 21});
  // The rectangle is one 13-pixel line high, so the second line would start at its bottom edge, y
  // = 21, and is clipped away.
  two.Draw("OK\nCancel", {0, 8, 89, 21});
  EXPECT_EQ(one.Pixels(), two.Pixels());

  Button tall;
  // The carriage return and line feed count as one break: two lines of 13.
  EXPECT_EQ(tall.Draw("OK\r\nCancel", {0, 0, 89, 30}), 26);
  EXPECT_GE(tall.Ink().bottom, 14) << "with room, the second line shows below the first";
}

TEST(DrawText, TabsExpandToEightAverageCharacters) {
  Button drawn, expected;
  drawn.Draw("A\tB", {0, 0, 89, 13}, DT_EXPANDTABS);
  gdi::TEXTMETRIC tm;
  gdi::GetTextMetrics(expected.canvas().Handle(), &tm);
  // With a width of 0 the expected B would be drawn on top of the A.
  ASSERT_GT(tm.tmAveCharWidth, 0);
  expected.canvas().TextOut(0, 0, "A");
  expected.canvas().TextOut(8 * tm.tmAveCharWidth, 0, "B");
  EXPECT_EQ(drawn.Pixels(), expected.Pixels());
}

TEST(Text, OpaqueBackgroundFillsTheCellBoxOnly) {
  struct Case {
    const char* name;
    TBrushStyle style;
    int faceInCell;  // how the cell's non-ink pixels look
  };
  for (const Case& c : {Case{"opaque", bsSolid, 1}, Case{"transparent", bsClear, 0}}) {
    SCOPED_TRACE(c.name);
    Button b;
    b.canvas().Brush().SetColor(clBtnFace);
    b.canvas().Brush().SetStyle(c.style);
    b.canvas().Font().SetColor(clBtnText);
    b.Draw("OK", {0, 8, 89, 21});
    const int width = b.canvas().TextWidth("OK");
    // The box the text occupies: centred across the 89 pixels and one line high from the top of
    // the rectangle.
    const TRect cell{(89 - width) / 2, 8, (89 - width) / 2 + width, 21};
    const TColor face = ColorToRGB(clBtnFace);
    int faces = 0, ink = 0, cellPixels = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 89; ++x) {
        const bool inCell = x >= cell.left && x < cell.right && y >= cell.top && y < cell.bottom;
        const TColor p = b.At(x, y);
        if (!inCell) {
          ASSERT_EQ(p, clWhite) << x << ", " << y;
          continue;
        }
        ++cellPixels;
        faces += p == face;
        // The lowest byte is red. The face colour has 212 there, so a background pixel is never
        // taken for ink.
        ink += (p & 0xFF) < 64;  // dark: ink in clBtnText
      }
    EXPECT_GT(ink, 0);
    if (c.faceInCell) {
      // Ink and its blended edges take up the rest of the cell, so only a majority can be asked
      // for.
      EXPECT_GT(faces, cellPixels / 2);
    } else {
      EXPECT_EQ(faces, 0);
    }
  }
}

TEST(Text, InkIsTheTextColourBlendedOntoTheTarget) {
  Button b;
  b.canvas().Font().SetColor(clRed);
  b.canvas().TextOut(10, 5, "OK");
  int strong = 0, partial = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 89; ++x) {
      const TColor p = b.At(x, y);
      if (p == clWhite) continue;
      // Red and white both have full red, so blending changes only green and blue, and those
      // equally. Near 0 they mean solid ink, higher values a soft edge.
      ASSERT_EQ(p & 0xFF, 0xFFu) << "red stays full";
      ASSERT_EQ((p >> 8) & 0xFF, (p >> 16) & 0xFF) << "only the blend of red and white";
      ((p >> 8 & 0xFF) <= 2 ? strong : partial)++;
    }
  EXPECT_GT(strong, 0) << "stems in the text colour";
  EXPECT_GT(partial, 0) << "anti-aliased edges";
}

TEST(Text, FollowsTheViewportOriginAndTheClip) {
  Button moved, plain;
  gdi::HDC dc = moved.canvas().Handle();
  gdi::SetViewportOrgEx(dc, 5, 3, nullptr);
  moved.canvas().TextOut(0, 0, "OK");
  // The origin belongs to the context and would shift later drawing too, so it is put back before
  // the pixels are compared.
  gdi::SetViewportOrgEx(dc, 0, 0, nullptr);
  plain.canvas().TextOut(5, 3, "OK");
  EXPECT_EQ(moved.Pixels(), plain.Pixels());

  Button clipped;
  const gdi::RECT clip{0, 0, 14, 30};
  gdi::SetClipRect(clipped.canvas().Handle(), &clip);
  clipped.canvas().TextOut(5, 3, "OK");
  gdi::SetClipRect(clipped.canvas().Handle(), nullptr);
  // The text starts at (5, 3) and is 13 high, hence 16; the right side is the clip's edge.
  EXPECT_TRUE(Inside(clipped.Ink(), {5, 3, 14, 16}));
  // Shows that the clip really cut something: unclipped, the same text reaches further right.
  EXPECT_LT(clipped.Ink().right, plain.Ink().right);
}

}  // namespace
