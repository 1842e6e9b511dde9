/*
 * Compares what a TOutlookBtn paints with a picture that Draw builds separately from a Look. A
 * test makes a button, sends input through `fake`, lets Idle handle it along with the painting,
 * and then calls Shows, which gives "" on a match and otherwise tells where the pixels differ.
 * Idle has to run between an input and the comparison, or the pixels may still be those from
 * before. The parameterised suites hold positions as plain numbers, so a change in the button's
 * layout shows as a mismatch. Starting values, the key colour and a direct call of the glyph
 * drawing are checked as well.
 */
#include <cstdint>
#include <functional>

#include "platform/vcl/Image.h"
#include "tests/controls/button.h"

namespace {

TEST_F(ButtonTest, CreatedAsAThirtyPixelSquareThatFollowsItsParentsFont) {
  auto* button = new TOutlookBtn(form);
  EXPECT_EQ(button->Width(), 30);
  EXPECT_EQ(button->Height(), 30);
  EXPECT_TRUE(button->Bitmap()->Empty());
  EXPECT_FALSE(button->ControlStyle().Contains(csOpaque));
  EXPECT_EQ(button->Style(), bsNormal);
  EXPECT_FALSE(button->Checked());
  EXPECT_EQ(button->Caption(), "");
  EXPECT_EQ(button->Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(button->Font()->Size(), 8);
  EXPECT_TRUE(button->ParentFont());
  button->SetParent(form);
  // Nothing is set on the button itself: with ParentFont on, the bold style reaches it from the
  // form it was just placed in.
  form->Font()->SetStyle(fsBold);
  EXPECT_EQ(button->Font()->Style(), fsBold);
  // The caption is the button's own; naming the component leaves it alone.
  button->SetName("OutlookBtn1");
  EXPECT_EQ(button->Caption(), "");
}

// Points and rectangles count from the button's top-left corner. When pressed, a glyph moves one
// pixel right and down. A caption's rectangle has its left edge moved by two and its top by one
// while right and bottom stay, so the centred text ends up one pixel to the right.
struct PlacementCase {
  const char* name;
  int width, height;
  int glyphWidth, glyphHeight;  // 0: no glyph
  const char* caption;
  BStyle style;
  TPoint glyphAt, pressedGlyphAt;
  TRect textRect, pressedTextRect;
};

class ButtonPlacement : public ButtonTest, public ::testing::WithParamInterface<PlacementCase> {};

// At rest, and held down with the left button.
TEST_P(ButtonPlacement, GlyphAndCaptionAtRestAndPressed) {
  const PlacementCase& c = GetParam();
  // With a glyph width of 0 the pointer stays null, and both MakeButton and Draw then leave the
  // glyph out.
  auto glyph = c.glyphWidth > 0 ? MakeGlyph(c.glyphWidth, c.glyphHeight) : nullptr;
  auto* button = MakeButton({10, 10, 10 + c.width, 10 + c.height}, c.style, glyph.get(), c.caption);
  Look look{.glyph = glyph.get(), .glyphAt = c.glyphAt, .caption = c.caption, .textRect = c.textRect};
  // No mouse input has been sent yet, so only bsNormal has a frame here; the press further down
  // sinks either style.
  look.frame = c.style == bsNormal ? kRaised : kNoFrame;
  EXPECT_EQ(Shows(*button, look), "");

  fake.PressMouse(Screen(*button, 1, 1));
  Idle();
  look.glyphAt = c.pressedGlyphAt;
  look.textRect = c.pressedTextRect;
  look.frame = kSunken;
  EXPECT_EQ(Shows(*button, look), "");
}

// Glyphs are centred with the half pixel dropped: 64 wide in 337 gives 273 / 2 = 136. A caption
// alone is centred by its 13 rows: (30 - 13) / 2 = 8. With both, the 16-pixel glyph covers rows 5
// to 20 and the text starts at row 24.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonPlacement,
    ::testing::Values(PlacementCase{"titleSign", 22, 16, 15, 12, "", bsMSOffice, {3, 2}, {4, 3}, {}, {}},
                      PlacementCase{"clearWord", 340, 24, 50, 22, "", bsNormal, {145, 1}, {146, 2}, {}, {}},
                      PlacementCase{"aboutWord", 160, 24, 50, 22, "", bsNormal, {55, 1}, {56, 2}, {}, {}},
                      PlacementCase{"ruleWord", 160, 24, 36, 22, "", bsNormal, {62, 1}, {63, 2}, {}, {}},
                      PlacementCase{"optionsWord", 337, 24, 64, 22, "", bsNormal, {136, 1}, {137, 2}, {}, {}},
                      PlacementCase{"okCaption", 89, 30, 0, 0, "OK", bsNormal, {}, {}, {0, 8, 89, 21}, {2, 9, 89, 21}},
                      // Only the first line shows, with its tab expanded.
                      PlacementCase{"glyphAndCaption",
                                    100,
                                    40,
                                    16,
                                    16,
                                    "W\tg\nsecond",
                                    bsNormal,
                                    {42, 5},
                                    {43, 6},
                                    {0, 24, 100, 37},
                                    {2, 25, 100, 37}}),
    [](const auto& test) { return std::string(test.param.name); });

struct FrameCase {
  BStyle style;
  // `pressed` without `hovered` means held down with the pointer dragged off the button.
  bool hovered, pressed;
  FrameKind frame;
  bool filled;  // with the button face
};

class ButtonFrames : public ButtonTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(ButtonFrames, FollowStyleHoverAndPress) {
  const FrameCase& c = GetParam();
  auto glyph = MakeGlyph(10, 8);
  auto* button = MakeButton({40, 20, 70, 40}, c.style, glyph.get());
  const host::Point inside = Screen(*button, 2, 2), outside = Screen(5, 5);
  if (c.hovered) fake.MoveMouse(inside);
  Idle();
  if (c.pressed) fake.PressMouse(inside);
  Idle();
  // Dragged off while held: the button no longer counts as hovered.
  if (c.pressed && !c.hovered) fake.MoveMouse(outside);
  Idle();
  Look look{.ground = c.filled ? clBtnFace : kGround, .glyph = glyph.get(), .frame = c.frame};
  // A 10 by 8 glyph in a 30 by 20 button rests at (20 / 2, 12 / 2) = (10, 6). The shift follows
  // the press alone, so bsNone shows it without a frame, and it stays while the pointer is dragged
  // off.
  look.glyphAt = c.pressed ? TPoint{11, 7} : TPoint{10, 6};
  EXPECT_EQ(Shows(*button, look), "");
}

// Each of the four styles meets the four pointer states. A held button stays sunken with the
// pointer off it, but the bsOutlook fill goes with the hover, so dragging off leaves a sunken
// frame on the bare ground.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonFrames,
    ::testing::Values(
        FrameCase{bsNone, false, false, kNoFrame, false}, FrameCase{bsNone, true, false, kNoFrame, false},
        FrameCase{bsNone, false, true, kNoFrame, false}, FrameCase{bsNone, true, true, kNoFrame, false},
        FrameCase{bsNormal, false, false, kRaised, false}, FrameCase{bsNormal, true, false, kRaised, false},
        FrameCase{bsNormal, false, true, kSunken, false}, FrameCase{bsNormal, true, true, kSunken, false},
        FrameCase{bsMSOffice, false, false, kNoFrame, false}, FrameCase{bsMSOffice, true, false, kRaised, false},
        FrameCase{bsMSOffice, false, true, kSunken, false}, FrameCase{bsMSOffice, true, true, kSunken, false},
        FrameCase{bsOutlook, false, false, kNoFrame, false}, FrameCase{bsOutlook, true, false, kRaised, true},
        FrameCase{bsOutlook, false, true, kSunken, false}, FrameCase{bsOutlook, true, true, kSunken, true}),
    [](const auto& test) {
      // Names within a suite must be unique; style and state together give that, for example
      // "outlookHoveredPressed".
      return StyleName(test.param.style) + (test.param.hovered ? "Hovered" : "") +
             (test.param.pressed ? "Pressed" : "");
    });

