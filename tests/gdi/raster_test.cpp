// Block transfers: raster operations, format conversions, clipping, objects.
#include <gtest/gtest.h>

#include "platform/gdi/Color.h"
#include "platform/gdi/DeviceContext.h"
#include "tests/gdi/surface.h"

using namespace gdi;

namespace {

// White as a 0xRRGGBB pixel. A monochrome surface also reads back as this or 0, and XOR with it
// inverts a whole colour pixel.
constexpr std::uint32_t kW = 0xFFFFFF;

TEST(Context, FreshMemoryContextHoldsTheStockMonochromeBitmapAndDefaults) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP stock = GetCurrentBitmap(dc);
  ASSERT_NE(stock, nullptr);
  EXPECT_TRUE(stock->Monochrome());
  EXPECT_EQ(stock->Width(), 1);
  EXPECT_EQ(stock->Height(), 1);
  EXPECT_EQ(GetBkColor(dc), 0xFFFFFFu);
  EXPECT_EQ(GetTextColor(dc), 0u);
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  EXPECT_EQ(GetMapMode(dc), MM_TEXT);
  // Starts away from the expected answer, so a call that wrote nothing into it would fail the
  // comparison below.
  POINT origin{7, 7};
  GetViewportOrgEx(dc, &origin);
  EXPECT_EQ(origin, (POINT{0, 0}));
  // With no clip set, the clip rectangle is the selected bitmap's whole area, here the stock
  // bitmap's one pixel.
  EXPECT_EQ(GetClipRect(dc), (RECT{0, 0, 1, 1}));
  EXPECT_NE(GetCurrentFont(dc), nullptr);

  // A bitmap compatible with a fresh context is monochrome; with a colour
  // bitmap selected, or with the screen, it is colour.
  HBITMAP mono = CreateCompatibleBitmap(dc, 4, 4);
  EXPECT_TRUE(mono->Monochrome());
  HBITMAP color = CreateCompatibleBitmap(nullptr, 4, 4);
  EXPECT_FALSE(color->Monochrome());
  // SelectObject answers the bitmap it displaces. The stock one is put back below before the
  // deletions, because a bitmap still selected into a context is refused by DeleteObject.
  EXPECT_EQ(SelectObject(dc, color), stock);
  HBITMAP color2 = CreateCompatibleBitmap(dc, 4, 4);
  EXPECT_FALSE(color2->Monochrome());
  EXPECT_EQ(SelectObject(dc, stock), color);
  for (HBITMAP b : {mono, color, color2}) EXPECT_EQ(DeleteObject(b), 1);
  EXPECT_EQ(DeleteDC(dc), 1);
}

TEST(Context, ABitmapIsSelectedIntoOneContextAtATime) {
  Surface a(2, 2, false);
  HDC other = CreateCompatibleDC(nullptr);
  // The surface's own context already holds this bitmap, so the second selection is refused and
  // the other context keeps its stock bitmap.
  EXPECT_EQ(SelectObject(other, a.bitmap), nullptr);
  EXPECT_TRUE(GetCurrentBitmap(other)->Monochrome());
  EXPECT_EQ(DeleteObject(a.bitmap), 0) << "a selected bitmap is not deleted";
  DeleteDC(a.dc);  // lets the bitmap go without deleting it
  // The surface gets a live context in place of the deleted one; its bitmap is now free to be
  // selected elsewhere.
  a.dc = CreateCompatibleDC(nullptr);
  EXPECT_NE(SelectObject(other, a.bitmap), nullptr);
  EXPECT_EQ(GetCurrentBitmap(other), a.bitmap);
  DeleteDC(other);
}

TEST(Context, NullHandlesFailQuietly) {
  EXPECT_EQ(DeleteDC(nullptr), 0);
  EXPECT_EQ(DeleteObject(nullptr), 0);
  EXPECT_EQ(SelectObject(nullptr, nullptr), nullptr);
  EXPECT_EQ(GetBkColor(nullptr), CLR_INVALID);
  EXPECT_EQ(GetPixel(nullptr, 0, 0), CLR_INVALID);
  EXPECT_EQ(BitBlt(nullptr, 0, 0, 1, 1, nullptr, 0, 0, SRCCOPY), 0);
  EXPECT_EQ(FillSolidRect(nullptr, {0, 0, 1, 1}, 0), 0);
  // Seven bits per pixel is not a depth the function serves, so it answers null rather than a
  // bitmap.
  EXPECT_EQ(CreateBitmap(2, 2, 1, 7, nullptr), nullptr);
  // Both contexts of the next transfer are valid, so its 0 can come only from the raster
  // operation.
  Surface s(1, 1, false);
  EXPECT_EQ(BitBlt(s.dc, 0, 0, 1, 1, s.dc, 0, 0, 0x00FF0062 /* a raster operation not served */), 0);
}

