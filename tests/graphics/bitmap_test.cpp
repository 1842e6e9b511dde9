// Pictures: shared pixels, transparent colour, sizes, and reading BMP files.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <vector>

#include "platform/gdi/Color.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/graphics/Bitmap.h"
#include "resources/embedded.h"
#include "tests/gdi/read_pixels.h"

namespace {

// Checks TBitmap by its results: shared pixels, resizing, transparent colour, monochrome, and BMP
// data read from memory or from embedded resources. Most tests start from Filled, which sizes and
// paints a bitmap, or from Bmp, which builds a file byte by byte so that the expected pixels are
// known beforehand; PutLe then patches single header fields. For stored and run-length coded
// pictures SDL's decoding is the reference. Tests that check Indexed() read through PixelsOf,
// since Handle()->Pixels() would turn an 8-bit picture into a 32-bit one.
TBitmap* Filled(TBitmap& b, int w, int h, TColor c) {
  b.SetWidth(w);
  b.SetHeight(h);
  b.Canvas().Brush().SetColor(c);
  b.Canvas().FillRect(Rect(0, 0, w, h));
  return &b;
}

TEST(Bitmap, AssignSharesPixelsAndAWriteCopiesThem) {
  TBitmap a, b;
  Filled(a, 4, 3, clRed);
  a.SetTransparentColor(clLime);
  int changes = 0;
  b.OnChange = [&] { ++changes; };
  b.Assign(&a);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(b.SharesPixelsWith(a));
  EXPECT_EQ(b.Handle()->Pixels(), a.Handle()->Pixels()) << "no pixels copied";
  EXPECT_EQ(b.Width(), 4);
  EXPECT_EQ(b.TransparentMode(), tmFixed);
  // The getter answers with kPaletteRelative set, so the plain colour has to be combined with it
  // before comparing.
  EXPECT_EQ(b.TransparentColor(), clLime | kPaletteRelative);

  // Writing to the copy must give it pixels of its own first; otherwise the red read back from the
  // source below would be blue.
  b.Canvas().SetPixel(1, 1, RGBColor(0, 0, 255));
  EXPECT_FALSE(b.SharesPixelsWith(a));
  EXPECT_EQ(a.Canvas().Pixel(1, 1), clRed);
  EXPECT_EQ(b.Canvas().Pixel(1, 1), RGBColor(0, 0, 255));
  EXPECT_EQ(b.Canvas().Pixel(0, 0), clRed);

  b.Assign(nullptr);
  EXPECT_TRUE(b.Empty());
  // Only the two Assign calls count: the SetPixel in between replaced the shared pixels without
  // firing OnChange.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(a.Width(), 4);
}

TEST(Bitmap, SizeChangesKeepWhatFitsAndTellTheOwner) {
  TBitmap b;
  int changes = 0;
  b.OnChange = [&] { ++changes; };
  Filled(b, 3, 2, clRed);
  // One call for the width and one for the height; the FillRect in Filled adds none.
  EXPECT_EQ(changes, 2);
  b.SetWidth(3);
  EXPECT_EQ(changes, 2) << "the same width is no change";
  b.SetWidth(5);
  EXPECT_EQ(b.Canvas().Pixel(2, 1), clRed);
  EXPECT_EQ(b.Canvas().Pixel(4, 1), clWhite) << "a grown picture is white";
  b.SetHeight(1);
  EXPECT_EQ(b.Height(), 1);
  EXPECT_EQ(b.Canvas().Pixel(0, 0), clRed);
  // Two from Filled, one for width 5 and one for height 1.
  EXPECT_EQ(changes, 4);
}

TEST(Bitmap, TransparentColour) {
  struct Case {
    const char* name;
    bool monochrome;
    bool fixed;
    TColor fixedColor;
    TColor expected;
  };
  // The bottom-left pixel is painted (252, 213, 76) in each case. The monochrome case still
  // expects white, although that pixel turns black in the conversion, so the corner does not
  // decide there.
  const Case cases[] = {
      {"bottom-left pixel", false, false, 0, RGBColor(252, 213, 76)},
      {"monochrome: white", true, false, 0, clWhite},
      {"fixed", false, true, clLime, clLime},
      {"fixed system colour, resolved", false, true, clBtnFace, RGBColor(212, 208, 200)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBitmap b;
    Filled(b, 3, 3, clBlack);
    // Row 2 is the bottom one of three. The rest stays black, so reading any other corner would
    // give a different answer.
    b.Canvas().SetPixel(0, 2, RGBColor(252, 213, 76));
    b.SetMonochrome(c.monochrome);
    if (c.fixed) b.SetTransparentColor(c.fixedColor);
    EXPECT_EQ(b.TransparentColor(), c.expected | kPaletteRelative);
  }
  TBitmap b;
  Filled(b, 2, 2, clRed);
  b.SetTransparentColor(clLime);
  // Setting a colour switched the mode to fixed; going back to automatic must ignore lime and look
  // at the bottom-left pixel again.
  b.SetTransparentMode(tmAuto);
  EXPECT_EQ(b.TransparentColor(), clRed | kPaletteRelative);
}

TEST(Bitmap, MonochromeKeepsWhiteAsWhiteAndTheRestBlack) {
  TBitmap b;
  Filled(b, 3, 1, clWhite);
  // Nearly white is not enough: 250 in each channel must become black, as only exact white stays
  // white.
  b.Canvas().SetPixel(1, 0, RGBColor(250, 250, 250));
  b.SetMonochrome(true);
  EXPECT_TRUE(b.Monochrome());
  EXPECT_EQ(b.Canvas().Pixel(0, 0), clWhite);
  EXPECT_EQ(b.Canvas().Pixel(1, 0), clBlack);
}

TEST(Bitmap, HandleCanBeSelectedElsewhereAndTheCanvasTakesItBack) {
  TBitmap b;
  Filled(b, 2, 2, clRed);
  gdi::HDC dc = gdi::CreateCompatibleDC(nullptr);
  // Filled has just drawn through the bitmap's own canvas. GDI lets a bitmap be selected into one
  // memory context at a time, so a non-null result shows that the canvas had let go of it.
  EXPECT_NE(gdi::SelectObject(dc, b.Handle()), nullptr);
  EXPECT_EQ(gdi::GetPixel(dc, 1, 1), clRed);
  // The context goes first, which frees the bitmap for the canvas to select again in the next
  // line.
  gdi::DeleteDC(dc);
  EXPECT_EQ(b.Canvas().Pixel(1, 1), clRed);
}

// A BMP file in memory: bottom-up rows, padded to four bytes.
std::vector<std::uint8_t> Bmp(int width, int height, int bits, const std::vector<std::uint32_t>& palette,
                              const std::vector<std::uint32_t>& values) {
  // Rounds the row's bits up to whole 32-bit words: 7 pixels of 24 bits are 168 bits, so (168 +
  // 31) / 32 = 6 words, or 24 bytes with 3 of padding.
  const int stride = (width * bits + 31) / 32 * 4;
  const int paletteBytes = static_cast<int>(palette.size()) * 4;
  const int offset = 14 + 40 + paletteBytes;
  // All bytes start as zero, which the |= below relies on, and which leaves the compression field
  // at 0, uncompressed.
  std::vector<std::uint8_t> f(static_cast<std::size_t>(offset + stride * height));
  // Writes the low n bytes of v, lowest first, as BMP fields are stored. A palette entry
  // 0x00RRGGBB thus lands as B, G, R, 0.
  auto put = [&](int at, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) f[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  f[0] = 'B';
  f[1] = 'M';
  put(2, static_cast<std::uint32_t>(f.size()), 4);
  put(10, offset, 4);
  put(14, 40, 4);
  put(18, width, 4);
  put(22, height, 4);
  put(26, 1, 2);
  put(28, bits, 2);
  put(46, static_cast<std::uint32_t>(palette.size()), 4);
  for (std::size_t i = 0; i < palette.size(); ++i) put(54 + 4 * static_cast<int>(i), palette[i], 4);
  for (int y = 0; y < height; ++y) {
    // The last row of values is stored first: with height 3, y = 2 goes to the start of the pixels
    // and y = 0 two strides later.
    const int row = offset + (height - 1 - y) * stride;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t v = values[y * width + x];
      if (bits == 24) {
        put(row + 3 * x, v, 3);  // B, G, R
      } else {
        // The leftmost pixel takes the highest bits of a byte. With 4 bits, x = 0 is shifted by 4
        // and x = 1 by 0; with 8 bits the shift is always 0. A value must fit its bits, or it
        // would spill into its neighbour.
        const int bit = x * bits;
        f[row + bit / 8] |= static_cast<std::uint8_t>(v << (8 - bits - bit % 8));
      }
    }
  }
  return f;
}

TEST(Bitmap, ReadsBmpFilesOfOneFourEightAndTwentyFourBitsExactly) {
  struct Case {
    int bits;
    std::vector<std::uint32_t> palette;  // 0x00RRGGBB
  };
  const std::vector<std::uint32_t> colours = {0xFCD54C, 0x474747, 0xFFFFFF, 0x000000, 0x010203,
                                              0xFCD54D, 0x808080, 0x123456, 0xFEDCBA};
  // The 4-bit palette has 9 of 16 possible entries and the 8-bit one 33 of 256, so the pixels
  // start earlier than they would after a full palette.
  const Case cases[] = {
      {1, {0xFCD54C, 0x474747}},
      {4, {colours.begin(), colours.begin() + 9}},
      {8,
       [] {
         std::vector<std::uint32_t> p(33);
         for (int i = 0; i < 33; ++i) p[i] = 0x00FCD54C - i * 0x010101;
         return p;
       }()},
      {24, {}},
  };
  const int w = 7, h = 3;  // odd sizes exercise the row padding
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    std::vector<std::uint32_t> values(w * h), expected(w * h);
    for (int i = 0; i < w * h; ++i) {
      if (c.bits == 24) {
        values[i] = expected[i] = colours[i % colours.size()];
      } else {
        // The remainder keeps each index inside the palette, and i / 3 breaks up the plain
        // alternation: with two colours the first pixels are 0, 1, 0, 0.
        values[i] = static_cast<std::uint32_t>((i * 5 + i / 3) % c.palette.size());
        expected[i] = c.palette[values[i]];
      }
    }
    const auto file = Bmp(w, h, c.bits, c.palette, values);
    TBitmap b;
    int changes = 0;
    b.OnChange = [&] { ++changes; };
    ASSERT_TRUE(b.LoadFromMemory(file.data(), file.size()));
    // Size and pixels are all new, yet the owner hears of it once.
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(b.Width(), w);
    ASSERT_EQ(b.Height(), h);
    // This holds for the 1-bit file too: its two palette colours are neither black nor white and
    // must survive.
    EXPECT_FALSE(b.Monochrome());
    const std::uint32_t* px = b.Handle()->Pixels();
    EXPECT_EQ(std::vector<std::uint32_t>(px, px + w * h), expected);
  }
}

std::vector<std::uint32_t> Grey(int colours) {
  std::vector<std::uint32_t> p(colours);
  // Lowers all three channels together, so entries differ from one another. They stay within 24
  // bits up to index 251; the 256-colour case below uses 14 * 7 + 3 = 101 at most.
  for (int i = 0; i < colours; ++i) p[i] = 0x00FCD54C - static_cast<std::uint32_t>(i) * 0x010101;
  return p;
}

void PutLe(std::vector<std::uint8_t>& file, int at, std::uint32_t value) {
  // Always writes four bytes, so it suits only fields of that width; a two-byte field would take
  // its neighbour with it.
  for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST(Bitmap, EightBitFilesStayEightBitWhicheverWayTheirRowsRun) {
  struct Case {
    const char* name;
    int width, colours;
    bool topFirst, countGivenAsZero;
  };
  // Widths 7 and 5 are padded to 8 bytes, while width 8 needs no padding. A colour count of 0
  // stands for all 256 in an 8-bit file.
  const Case cases[] = {
      {"bottom first, padded rows", 7, 33, false, false},
      {"top first", 7, 33, true, false},
      {"rows of four bytes", 8, 2, false, false},
      {"a full palette counted as 0", 5, 256, false, true},
  };
  const int h = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::uint32_t> palette = Grey(c.colours);
    std::vector<std::uint32_t> values(c.width * h), expected(c.width * h);
    for (int i = 0; i < c.width * h; ++i) values[i] = static_cast<std::uint32_t>((i * 7 + 3) % c.colours);
    auto file = Bmp(c.width, h, 8, palette, values);
    if (c.countGivenAsZero) PutLe(file, 46, 0);
    if (c.topFirst) PutLe(file, 22, static_cast<std::uint32_t>(-h));  // the stored rows now run downwards
    // Bmp stored the last row of values first. Once the height is negative that row is the top
    // one, so y = 0 expects row h - 1 of values.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < c.width; ++x)
        expected[y * c.width + x] = palette[values[(c.topFirst ? h - 1 - y : y) * c.width + x]];
    TBitmap b;
    ASSERT_TRUE(b.LoadFromMemory(file.data(), file.size()));
    // A bitmap still pointing into the buffer would now show palette entry 0 everywhere.
    file.assign(file.size(), 0);  // read from memory, the indices are copied
    EXPECT_TRUE(b.Handle()->Indexed());
    ASSERT_EQ(b.Width(), c.width);
    ASSERT_EQ(b.Height(), h);
    EXPECT_EQ(testing_pixels::PixelsOf(*b.Handle()), expected);
    EXPECT_EQ(b.TransparentColor(), PixelToColor(expected[(h - 1) * c.width]) | kPaletteRelative);
  }
}

TEST(Bitmap, OtherFormsAreReadAsBeforeAndAnIndexPastThePaletteIsRefused) {
  const std::vector<std::uint32_t> palette = Grey(4);
  auto file = Bmp(3, 2, 8, palette, {0, 1, 2, 3, 2, 1});
  TBitmap b;
  Filled(b, 2, 2, clRed);
  auto past = file;
  // Four entries make 4 the first index past the end. Rows take four bytes here, so this is the
  // start of the second stored row, which shows as y = 0.
  past[file.size() - 4] = 4;  // the first pixel of the bottom row
  EXPECT_FALSE(b.LoadFromMemory(past.data(), past.size()));
  EXPECT_EQ(b.Width(), 2) << "left as it was";

  // Run-length coded: SDL reads it, into 32 bits.
  auto rle = file;
  // Keeps the headers and the four palette entries and drops the plain pixels, to put the runs in
  // their place.
  rle.resize(14 + 40 + 16);
  // Pairs of count and index; 0, 0 ends a row and 0, 1 ends the picture.
  const std::uint8_t runs[] = {3, 2, 0, 0, 2, 1, 1, 3, 0, 0, 0, 1};  // bottom row 2 2 2; top row 1 1 3
  rle.insert(rle.end(), std::begin(runs), std::end(runs));
  PutLe(rle, 2, static_cast<std::uint32_t>(rle.size()));
  // Compression 1 is run-length coding with 8 bits per pixel; the field at 34 then gives the
  // length of the coded data.
  PutLe(rle, 30, 1);
  PutLe(rle, 34, sizeof runs);
  int w = 0, h = 0;
  // Checks SDL's reading against colours worked out by hand before it serves as the reference
  // below.
  ASSERT_EQ(testing_pixels::DecodedBySdl(rle.data(), rle.size(), &w, &h),
            (std::vector<std::uint32_t>{palette[1], palette[1], palette[3], palette[2], palette[2], palette[2]}));
  ASSERT_TRUE(b.LoadFromMemory(rle.data(), rle.size()));
  EXPECT_FALSE(b.Handle()->Indexed());
  EXPECT_EQ(testing_pixels::PixelsOf(*b.Handle()), testing_pixels::DecodedBySdl(rle.data(), rle.size(), &w, &h));

  const auto deep = Bmp(2, 1, 24, {}, {0x123456, 0x654321});
  ASSERT_TRUE(b.LoadFromMemory(deep.data(), deep.size()));
  EXPECT_FALSE(b.Handle()->Indexed());
}

TEST(Bitmap, BadPicturesLeaveTheBitmapAsItWas) {
  TBitmap b;
  Filled(b, 2, 2, clRed);
  const std::uint8_t junk[] = {'B', 'M', 1, 2, 3};
  EXPECT_FALSE(b.LoadFromMemory(junk, sizeof junk));
  EXPECT_FALSE(b.LoadFromMemory(nullptr, 0));
  auto file = Bmp(4, 4, 24, {}, std::vector<std::uint32_t>(16, 0));
  // The whole file would be 54 + 4 * 12 = 102 bytes; 60 leaves intact headers and just two pixels.
  file.resize(60);  // cut off in the pixels
  EXPECT_FALSE(b.LoadFromMemory(file.data(), file.size()));
  EXPECT_FALSE(b.LoadFromResourceName("NO SUCH PICTURE"));
  EXPECT_EQ(b.Width(), 2);
  EXPECT_EQ(b.Canvas().Pixel(1, 1), clRed);
}

TEST(Colors, SystemColoursResolveThroughTheClassicScheme) {
  EXPECT_EQ(ColorToRGB(clBtnFace), RGBColor(212, 208, 200));
  EXPECT_EQ(ColorToRGB(clBtnShadow), RGBColor(128, 128, 128));
  EXPECT_EQ(ColorToRGB(clBtnHighlight), RGBColor(255, 255, 255));
  EXPECT_EQ(ColorToRGB(clBtnText), 0u);
  EXPECT_EQ(ColorToRGB(clWindowText), 0u);
  EXPECT_EQ(ColorToRGB(0x80000005), RGBColor(255, 255, 255));
  EXPECT_EQ(ColorToRGB(0x800000FF), 0u) << "an unknown index";
  EXPECT_EQ(ColorToRGB(0x004CD5FC), 0x004CD5FCu);
  // The top byte is dropped and red and blue change places: a TColor holds red in its lowest byte,
  // a pixel holds blue there.
  EXPECT_EQ(ColorToPixel(0x024CD5FC), 0xFCD54Cu);
}

}  // namespace