TEST_F(ButtonTest, OutlookHoverFillsTheFaceAndDrawsTheCaptionInButtonText) {
  auto glyph = MakeGlyph(16, 16);
  auto* button = MakeButton({10, 10, 110, 50}, bsOutlook, glyph.get(), "Go");
  // A font colour of its own tells the caption at rest, drawn in that colour, from the hovered
  // one, drawn in clBtnText.
  button->Font()->SetColor(clRed);
  Idle();
  Look look{
      .glyph = glyph.get(), .glyphAt = {42, 5}, .caption = "Go", .textRect = {0, 24, 100, 37}, .textColor = clRed};
  EXPECT_EQ(Shows(*button, look), "");
  fake.MoveMouse(Screen(*button, 1, 1));
  Idle();
  look.ground = clBtnFace;
  look.textColor = clBtnText;
  look.frame = kRaised;
  EXPECT_EQ(Shows(*button, look), "");
}

TEST_F(ButtonTest, CheckedPutsTheCaptionOnTheFaceAndShowsNothingWithoutOne) {
  auto* withCaption = MakeButton({10, 10, 99, 40}, bsNone, nullptr, "OK");
  withCaption->Font()->SetColor(clRed);
  withCaption->SetChecked(true);
  auto glyph = MakeGlyph(10, 8);
  // With no caption there is no text to put the face behind, so the look expected below is the
  // plain one.
  auto* withoutCaption = MakeButton({120, 10, 150, 30}, bsNone, glyph.get());
  withoutCaption->SetChecked(true);
  Idle();
  EXPECT_EQ(Shows(*withCaption, {.caption = "OK", .textRect = {0, 8, 89, 21}, .textColor = clBtnText, .checked = true}),
            "");
  EXPECT_EQ(Pixel(10 + 44, 10 + 8), Px(clBtnFace));  // beside the ink, above it
  EXPECT_EQ(Pixel(10 + 2, 10 + 8), Px(kGround));     // behind the text only, not all of R
  EXPECT_EQ(Shows(*withoutCaption, {.glyph = glyph.get(), .glyphAt = {10, 6}}), "");
}

