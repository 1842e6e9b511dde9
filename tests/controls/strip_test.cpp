#include <climits>
#include <cstdint>

#include "controls/AMTrBmp.h"
#include "platform/vcl/Image.h"
#include "tests/controls/fixture.h"

namespace {

// A strip of four frames, 5 x 3 each. Frame k inks its column k in rows 0
// and 1; the last column's top pixel is one step off the key colour, which
// must be drawn like any other; everything else is the key colour.
constexpr int kFrames = 4;
constexpr int kFrameWidth = 5;
constexpr int kHeight = 3;
constexpr TColor kNearKey = RGBColor(253, 213, 76);

TColor Ink(int frame) { return RGBColor(20 + 50 * frame, 200, 10); }

TColor StripColor(int x, int y) {
  const int frame = x / kFrameWidth, column = x % kFrameWidth;
  if (y < 2 && column == frame) return Ink(frame);
  if (y == 0 && column == kFrameWidth - 1) return kNearKey;
  return kKey;
}

class StripTest : public ControlsTest {
 protected:
  static constexpr int kLeft = 10;
  static constexpr int kTop = 20;

  StripTest() {
    // A patterned picture under the strip shows what its key colour lets through.
    beneath = new TImage(form);
    beneath->SetParent(form);
    beneath->SetBounds(0, 0, kFormWidth, kFormHeight);
    beneath->Picture()->Assign(MakeBitmap(kFormWidth, kFormHeight, Pattern).get());
    Idle();
  }

  // Made the way a stored window makes it: the picture is read straight into
  // the control's own bitmap, the setter is not used.
  Counting<TAMTrBmp>* MakeStrip(int width, int imageNum, int imageWidth) {
    auto* strip = new Counting<TAMTrBmp>(form);
    strip->SetParent(form);
    strip->SetBounds(kLeft, kTop, width, kHeight);
    strip->Picture()->Assign(MakeBitmap(kFrames * kFrameWidth, kHeight, StripColor).get());
    strip->SetTransparentColor(kKey);
    strip->SetImageNum(imageNum);
    strip->SetImageWidth(imageWidth);
    RepaintAll();
    strip->paints = 0;
    return strip;
  }

  // What a strip of `width` columns at frame `imageNum` of width `imageWidth` shows.
  static std::function<std::uint32_t(int, int)> Shows(int imageNum, int imageWidth) {
    return [=](int x, int y) {
      const std::int64_t s = x + static_cast<std::int64_t>(imageWidth) * imageNum;
      if (s >= 0 && s < kFrames * kFrameWidth && StripColor(static_cast<int>(s), y) != kKey)
        return Px(StripColor(static_cast<int>(s), y));
      return Px(Pattern(kLeft + x, kTop + y));
    };
  }

  static TRect Area(int width) { return {kLeft, kTop, kLeft + width, kTop + kHeight}; }

