// Bitmaps that hold 8-bit palette indices: read through their palette by
// every transfer exactly as their 32-bit selves would be, and expanded to
// 32 bits only by a write.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/gdi/Color.h"
#include "platform/gdi/DeviceContext.h"
#include "tests/gdi/read_pixels.h"
#include "tests/gdi/surface.h"

using namespace gdi;
using testing_pixels::PixelsOf;

namespace {

constexpr int kW = 13, kH = 5;  // eight pixels and five: rows are read eight at a time, and padded

// A palette whose neighbouring entries differ in every channel, so that an
// index read off by one, or a channel taken from the wrong byte, shows.
std::array<std::uint32_t, 256> Palette() {
  std::array<std::uint32_t, 256> p{};
  for (int i = 0; i < 256; ++i)
    p[i] = static_cast<std::uint32_t>((i * 37 + 11) % 256) << 16 | static_cast<std::uint32_t>((i * 91 + 5) % 256) << 8 |
           static_cast<std::uint32_t>(255 - i);
  return p;
}

// Indices as a stored picture has them: rows bottom first, each padded to 4 bytes.
struct Stored {
  static constexpr int kStride = (kW + 3) / 4 * 4;
  std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kStride * kH, 0xEE);  // padding reads as junk
  std::array<std::uint32_t, 256> palette = Palette();

  Stored() {
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) bytes[(kH - 1 - y) * kStride + x] = static_cast<std::uint8_t>(Index(x, y));
  }
  static int Index(int x, int y) { return (x * 29 + y * 71 + 3) % 256; }
  std::uint32_t Expected(int x, int y) const { return palette[Index(x, y)]; }
  IndexedPixels Pixels() const { return {bytes.data() + (kH - 1) * kStride, -kStride, palette.data()}; }
  std::vector<std::uint32_t> All() const {
    std::vector<std::uint32_t> out;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) out.push_back(Expected(x, y));
    return out;
  }
};

// A 32-bit surface holding what the stored picture shows.
void FillLike(Surface& s, const Stored& stored) {
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) s.Set(x, y, stored.Expected(x, y));
}

// The stored picture twice: an indexed bitmap selected into `indexed`, and a
// 32-bit surface of the same pixels.
struct Sources {
  Sources() : bitmap(0, 0, false), indexed(CreateCompatibleDC(nullptr)), plain(kW, kH, false) {
    bitmap.ResetIndexed(kW, kH, stored.Pixels(), true);
    SelectObject(indexed, &bitmap);
    FillLike(plain, stored);
  }
  ~Sources() { DeleteDC(indexed); }
  Sources(const Sources&) = delete;
  Sources& operator=(const Sources&) = delete;

  const Stored stored;
  GdiBitmap bitmap;
  HDC indexed;
  Surface plain;
};

TEST(Indexed, ReadsEveryPixelThroughThePaletteInPlaceOrCopied) {
  for (bool inPlace : {true, false}) {
    SCOPED_TRACE(inPlace ? "in place" : "copied");
    Stored stored;
    GdiBitmap b(0, 0, false);
    b.ResetIndexed(kW, kH, stored.Pixels(), inPlace);
    if (!inPlace) stored.bytes.assign(stored.bytes.size(), 0);  // a copy no longer needs them
    ASSERT_TRUE(b.Indexed());
    EXPECT_FALSE(b.Monochrome());
    EXPECT_EQ(b.Width(), kW);
    EXPECT_EQ(b.Height(), kH);
    if (inPlace) {
      EXPECT_EQ(PixelsOf(b), stored.All());
    } else {
      EXPECT_EQ(PixelsOf(b), Stored().All());
    }
    const Stored fresh;
    EXPECT_EQ(b.Pixel(kW - 1, 0), fresh.Expected(kW - 1, 0));
    EXPECT_EQ(b.Pixel(0, kH - 1), fresh.Expected(0, kH - 1));
    std::uint32_t part[3] = {};
    b.ReadRow(2, 3, 3, part);
    EXPECT_EQ(part[0], fresh.Expected(2, 3));
    EXPECT_EQ(part[2], fresh.Expected(4, 3));
    EXPECT_TRUE(b.Indexed()) << "reading leaves it 8-bit";
  }
}

