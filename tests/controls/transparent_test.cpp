// The button's transparent drawing judged by what it draws: over a patterned
// target, every pixel of the bitmap except those of the transparent colour
// lands 1:1 at (X, Y), the target shows through the rest, nothing outside the
// bitmap's rectangle or the target's clip changes, and the bitmap comes back
// as it was.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "controls/OutlookB.h"
#include "tests/controls/fixture.h"

namespace {

constexpr int kTargetW = 40, kTargetH = 30;
constexpr int kGlyphW = 9, kGlyphH = 7;

// The key, colours one step off it in each channel (drawn like any other),
// black and white; the bottom-left pixel is the key, as in the skin's glyphs.
TColor GlyphPixel(int x, int y) {
  constexpr TColor kColours[] = {kKey,    RGBColor(253, 213, 76), RGBColor(252, 212, 76),
                                 kKey,    RGBColor(252, 213, 77), clBlack,
                                 clWhite, RGBColor(71, 71, 71),   RGBColor(251, 214, 75)};
  if (x == 0 && y == kGlyphH - 1) return kKey;
  return kColours[(x + 4 * y) % 9];
}

bool Empty(const TRect& r) { return r.right <= r.left || r.bottom <= r.top; }

struct Placement {
  const char* name;
  int x, y;       // where the bitmap goes, in the target's logical units
  TPoint origin;  // the target's viewport origin
  TRect clip;     // the target's clip, in its pixels; empty: none
  bool flagged;   // the key given as the glyph's own, palette-relative
};

void PrintTo(const Placement& p, std::ostream* out) { *out << p.name; }
std::string Name(const testing::TestParamInfo<Placement>& info) { return info.param.name; }

class TransparentDrawing : public ControlsTest, public testing::WithParamInterface<Placement> {};

TEST_P(TransparentDrawing, DrawsEveryPixelButTheKeyAndLeavesTheRestAlone) {
  const Placement& p = GetParam();
  auto glyph = MakeBitmap(kGlyphW, kGlyphH, GlyphPixel);
  const std::vector<std::uint32_t> before(glyph->Handle()->Pixels(), glyph->Handle()->Pixels() + kGlyphW * kGlyphH);
  auto target = MakeBitmap(kTargetW, kTargetH, Pattern);
  gdi::HDC dc = target->Canvas().Handle();
  gdi::SetViewportOrgEx(dc, p.origin.x, p.origin.y, nullptr);
  if (!Empty(p.clip)) gdi::SetClipRect(dc, &p.clip);
  // The target's own colours play no part.
  gdi::SetTextColor(dc, RGBColor(255, 0, 0));
  gdi::SetBkColor(dc, RGBColor(0, 0, 255));

  auto* button = new TOutlookBtn(form);
  button->DrawTransparentBitmap(dc, glyph.get(), p.x, p.y, p.flagged ? glyph->TransparentColor() : kKey);

  const TRect clip = Empty(p.clip) ? TRect{0, 0, kTargetW, kTargetH} : p.clip;
  int drawn = 0;
  std::ostringstream wrong;
  const std::uint32_t* pixels = target->Handle()->Pixels();
  for (int y = 0; y < kTargetH; ++y)
    for (int x = 0; x < kTargetW; ++x) {
      const int gx = x - p.origin.x - p.x, gy = y - p.origin.y - p.y;
      const bool onGlyph = gx >= 0 && gx < kGlyphW && gy >= 0 && gy < kGlyphH;
      const bool inClip = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
      std::uint32_t want = Px(Pattern(x, y));
      if (onGlyph && inClip && GlyphPixel(gx, gy) != kKey) {
        want = Px(GlyphPixel(gx, gy));
        ++drawn;
      }
      if (pixels[y * kTargetW + x] != want && wrong.tellp() < 400)
        wrong << std::hex << " (" << std::dec << x << ", " << y << "): 0x" << std::hex << pixels[y * kTargetW + x]
              << " not 0x" << want << ";";
    }
  EXPECT_EQ(wrong.str(), "");
  EXPECT_GT(drawn, 0) << "the case draws nothing, so it shows nothing";
  EXPECT_EQ(std::vector<std::uint32_t>(glyph->Handle()->Pixels(), glyph->Handle()->Pixels() + kGlyphW * kGlyphH),
            before)
      << "the bitmap is restored";
  EXPECT_EQ(glyph->Canvas().Pixel(1, 0), GlyphPixel(1, 0)) << "the bitmap's canvas has it back";
}

INSTANTIATE_TEST_SUITE_P(Placements, TransparentDrawing,
                         testing::Values(Placement{"AtTheCorner", 0, 0, {0, 0}, {}, true},
                                         Placement{"Inside", 5, 4, {0, 0}, {}, true},
                                         Placement{"KeyGivenPlain", 5, 4, {0, 0}, {}, false},
                                         Placement{"PastTheRightAndBottomEdges", 35, 26, {0, 0}, {}, true},
                                         Placement{"MovedOrigin", 3, 2, {10, 6}, {}, true},
                                         Placement{"ClippedLeftAndTop", 5, 4, {0, 0}, {8, 6, 40, 30}, true},
                                         Placement{"ClippedRightAndBottom", 5, 4, {0, 0}, {0, 0, 10, 8}, true},
                                         Placement{"AsAControlPaints", 3, 2, {10, 6}, {12, 7, 20, 12}, true}),
                         Name);

using TransparentDrawingTest = ControlsTest;

TEST_F(TransparentDrawingTest, AllKeyDrawsNothingAndNoKeyCopiesTheWhole) {
  auto* button = new TOutlookBtn(form);
  auto target = MakeBitmap(kTargetW, kTargetH, Pattern);
  auto blank = MakeBitmap(kGlyphW, kGlyphH, [](int, int) { return kKey; });
  button->DrawTransparentBitmap(target->Canvas().Handle(), blank.get(), 4, 3, kKey);
  for (int y = 0; y < kTargetH; ++y)
    for (int x = 0; x < kTargetW; ++x) ASSERT_EQ(target->Canvas().Pixel(x, y), Pattern(x, y)) << x << ", " << y;

  auto solid = MakeBitmap(kGlyphW, kGlyphH, [](int x, int y) { return RGBColor(x * 20, y * 30, 5); });
  button->DrawTransparentBitmap(target->Canvas().Handle(), solid.get(), 4, 3, kKey);
  for (int y = 0; y < kTargetH; ++y)
    for (int x = 0; x < kTargetW; ++x) {
      const bool on = x >= 4 && x < 4 + kGlyphW && y >= 3 && y < 3 + kGlyphH;
      ASSERT_EQ(target->Canvas().Pixel(x, y), on ? RGBColor((x - 4) * 20, (y - 3) * 30, 5) : Pattern(x, y))
          << x << ", " << y;
    }
}

}  // namespace