TEST(Bitmap, EveryEmbeddedPictureHasTheSizeItsHeaderGives) {
  int pictures = 0;
  for (const resources::EmbeddedResource& r : resources::All()) {
    SCOPED_TRACE(r.name);
    int w = -1, h = -1;
    const bool sized = TBitmap::ResourceSize(r.name, &w, &h);
    const bool picture = r.size() > 2 && r.begin[0] == 'B' && r.begin[1] == 'M';
    // Resources that are not BMP files must be turned down, not merely skipped.
    EXPECT_EQ(sized, picture);
    if (!picture) continue;
    ++pictures;
    TBitmap b;
    ASSERT_TRUE(b.LoadFromMemory(r.begin, r.size()));
    EXPECT_EQ(w, b.Width());
    EXPECT_EQ(h, b.Height());
  }
  // Keeps the test from passing on an empty or pictureless resource list.
  EXPECT_GT(pictures, 10);
  int w = 7, h = 7;
  EXPECT_FALSE(TBitmap::ResourceSize("NO SUCH PICTURE", &w, &h));
  EXPECT_EQ(w + h, 14) << "left as they were";
}

TEST(Bitmap, EveryStoredEightBitPictureStaysEightBitAndShowsWhatSdlReads) {
  int eightBit = 0;
  for (const resources::EmbeddedResource& r : resources::All()) {
    // Thirty bytes cover the two-byte depth field at offset 28, which is read below.
    if (r.size() < 30 || r.begin[0] != 'B' || r.begin[1] != 'M') continue;
    SCOPED_TRACE(r.name);
    TBitmap b;
    ASSERT_TRUE(b.LoadFromResourceName(r.name));
    int w = 0, h = 0;
    const std::vector<std::uint32_t> sdl = testing_pixels::DecodedBySdl(r.begin, r.size(), &w, &h);
    ASSERT_EQ(b.Width(), w);
    ASSERT_EQ(b.Height(), h);
    EXPECT_EQ(testing_pixels::PixelsOf(*b.Handle()), sdl);
    const bool is8 = r.begin[28] == 8;
    // Checked after PixelsOf on purpose: reading the rows must not have changed how the picture is
    // held.
    EXPECT_EQ(b.Handle()->Indexed(), is8);
    eightBit += is8;
  }
  EXPECT_GE(eightBit, 10) << "the background, the cubes, the digits, the side windows' pictures";
}