// One pixel of source and destination through one raster operation, with the
// formats and the context colours that the conversions read.
struct RopCase {
  const char* name;
  bool srcMono, dstMono;
  DWORD rop;
  // Pixels are 0xRRGGBB; on a monochrome side the only values are 0 and kW.
  std::uint32_t src, dst, expected;
};

// These three differ from each other and from black and white, so a conversion that reads the
// wrong context or the wrong colour gives a wrong pixel.
constexpr std::uint32_t kKey = 0x4CD5FC;     // the source's background colour, as a pixel
constexpr std::uint32_t kTextPx = 0x112233;  // the destination's text colour, as a pixel
constexpr std::uint32_t kBackPx = 0xA0B0C0;  // the destination's background colour, as a pixel

// The source is converted to the destination's format first, and the raster operation is applied
// after. In "m>c not white", white becomes 0xA0B0C0 and is then inverted to 0x5F4F3F; inverting
// first would give black, and so the text colour 0x112233. In "c>m white", plain white turns black
// because it is not the source's background colour. The copy and inverted copy rows into
// monochrome start from the opposite of the expected pixel, so a transfer that wrote nothing
// fails.
const RopCase kRopCases[] = {
    // colour to colour: the operations on whole pixel values
    {"copy", false, false, SRCCOPY, 0x123456, 0xABCDEF, 0x123456},
    {"notcopy", false, false, NOTSRCCOPY, 0x123456, 0xABCDEF, 0xEDCBA9},
    {"and", false, false, SRCAND, 0x123456, 0xABCDEF, 0x123456 & 0xABCDEF},
    {"paint", false, false, SRCPAINT, 0x123456, 0xABCDEF, 0x123456 | 0xABCDEF},
    // monochrome to monochrome: the four truth tables
    {"m copy 0 1", true, true, SRCCOPY, 0, kW, 0},
    {"m copy 1 0", true, true, SRCCOPY, kW, 0, kW},
    {"m not 0 0", true, true, NOTSRCCOPY, 0, 0, kW},
    {"m not 1 1", true, true, NOTSRCCOPY, kW, kW, 0},
    {"m and 0 0", true, true, SRCAND, 0, 0, 0},
    {"m and 0 1", true, true, SRCAND, 0, kW, 0},
    {"m and 1 0", true, true, SRCAND, kW, 0, 0},
    {"m and 1 1", true, true, SRCAND, kW, kW, kW},
    {"m or 0 0", true, true, SRCPAINT, 0, 0, 0},
    {"m or 0 1", true, true, SRCPAINT, 0, kW, kW},
    {"m or 1 0", true, true, SRCPAINT, kW, 0, kW},
    {"m or 1 1", true, true, SRCPAINT, kW, kW, kW},
    // colour to monochrome: the source's background colour is white, all else black
    {"c>m key", false, true, SRCCOPY, kKey, 0, kW},
    {"c>m near key", false, true, SRCCOPY, kKey ^ 1, kW, 0},
    {"c>m white", false, true, SRCCOPY, kW, kW, 0},
    {"c>m key inverted", false, true, NOTSRCCOPY, kKey, kW, 0},
    {"c>m other inverted", false, true, NOTSRCCOPY, 0x000001, 0, kW},
    {"c>m and", false, true, SRCAND, kKey, kW, kW},
    {"c>m or", false, true, SRCPAINT, 0x010101, 0, 0},
    // monochrome to colour: black becomes the text colour, white the background colour
    {"m>c black", true, false, SRCCOPY, 0, 0x777777, kTextPx},
    {"m>c white", true, false, SRCCOPY, kW, 0x777777, kBackPx},
    {"m>c not white", true, false, NOTSRCCOPY, kW, 0, kBackPx ^ kW},
    {"m>c and black", true, false, SRCAND, 0, 0xFFFF00, kTextPx & 0xFFFF00},
    {"m>c or white", true, false, SRCPAINT, kW, 0x00000F, kBackPx | 0x00000F},
};

TEST(BitBlt, RasterOperationsAndConversions) {
  for (const RopCase& c : kRopCases) {
    SCOPED_TRACE(c.name);
    Surface src(1, 1, c.srcMono, c.src);
    Surface dst(1, 1, c.dstMono, c.dst);
    SetBkColor(src.dc, PixelToColor(kKey) | 0x02000000);  // the flag is ignored
    // The colours are set for every row, though only mixed formats use them, so the rows of equal
    // formats also show that they have no effect there.
    SetTextColor(dst.dc, PixelToColor(kTextPx));
    SetBkColor(dst.dc, PixelToColor(kBackPx));
    ASSERT_EQ(BitBlt(dst.dc, 0, 0, 1, 1, src.dc, 0, 0, c.rop), 1);
    EXPECT_EQ(dst.At(0, 0), c.expected);
  }
}