TEST(Indexed, AWriteExpandsTheWriterOnlyAndPixelsExpandsForEveryone) {
  const Stored stored;
  GdiBitmap a(0, 0, false);
  a.ResetIndexed(kW, kH, stored.Pixels(), true);
  GdiBitmap b(0, 0, false);
  b.ShareFrom(a);
  b.MutablePixels()[0] = 0x123456;
  EXPECT_FALSE(b.Indexed());
  EXPECT_FALSE(b.SharesPixelsWith(a));
  EXPECT_TRUE(a.Indexed()) << "the other still holds the indices";
  EXPECT_EQ(a.Pixel(0, 0), stored.Expected(0, 0));
  std::vector<std::uint32_t> want = stored.All();
  want[0] = 0x123456;
  EXPECT_EQ(PixelsOf(b), want);

  GdiBitmap c(0, 0, false);
  c.ShareFrom(a);
  const std::uint32_t* pixels = a.Pixels();
  EXPECT_FALSE(a.Indexed());
  EXPECT_FALSE(c.Indexed()) << "one storage, expanded once for both";
  EXPECT_TRUE(c.SharesPixelsWith(a));
  EXPECT_EQ(std::vector<std::uint32_t>(pixels, pixels + kW * kH), stored.All());
  c.Reset(0, 0, false);
  EXPECT_EQ(a.MutablePixels(), pixels) << "no longer shared and already 32-bit: no copy";
}

// Every transfer from the indexed bitmap gives what the same transfer from
// its 32-bit self gives: each raster operation, into colour and monochrome,
// clipped by the destination, offset in the source.
TEST(Indexed, TransfersMatchTheThirtyTwoBitSource) {
  struct Case {
    const char* name;
    DWORD rop;
    bool dstMono;
    int x, y, width, height, sx, sy;
    bool clip;
  };
  const Case cases[] = {
      {"copy, whole", SRCCOPY, false, 0, 0, kW, kH, 0, 0, false},
      {"copy, offset and clipped", SRCCOPY, false, 2, 1, kW, kH, 1, 2, true},
      {"copy, off the top-left", SRCCOPY, false, -2, -1, kW, kH, 0, 0, false},
      {"not copy", NOTSRCCOPY, false, 1, 0, 5, 4, 2, 1, false},
      {"and", SRCAND, false, 0, 1, 6, 3, 1, 0, true},
      {"paint", SRCPAINT, false, 3, 2, 4, 3, 0, 1, false},
      {"to monochrome", SRCCOPY, true, 0, 0, kW, kH, 0, 0, false},
      {"to monochrome, and, clipped", SRCAND, true, 1, 1, kW, kH, 1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sources sources;
    const RECT clip{1, 1, 6, 4};
    Surface got(kW + 2, kH + 1, c.dstMono, 0x5A5A5A), want(kW + 2, kH + 1, c.dstMono, 0x5A5A5A);
    for (HDC dc : {sources.indexed, sources.plain.dc})
      SetBkColor(dc, PixelToColor(sources.stored.Expected(3, 2)));  // white in monochrome
    for (Surface* s : {&got, &want})
      if (c.clip) SetClipRect(s->dc, &clip);
    ASSERT_EQ(BitBlt(got.dc, c.x, c.y, c.width, c.height, sources.indexed, c.sx, c.sy, c.rop), 1);
    ASSERT_EQ(BitBlt(want.dc, c.x, c.y, c.width, c.height, sources.plain.dc, c.sx, c.sy, c.rop), 1);
    EXPECT_EQ(PixelsOf(*got.bitmap), PixelsOf(*want.bitmap));
    EXPECT_TRUE(sources.bitmap.Indexed()) << "a source is only read";
  }
}

TEST(Indexed, MaskedDrawingAndSinglePixelsMatchTheThirtyTwoBitSource) {
  Sources sources;
  const COLORREF key = PixelToColor(sources.stored.Expected(1, 1));
  Surface got(kW, kH, false, 0x010203), want(kW, kH, false, 0x010203);
  DrawMasked(got.dc, 1, 0, kW, kH, sources.indexed, 0, 1, key);
  DrawMasked(want.dc, 1, 0, kW, kH, sources.plain.dc, 0, 1, key);
  EXPECT_EQ(PixelsOf(*got.bitmap), PixelsOf(*want.bitmap));
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      ASSERT_EQ(GetPixel(sources.indexed, x, y), GetPixel(sources.plain.dc, x, y)) << x << "," << y;
  EXPECT_TRUE(sources.bitmap.Indexed());
}

TEST(Indexed, DrawingOnItMakesItThirtyTwoBitAndKeepsWhatWasThere) {
  Sources sources;
  HDC dc = sources.indexed;
  // Within one bitmap, overlapping: the source is the old pixels.
  BitBlt(dc, 1, 0, kW - 1, kH, dc, 0, 0, SRCCOPY);
  SetPixel(dc, 0, 0, 0x00FF00);
  EXPECT_FALSE(sources.bitmap.Indexed());
  std::vector<std::uint32_t> want = sources.stored.All();
  for (int y = 0; y < kH; ++y)
    for (int x = kW - 1; x >= 1; --x) want[y * kW + x] = want[y * kW + x - 1];
  want[0] = 0x00FF00;
  EXPECT_EQ(PixelsOf(sources.bitmap), want);
}

}  // namespace