struct KeyCase {
  const char* name;
  bool monochrome;
};

class ButtonKeyColour : public ButtonTest, public ::testing::WithParamInterface<KeyCase> {};

// Pixels one step off the key colour in each channel are drawn like any other.
TEST_P(ButtonKeyColour, ShowsWhatLiesBeneathExactlyWhereTheGlyphHasIt) {
  constexpr TColor kColours[] = {
      kKey, RGBColor(253, 213, 76), RGBColor(252, 212, 76), RGBColor(252, 213, 77), clBlack, clWhite,
      kInk, RGBColor(251, 214, 75)};
  constexpr int kCount = sizeof(kColours) / sizeof(kColours[0]);
  // The index (x + 3 * y) % 8 brings in all the colours: row 0 takes 0 to 5, and row 1 adds 6 and
  // 7.
  auto glyph = MakeBitmap(6, 4, [&](int x, int y) { return kColours[(x + 3 * y) % kCount]; });
  // The formula gives (0 + 9) % 8 = 1 here, a colour next to the key. The bottom-left pixel is
  // where a VCL bitmap takes its transparent colour from by default, so it has to be the key
  // itself.
  glyph->Canvas().SetPixel(0, 3, kKey);
  if (GetParam().monochrome) glyph->SetMonochrome(true);
  auto* beneath = new TImage(form);
  beneath->SetParent(form);
  beneath->SetBounds(0, 0, kFormWidth, kFormHeight);
  beneath->Picture()->Assign(MakeBitmap(kFormWidth, kFormHeight, Pattern).get());
  auto* button = MakeButton({40, 20, 70, 50}, bsNone, glyph.get());
  // Read after the conversion to monochrome, which may change the glyph's colours. The mask keeps
  // the 24 colour bits, so the value can be compared with canvas pixels.
  const TColor key = ColorToRGB(glyph->TransparentColor()) & 0xFFFFFF;
  EXPECT_EQ(Differences(button->BoundsRect(),
                        [&](int x, int y) {
                          // The 6 by 4 glyph is centred in the 30 by 30 button: 24 / 2 = 12 and 26
                          // / 2 = 13.
                          const int gx = x - 12, gy = y - 13;
                          if (gx >= 0 && gx < 6 && gy >= 0 && gy < 4) {
                            const TColor c = glyph->Canvas().Pixel(gx, gy);
                            if (c != key) return Px(c);
                          }
                          // The image starts at the form's corner, so the button's own position is
                          // added to find the pattern pixel beneath.
                          return Px(Pattern(40 + x, 20 + y));
                        }),
            "");
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonKeyColour,
                         ::testing::Values(KeyCase{"colour", false}, KeyCase{"monochrome", true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ButtonTest, DrawTransparentBitmapWorksOnAnyContextAndRestoresItsBitmap) {
  auto glyph = MakeGlyph(7, 5);
  auto target = MakeBitmap(20, 12, Pattern);
  gdi::HDC dc = target->Canvas().Handle();
  // The target's own colours play no part.
  gdi::SetTextColor(dc, 0x0000FF);
  gdi::SetBkColor(dc, 0x00FF00);
  auto* button = new TOutlookBtn(form);
  // The method is looked up by name and called through the member pointer this gives; Paint cannot
  // be reached that way. The button has no parent here, so the drawing has to do with the context
  // it is handed.
  const auto draw = TOutlookBtn::MethodAddress("DrawTransparentBitmap");
  ASSERT_NE(draw, nullptr);
  EXPECT_EQ(TOutlookBtn::MethodAddress("Paint"), nullptr);
  (button->*draw)(dc, glyph.get(), 3, 2, glyph->TransparentColor());
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 20; ++x) {
      const bool on = x >= 3 && x < 10 && y >= 2 && y < 7;
      // Outside the glyph's 7 by 5 area the key stands for "not drawn". Target pixel (3, 2) is
      // glyph pixel (0, 0), which is ink; (3, 6) is glyph pixel (0, 4), the key, and keeps the
      // pattern.
      const TColor g = on ? GlyphColor(x - 3, y - 2, 5) : kKey;
      EXPECT_EQ(target->Canvas().Pixel(x, y), g != kKey ? g : Pattern(x, y)) << x << ", " << y;
    }
  // The glyph is only the source, so its pixels must be the same after the call.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(glyph->Canvas().Pixel(x, y), GlyphColor(x, y, 5));
}

}  // namespace