// Relies on the defaults of a new context, black text on a white background. The destination
// starts as neither, so both pixels must have been written.
TEST(BitBlt, MonochromeToColourOnFreshContextsIsBlackAndWhite) {
  Surface mono(2, 1, true);
  mono.Set(1, 0, kW);
  Surface color(2, 1, false, 0x123456);
  BitBlt(color.dc, 0, 0, 2, 1, mono.dc, 0, 0, SRCCOPY);
  EXPECT_EQ(color.At(0, 0), 0u);
  EXPECT_EQ(color.At(1, 0), kW);
}

// Transfers of a 4 x 4 source of ink into an 6 x 5 destination, drawn as
// pictures: '#' where the destination took the source.
struct ClipCase {
  const char* name;
  int x, y, width, height, sx, sy;
  // Each origin is added to the coordinates given for its own context, moving where the transfer
  // lands or where it reads.
  POINT dstOrigin, srcOrigin;
  bool clip;
  // Used only when clip is set; the right and bottom edges are exclusive.
  RECT clipRect;
  const char* picture;
};

// Whatever falls off one side is cut from the other too. "left of the source" asks for source
// columns -2 to 0; only column 0 exists, and it lands at x = 2. "source origin off the bitmap"
// reads columns -2 to 1 and rows -3 to 0, leaving two pixels at x = 2 and 3 in row 3. In "origin
// and clip", the block starts at (2, 2) and the clip ends before x = 4 and y = 3, so two pixels
// remain.
const ClipCase kClipCases[] = {
    {"inside", 1, 1, 2, 2, 0, 0, {}, {}, false, {}, "......\n.##...\n.##...\n......\n......\n"},
    {"off the destination's top-left",
     -1,
     -1,
     3,
     3,
     0,
     0,
     {},
     {},
     false,
     {},
     "##....\n##....\n......\n......\n......\n"},
    {"past the source's right and bottom",
     0,
     0,
     6,
     5,
     2,
     2,
     {},
     {},
     false,
     {},
     "##....\n##....\n......\n......\n......\n"},
    {"left of the source", 0, 0, 3, 1, -2, 0, {}, {}, false, {}, "..#...\n......\n......\n......\n......\n"},
    {"within the clip", 0, 0, 6, 5, 0, 0, {}, {}, true, {2, 1, 5, 3}, "......\n..##..\n..##..\n......\n......\n"},
    {"destination origin", 0, 0, 2, 1, 0, 0, {3, 2}, {}, false, {}, "......\n......\n...##.\n......\n......\n"},
    {"source origin", 0, 0, 4, 4, 0, 0, {}, {1, 2}, false, {}, "###...\n###...\n......\n......\n......\n"},
    {"source origin off the bitmap",
     0,
     0,
     4,
     4,
     0,
     0,
     {},
     {-2, -3},
     false,
     {},
     "......\n......\n......\n..##..\n......\n"},
    {"origin and clip, clip in device units",
     0,
     0,
     4,
     4,
     0,
     0,
     {2, 2},
     {},
     true,
     {0, 0, 4, 3},
     "......\n......\n..##..\n......\n......\n"},
};

TEST(BitBlt, ClipsToBothBitmapsAndTheDestinationClip) {
  for (const ClipCase& c : kClipCases) {
    SCOPED_TRACE(c.name);
    // The ink is uniform, so the pictures prove only where pixels land; the next test checks which
    // source pixels they are.
    Surface src(4, 4, false, 0x00FF00);
    Surface dst(6, 5, false, 0);
    SetViewportOrgEx(dst.dc, c.dstOrigin.x, c.dstOrigin.y, nullptr);
    SetViewportOrgEx(src.dc, c.srcOrigin.x, c.srcOrigin.y, nullptr);
    if (c.clip) SetClipRect(dst.dc, &c.clipRect);
    BitBlt(dst.dc, c.x, c.y, c.width, c.height, src.dc, c.sx, c.sy, SRCCOPY);
    EXPECT_EQ(dst.Picture(0x00FF00), c.picture);
  }
}

TEST(BitBlt, ReadsTheRightSourcePixels) {
  Surface src(3, 3, false);
  // Each value spells its position, row then column: 21 is row 2, column 1.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) src.Set(x, y, static_cast<std::uint32_t>(10 * y + x));
  Surface dst(3, 3, false, kW);
  BitBlt(dst.dc, -1, 0, 3, 2, src.dc, 0, 1, SRCCOPY);  // the source's first column falls off
  EXPECT_EQ(dst.At(0, 0), 11u);
  EXPECT_EQ(dst.At(1, 0), 12u);
  EXPECT_EQ(dst.At(0, 1), 21u);
  // The transfer covers x from -1 to 1, so the last column keeps its fill.
  EXPECT_EQ(dst.At(2, 0), kW);
}