  TImage* beneath = nullptr;
};

TEST_F(StripTest, CreatedOpaqueAtTheOriginWithAFrameWidthOfItsWidth) {
  auto* strip = new TAMTrBmp(form);
  EXPECT_EQ(strip->BoundsRect(), Rect(0, 0, 105, 105));
  EXPECT_EQ(strip->ImageWidth(), 105);
  EXPECT_EQ(strip->ImageNum(), 0);
  EXPECT_TRUE(strip->Picture()->Empty());
  EXPECT_EQ(strip->TransparentColor(), 0u);
  EXPECT_TRUE(strip->ControlStyle().Contains(csOpaque));
}

struct FrameCase {
  const char* name;
  int width;
  int imageNum;
  int imageWidth;
};

class StripFrames : public StripTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(StripFrames, ShowTheStripShiftedByFrameTimesFrameWidth) {
  const FrameCase& c = GetParam();
  MakeStrip(c.width, c.imageNum, c.imageWidth);
  EXPECT_EQ(Differences(Area(c.width), Shows(c.imageNum, c.imageWidth)), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StripFrames,
    ::testing::Values(FrameCase{"first", 5, 0, 5}, FrameCase{"third", 5, 2, 5}, FrameCase{"justPastTheEnd", 5, 4, 5},
                      FrameCase{"farPastTheEnd", 5, 7, 5}, FrameCase{"minusOne", 5, -1, 5},
                      FrameCase{"minusOneWide", 8, -1, 2}, FrameCase{"frameZeroIgnoresWidth", 20, 0, 100},
                      FrameCase{"widerThanAFrame", 10, 1, 5}, FrameCase{"hugeFrame", 5, INT_MAX, 5},
                      FrameCase{"hugeNegative", 5, INT_MIN, 5}, FrameCase{"hugeWidth", 5, 1, INT_MIN}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(StripTest, ShowsNothingForAnEmptyPictureNotEvenTheParentBeneath) {
  auto* strip = new TAMTrBmp(form);
  strip->SetParent(form);
  strip->SetBounds(kLeft, kTop, 6, kHeight);
  beneath->Hide();
  // Opaque: the form's own fill leaves the strip's rectangle alone, so the
  // pattern painted there before stays.
  Idle();
  EXPECT_EQ(Pixel(kLeft + 2, kTop + 1), Px(Pattern(kLeft + 2, kTop + 1)));
  EXPECT_EQ(Pixel(kLeft - 1, kTop + 1), Px(kGround));
}

TEST_F(StripTest, ImageNumRefreshesAtOnceOverThePreviousFrame) {
  auto* strip = MakeStrip(kFrameWidth, 0, kFrameWidth);
  strip->SetImageNum(1);
  // Painted now, without the loop, and without repainting what lies behind:
  // frame 1 is transparent where frame 0 inked its column 0.
  EXPECT_EQ(strip->paints, 1);
  EXPECT_FALSE(form->PaintPending());
  EXPECT_EQ(Pixel(kLeft + 1, kTop), Px(Ink(1)));
  EXPECT_EQ(Pixel(kLeft, kTop), Px(Ink(0)));
  RepaintAll();
  EXPECT_EQ(Differences(Area(kFrameWidth), Shows(1, kFrameWidth)), "");
}

struct SetterCase {
  const char* name;
  std::function<void(TAMTrBmp&)> write;
  int paints;  // straight away, by Refresh
};

class StripSetters : public StripTest, public ::testing::WithParamInterface<SetterCase> {};

TEST_P(StripSetters, RefreshOnlyOnAChange) {
  auto* strip = MakeStrip(kFrameWidth, 1, kFrameWidth);
  GetParam().write(*strip);
  EXPECT_EQ(strip->paints, GetParam().paints);
  EXPECT_FALSE(form->PaintPending());
}

INSTANTIATE_TEST_SUITE_P(Cases, StripSetters,
                         ::testing::Values(SetterCase{"sameImageNum", [](TAMTrBmp& s) { s.SetImageNum(1); }, 0},
                                           SetterCase{"newImageNum", [](TAMTrBmp& s) { s.SetImageNum(2); }, 1},
                                           SetterCase{"sameImageWidth",
                                                      [](TAMTrBmp& s) { s.SetImageWidth(kFrameWidth); }, 0},
                                           SetterCase{"newImageWidth", [](TAMTrBmp& s) { s.SetImageWidth(4); }, 1},
                                           SetterCase{"ownPicture", [](TAMTrBmp& s) { s.SetPicture(s.Picture()); }, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(StripTest, TransparentColorIsDroppedWhileThePictureIsEmptyOrWhenUnchanged) {
  auto* empty = new Counting<TAMTrBmp>(form);
  empty->SetParent(form);
  Idle();
  empty->SetTransparentColor(kKey);
  EXPECT_EQ(empty->TransparentColor(), 0u);
  EXPECT_FALSE(form->PaintPending());

  auto* strip = MakeStrip(kFrameWidth, 0, kFrameWidth);
  strip->SetTransparentColor(kKey);
  EXPECT_FALSE(form->PaintPending());
  EXPECT_EQ(strip->paints, 0);
}

TEST_F(StripTest, ANewTransparentColorRepaintsLaterWithTheBackgroundFirst) {
  auto* strip = MakeStrip(kFrameWidth, 0, kFrameWidth);
  strip->SetTransparentColor(kNearKey);
  EXPECT_EQ(strip->TransparentColor(), kNearKey);
  EXPECT_EQ(strip->paints, 0);
  EXPECT_TRUE(form->PaintPending());
  Idle();
  // Now the near-key pixel lets the pattern through and the old key is drawn.
  const int right = kLeft + kFrameWidth - 1;
  EXPECT_EQ(Pixel(right, kTop), Px(Pattern(right, kTop)));
  EXPECT_EQ(Pixel(right, kTop + 2), Px(kKey));
}

TEST_F(StripTest, APictureMovesTheControlToTheCornerSizedToTheStripWithItsKeyColour) {
  auto* strip = MakeStrip(kFrameWidth, 0, kFrameWidth);
  strip->SetTransparentColor(kNearKey);
  Idle();
  strip->paints = 0;
  TBitmap* own = strip->Picture();
  constexpr TColor kCorner = RGBColor(1, 2, 3);
  auto other = MakeBitmap(12, 7, [](int x, int y) { return y == 6 && x == 0 ? kCorner : clWhite; });
  strip->SetPicture(other.get());
  EXPECT_EQ(strip->Picture(), own);
  EXPECT_TRUE(own->SharesPixelsWith(*other));
  EXPECT_EQ(strip->BoundsRect(), Rect(0, 0, 12, 7));
  EXPECT_EQ(strip->TransparentColor(), kCorner);
  EXPECT_EQ(strip->paints, 1);

  // Where the bounds stay, the refresh is the only repaint: the key colour
  // is taken without the setter's Invalidate.
  Idle();
  auto same = MakeBitmap(12, 7, [](int, int) { return kNearKey; });
  strip->SetPicture(same.get());
  EXPECT_EQ(strip->TransparentColor(), kNearKey);
  EXPECT_FALSE(form->PaintPending());
}

TEST_F(StripTest, NilEmptiesThePictureKeepsBoundsAndKeyAndRefreshes) {
  auto* strip = MakeStrip(kFrameWidth, 0, kFrameWidth);
  strip->SetPicture(nullptr);
  EXPECT_TRUE(strip->Picture()->Empty());
  EXPECT_EQ(strip->BoundsRect(), Area(kFrameWidth));
  EXPECT_EQ(strip->TransparentColor(), kKey);
  EXPECT_EQ(strip->paints, 1);
  // The refresh drew nothing: frame 0's pixels are still on the screen.
  EXPECT_EQ(Pixel(kLeft, kTop), Px(Ink(0)));
}

}  // namespace
