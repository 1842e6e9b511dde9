/*
 * Checks the embedded pictures pixel by pixel: first the header facts of each against one table,
 * then what particular drawings must show, and where. A test loads its pictures through
 * LoadPicture and must assert valid before reading pixels, because a failed load leaves the pixel
 * list empty or short. Ink, the darkness test in Rgb, tells lettering from ground, while exact
 * colours are compared where transparency or a seamless join depends on them. The tests share only
 * constants and a helper, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <optional>

#include "tests/resources/Bmp.h"

namespace {

using restest::LoadPicture;
using restest::Picture;
using restest::Rgb;

// The TColor value holds red in its low byte: 252 + 213 * 256 + 76 * 65536 = 5035516. Its weighted
// brightness is 209043, above Ink's limit of 150000, so the key colour never counts as lettering.
constexpr Rgb kKey{252, 213, 76};  // TColor 5035516
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

// For a 24-bit picture paletteSize is not compared, and an empty bottomLeft skips the colour
// check.
struct PictureCase {
  const char* name;
  int width, height, bits, paletteSize;
  std::optional<Rgb> bottomLeft;  // the transparent colour the controls take from it
};

// The fixed coordinates in the tests below depend on these sizes; the 200 columns of digits, for
// instance, are ten frames of 20.
const PictureCase kPictures[] = {
    {"Form1_ImageBk", 760, 520, 8, 128, kBlack}, {"Form1_imSource", 32, 32, 8, 256, {}},
    {"Form1_imUp", 32, 32, 8, 256, {}},          {"Form1_imDown", 32, 32, 8, 256, {}},
    {"Form1_imLeft", 32, 32, 8, 256, {}},        {"Form1_imRight", 32, 32, 8, 256, {}},
    {"Form1_bmpLevel", 60, 30, 24, 0, kKey},     {"Form1_bmpLevelNumbers", 200, 34, 8, 33, kKey},
    {"Form1_OutlookBtn1", 15, 12, 8, 4, kWhite}, {"Form1_OutlookBtn2", 15, 12, 8, 76, kWhite},
    {"Form1_OutlookBtn3", 50, 22, 24, 0, kKey},  {"Form1_OutlookBtn4", 50, 22, 24, 0, kKey},
    {"Form1_OutlookBtn5", 36, 22, 24, 0, kKey},  {"Form1_OutlookBtn7", 64, 22, 24, 0, kKey},
    {"frmAbout_imAbout", 447, 196, 8, 128, {}},  {"frmRules_imgEng", 500, 400, 8, 33, {}},
    {"frmWin_Image1", 380, 131, 24, 0, {}},      {"frmFinish_Image1", 450, 301, 8, 33, {}},
    {"frmOption_imAbout", 255, 167, 24, 0, {}},  {"frmOption_imCheck", 31, 29, 24, 0, {}},
    {"frmOption_imUncheck", 31, 29, 24, 0, {}},  {"qz", 32, 32, 8, 256, {}},
};

TEST(Pictures, EachHasItsSizeDepthPaletteAndTransparentColour) {
  for (const PictureCase& c : kPictures) {
    SCOPED_TRACE(c.name);
    Picture p = LoadPicture(c.name);
    // Ends the whole test, so pictures later in the table go unchecked once one fails to load.
    ASSERT_TRUE(p.valid);
    EXPECT_EQ(p.width, c.width);
    EXPECT_EQ(p.height, c.height);
    EXPECT_EQ(p.bits, c.bits);
    if (c.bits == 8) {
      EXPECT_EQ(p.paletteSize, c.paletteSize);
    }
    if (c.bottomLeft) {
      // Pixels run from the top row down, so the bottom row is height - 1: (0, 29) for the 60 by
      // 30 label.
      EXPECT_EQ(p.At(0, p.height - 1), *c.bottomLeft);
    }
  }
}

// Both edges belong to the box, so {6, 8, 55, 23} spans 50 columns by 16 rows.
struct Box {
  int left, top, right, bottom;  // inclusive
  bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Every pixel outside `box` is exactly the key colour and the box holds lettering.
void ExpectKeyedOutside(const Picture& p, int frameLeft, int frameWidth, Box box) {
  int ink = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = frameLeft; x < frameLeft + frameWidth; ++x) {
      // The box is relative to its frame: digit 3 starts at column 60, so {5, 10, 15, 24} covers
      // columns 65 to 75 of the sheet.
      if (box.Contains(x - frameLeft, y))
        ink += p.At(x, y).Ink();
      else
        ASSERT_EQ(p.At(x, y), kKey) << "at " << x << "," << y;
    }
  // Not reached after a stray pixel, because the ASSERT above leaves this helper; the caller still
  // goes on to its next frame.
  EXPECT_GT(ink, 10) << "no lettering in the frame at " << frameLeft;
}

TEST(Pictures, LevelLetteringStaysInsideItsBoxes) {
  Picture label = LoadPicture("Form1_bmpLevel");
  ASSERT_TRUE(label.valid);
  ExpectKeyedOutside(label, 0, 60, {6, 8, 55, 23});

  Picture digits = LoadPicture("Form1_bmpLevelNumbers");
  ASSERT_TRUE(digits.valid);
  for (int frame = 0; frame < 10; ++frame) {
    SCOPED_TRACE(frame);
    ExpectKeyedOutside(digits, 20 * frame, 20, {5, 10, 15, 24});
  }
}

TEST(Pictures, ButtonWordsAreDarkLetteringOnTheKeyColour) {
  for (const char* name : {"Form1_OutlookBtn3", "Form1_OutlookBtn4", "Form1_OutlookBtn5", "Form1_OutlookBtn7"}) {
    SCOPED_TRACE(name);
    Picture p = LoadPicture(name);
    ASSERT_TRUE(p.valid);
    int key = 0, ink = 0;
    for (const Rgb& c : p.pixels) {
      key += c == kKey;
      // Only the exact grey counts, so a blended pixel at a letter's edge does not add to the ink.
      ink += c == Rgb{71, 71, 71};
    }
    // More than half must be key colour: over 550 of the 1100 pixels in a 50 by 22 picture.
    EXPECT_GT(key, p.width * p.height / 2);
    EXPECT_GT(ink, 20) << "letters of the skin's dark grey";
    for (int x = 0; x < p.width; ++x) EXPECT_EQ(p.At(x, 0), kKey) << "top row, column " << x;
  }
}

TEST(Pictures, MinimiseSignIsABarOnRowsNineAndTen) {
  Picture p = LoadPicture("Form1_OutlookBtn1");
  ASSERT_TRUE(p.valid);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      // Columns 2 to 12 on two rows make 22 black pixels; the other 158 must be pure white.
      bool bar = x >= 2 && x <= 12 && (y == 9 || y == 10);
      EXPECT_EQ(p.At(x, y), bar ? kBlack : kWhite) << "at " << x << "," << y;
    }
}

TEST(Pictures, CloseSignIsACrossFromCornerToCorner) {
  Picture p = LoadPicture("Form1_OutlookBtn2");
  ASSERT_TRUE(p.valid);
  struct Probe {
    int x, y;
    bool black;
  };
  const Probe probes[] = {{2, 1, true},   {12, 1, true}, {2, 10, true},  {12, 10, true},  {7, 5, true},
                          {7, 6, true},   {0, 0, false}, {14, 0, false}, {14, 11, false}, {7, 1, false},
                          {7, 10, false}, {1, 5, false}, {13, 6, false}};
  for (const Probe& probe : probes)
    EXPECT_EQ(p.At(probe.x, probe.y), probe.black ? kBlack : kWhite) << "at " << probe.x << "," << probe.y;
  // Two pixels wide on every row it crosses, the strokes mirrored left to right.
  for (int y = 1; y <= 10; ++y) {
    int black = 0;
    for (int x = 0; x < p.width; ++x) {
      black += p.At(x, y) == kBlack;
      // Column 14 - x mirrors x in a picture 15 wide, with column 7 as its own mirror. Ink is
      // compared, not colour, so light shading may differ between the sides.
      EXPECT_EQ(p.At(x, y).Ink(), p.At(14 - x, y).Ink()) << "at " << x << "," << y;
    }
    // Two strokes of two pixels give four, but where they cross, on columns 6 and 7 and on 7 and
    // 8, they share the middle one, which leaves three.
    EXPECT_GE(black, 3) << "row " << y;
  }
}

// Ink only inside the two address lines, none along the link areas' edges.
TEST(Pictures, AboutAddressesLieUnderTheLinkAreas) {
  Picture p = LoadPicture("frmAbout_imAbout");
  ASSERT_TRUE(p.valid);
  const Box web{54, 78, 390, 94}, mail{52, 111, 392, 130};
  const Box areas{48, 68, 392, 136};  // the two link areas together
  int webInk = 0, mailInk = 0;
  // The scan goes one pixel beyond the areas, columns 47 to 393 and rows 67 to 137, so lettering
  // cut by an edge shows up. At has no range check; the 447 by 196 picture leaves room for this.
  for (int y = areas.top - 1; y <= areas.bottom + 1; ++y)
    for (int x = areas.left - 1; x <= areas.right + 1; ++x) {
      bool ink = p.At(x, y).Ink();
      webInk += ink && web.Contains(x, y);
      mailInk += ink && mail.Contains(x, y);
      if (!web.Contains(x, y) && !mail.Contains(x, y)) {
        EXPECT_FALSE(ink) << "ink at " << x << "," << y;
      }
    }
  EXPECT_GT(webInk, 100);
  EXPECT_GT(mailInk, 100);
}

TEST(Pictures, CheckBoxesSitSeamlesslyOnTheOptionsPicture) {
  Picture options = LoadPicture("frmOption_imAbout");
  ASSERT_TRUE(options.valid);
  for (const char* name : {"frmOption_imCheck", "frmOption_imUncheck"}) {
    SCOPED_TRACE(name);
    Picture box = LoadPicture(name);
    ASSERT_TRUE(box.valid);
    for (int y = 0; y < box.height; ++y)
      for (int x = 0; x < box.width; ++x)
        if (x == 0 || y == 0 || x == box.width - 1 || y == box.height - 1) {
          // Box pixel (0, 0) lies on (166, 57) of the options picture. Only the outermost ring has
          // to match; the inside is free to differ.
          EXPECT_EQ(box.At(x, y), options.At(166 + x, 57 + y)) << "at " << x << "," << y;
        }
  }
  // The OK button draws its own caption and frame: its area stays plain ground.
  for (int y = 112; y < 142; ++y)
    for (int x = 88; x < 177; ++x) ASSERT_FALSE(options.At(x, y).Ink()) << "at " << x << "," << y;
}

TEST(Pictures, BackgroundFramesTheWindowAndLeavesTheBoardsPlain) {
  Picture p = LoadPicture("Form1_ImageBk");
  ASSERT_TRUE(p.valid);
  for (int x = 0; x < p.width; ++x) {
    EXPECT_EQ(p.At(x, 0), kBlack);
    EXPECT_EQ(p.At(x, p.height - 1), kBlack);
  }
  for (int y = 0; y < p.height; ++y) {
    EXPECT_EQ(p.At(0, y), kBlack);
    EXPECT_EQ(p.At(p.width - 1, y), kBlack);
  }
  // Inside both boards lies nothing but the hatched ground, averaging the skin's yellow.
  for (Box board : {Box{29, 61, 362, 394}, Box{400, 58, 739, 397}}) {
    double r = 0, g = 0, b = 0, n = 0;
    for (int y = board.top; y <= board.bottom; ++y)
      for (int x = board.left; x <= board.right; ++x) {
        Rgb c = p.At(x, y);
        ASSERT_FALSE(c.Ink()) << "at " << x << "," << y;
        r += c.r, g += c.g, b += c.b, ++n;
      }
    // Hatching varies from pixel to pixel, so the mean of each channel is compared, over 334 * 334
    // = 111556 pixels for the first board.
    EXPECT_NEAR(r / n, 254, 4);
    EXPECT_NEAR(g / n, 221, 6);
    EXPECT_NEAR(b / n, 129, 10);
  }
}

// The title on the strip and the word under the sample are the only lettering;
// the level display and the buttons lie on plain ground.
TEST(Pictures, BackgroundLetteringStaysInItsPlaces) {
  Picture p = LoadPicture("Form1_ImageBk");
  ASSERT_TRUE(p.valid);
  struct Region {
    Box area, lettering;
  };
  const Region regions[] = {
      {{10, 10, 748, 30}, {18, 12, 148, 28}},      // inside the title strip's edges
      {{8, 400, 751, 511}, {545, 418, 602, 435}},  // below the boards
  };
  for (const Region& r : regions) {
    int ink = 0;
    for (int y = r.area.top; y <= r.area.bottom; ++y)
      for (int x = r.area.left; x <= r.area.right; ++x) {
        if (!p.At(x, y).Ink()) continue;
        ++ink;
        // Ink outside the lettering box ends the test at once; ink inside is counted, so that a
        // blank strip cannot pass.
        ASSERT_TRUE(r.lettering.Contains(x, y)) << "ink at " << x << "," << y;
      }
    EXPECT_GT(ink, 100) << "no lettering at " << r.lettering.left << "," << r.lettering.top;
  }
}

}  // namespace