TEST(BitBlt, OverlappingTransferWithinOneBitmapReadsTheOldPixels) {
  Surface s(4, 1, false);
  for (int x = 0; x < 4; ++x) s.Set(x, 0, static_cast<std::uint32_t>(x + 1));
  // Copying left to right in place would smear the first pixel into 1 1 1 1; the expected row is 1
  // 1 2 3.
  BitBlt(s.dc, 1, 0, 3, 1, s.dc, 0, 0, SRCCOPY);
  EXPECT_EQ(s.At(0, 0), 1u);
  EXPECT_EQ(s.At(1, 0), 1u);
  EXPECT_EQ(s.At(2, 0), 2u);
  EXPECT_EQ(s.At(3, 0), 3u);
}

TEST(BitBlt, WritesUnshareTheTargetOnly) {
  Surface a(2, 2, false, 0x111111);
  GdiBitmap copy(0, 0, false);
  copy.ShareFrom(*a.bitmap);
  Surface src(2, 2, false, 0x222222);
  // Writing even one pixel must give the target storage of its own first, or the change would show
  // in the copy as well.
  BitBlt(a.dc, 0, 0, 1, 1, src.dc, 0, 0, SRCCOPY);
  EXPECT_FALSE(copy.SharesPixelsWith(*a.bitmap));
  EXPECT_EQ(copy.Pixels()[0], 0x111111u);
  EXPECT_EQ(a.At(0, 0), 0x222222u);

  // A source sharing the target's storage still gives its own pixels.
  GdiBitmap shared(0, 0, false);
  shared.ShareFrom(*src.bitmap);
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, &shared);
  // Source and target start on the same storage. The target ends with the inverse of 0x222222,
  // which is 0xDDDDDD, while the source keeps its value.
  BitBlt(dc, 0, 0, 2, 2, src.dc, 0, 0, NOTSRCCOPY);
  EXPECT_EQ(shared.Pixels()[0], 0xDDDDDDu);
  EXPECT_EQ(src.At(0, 0), 0x222222u);
  DeleteDC(dc);
}

TEST(Pixels, FillAndPixelsFollowOriginAndClip) {
  Surface s(5, 4, false, 0);
  SetViewportOrgEx(s.dc, 1, 1, nullptr);
  const RECT clip{0, 0, 4, 3};
  SetClipRect(s.dc, &clip);
  // The rectangle is logical and reaches past the bitmap on every side, so the clip alone decides
  // the 4 x 3 area that is filled.
  FillSolidRect(s.dc, {-5, -5, 10, 10}, RGBColor(255, 0, 0) | 0x02000000);
  EXPECT_EQ(s.Picture(0xFF0000),
            "####.\n"
            "####.\n"
            "####.\n"
            ".....\n");
  EXPECT_EQ(GetPixel(s.dc, -1, -1), RGBColor(255, 0, 0));
  // Logical (3, 0) is device (4, 1), just past the clip's exclusive right edge. The clip limits
  // reading as well as writing.
  EXPECT_EQ(GetPixel(s.dc, 3, 0), CLR_INVALID) << "outside the clip";
  EXPECT_EQ(SetPixel(s.dc, 3, 0, 0x00FF00), CLR_INVALID);
  SetClipRect(s.dc, nullptr);
  EXPECT_EQ(GetClipRect(s.dc), (RECT{0, 0, 5, 4}));
  // With the clip gone, logical (3, 2) reaches device (4, 3), the bitmap's last pixel.
  EXPECT_EQ(SetPixel(s.dc, 3, 2, RGBColor(1, 2, 3)), RGBColor(1, 2, 3));
  EXPECT_EQ(s.At(4, 3), 0x010203u);
  EXPECT_EQ(GetPixel(s.dc, 4, 0), CLR_INVALID) << "outside the bitmap";

  POINT p{5, 7};
  // Device to logical subtracts the origin (1, 1), so (5, 7) becomes (4, 6).
  DPtoLP(s.dc, &p, 1);
  EXPECT_EQ(p, (POINT{4, 6}));
}

// SetPixel goes by brightness, unlike a colour to monochrome BitBlt, where only an exact match
// with the source's background colour turns white.
TEST(Pixels, MonochromeTakesTheNearerOfBlackAndWhite) {
  Surface s(2, 1, true, 0);
  SetPixel(s.dc, 0, 0, RGBColor(200, 200, 200));
  SetPixel(s.dc, 1, 0, RGBColor(60, 60, 60));
  EXPECT_EQ(s.At(0, 0), kW);
  EXPECT_EQ(s.At(1, 0), 0u);
}

}  // namespace
