// The 3-D frame: which pixels take the top and which the bottom colour.
#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Frame3D.h"

namespace {

// 'T' top colour, 'B' bottom colour, '.' untouched.
std::string Picture(TBitmap& b) {
  std::string out;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      const TColor c = b.Canvas().Pixel(x, y);
      // These are the values clBtnHighlight and clBtnShadow resolve to; every other colour, the
      // black fill included, shows as a dot.
      out += c == RGBColor(255, 255, 255) ? 'T' : c == RGBColor(128, 128, 128) ? 'B' : '.';
    }
    out += '\n';
  }
  return out;
}

struct FrameCase {
  int width, height, lines;
  TRect rect;
  const char* picture;
  TRect shrunk;
};

// The top-right and bottom-left corners belong to the bottom colour, in each ring of a thicker
// frame. The third rectangle lies off the origin to show that nothing outside it is touched.
const FrameCase kFrames[] = {
    {5,
     4,
     1,
     {0, 0, 5, 4},
     "TTTTB\n"
     "T...B\n"
     "T...B\n"
     "BBBBB\n",
     {1, 1, 4, 3}},
    {6,
     6,
     2,
     {0, 0, 6, 6},
     "TTTTTB\n"
     "TTTTBB\n"
     "TT..BB\n"
     "TT..BB\n"
     "TBBBBB\n"
     "BBBBBB\n",
     {2, 2, 4, 4}},
    {5,
     4,
     1,
     {1, 1, 4, 4},
     ".....\n"
     ".TTB.\n"
     ".T.B.\n"
     ".BBB.\n",
     {2, 2, 3, 3}},
};

TEST(Frame3D, TopColourTopAndLeftBottomColourRightAndBottomWithCorners) {
  for (const FrameCase& f : kFrames) {
    SCOPED_TRACE(f.picture);
    TBitmap b;
    b.SetWidth(f.width);
    b.SetHeight(f.height);
    // Black matches neither frame colour, whereas the white of a new picture would read as 'T'.
    b.Canvas().Brush().SetColor(clBlack);
    b.Canvas().FillRect(Rect(0, 0, f.width, f.height));
    // A copy, because Frame3D moves each side inwards by the line count: {0, 0, 6, 6} with 2 lines
    // becomes {2, 2, 4, 4}.
    TRect r = f.rect;
    Frame3D(b.Canvas(), r, clBtnHighlight, clBtnShadow, f.lines);
    EXPECT_EQ(Picture(b), f.picture);
    EXPECT_EQ(r, f.shrunk);
  }
}

}  // namespace
