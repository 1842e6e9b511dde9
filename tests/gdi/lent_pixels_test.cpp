// A bitmap drawing in pixels that belong to someone else (a window's store).
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiBitmap.h"

namespace {

// Wraps a caller's pixel vector in a bitmap and follows who owns the pixels. Drawing through a
// context writes straight into the vector, which stays usable once the bitmap is deleted, while a
// bitmap that shares from a lent one gets storage of its own.
TEST(LentPixels, DrawingLandsInTheLendersPixels) {
  std::vector<std::uint32_t> store(6 * 4, 0x123456);
  auto* lent = new gdi::GdiBitmap(store.data(), 6, 4);
  EXPECT_EQ(lent->Pixels(), store.data());
  EXPECT_EQ(lent->Width(), 6);
  EXPECT_FALSE(lent->Monochrome());
  gdi::HDC dc = gdi::CreateCompatibleDC(nullptr);
  gdi::HGDIOBJ stock = gdi::SelectObject(dc, lent);
  // A COLORREF keeps red in its low byte and a pixel in its high one, so 0x0000FF arrives as
  // 0xFF0000.
  gdi::SetPixel(dc, 2, 1, 0x0000FF);  // COLORREF red
  EXPECT_EQ(store[1 * 6 + 2], 0xFF0000u);
  EXPECT_EQ(store[0], 0x123456u);
  gdi::SelectObject(dc, stock);
  gdi::DeleteObject(lent);
  gdi::DeleteDC(dc);
  EXPECT_EQ(store[1 * 6 + 2], 0xFF0000u) << "the lender's pixels outlive the bitmap";
}

TEST(LentPixels, ASharedCopyOwnsItsPixelsAndWritesStayApart) {
  std::vector<std::uint32_t> store(3 * 2, 0x00FF00);
  gdi::GdiBitmap lent(store.data(), 3, 2);
  // Starts as 1 x 1 monochrome so that the checks show ShareFrom replacing size and format too.
  gdi::GdiBitmap copy(1, 1, true);
  copy.ShareFrom(lent);
  EXPECT_FALSE(copy.SharesPixelsWith(lent));
  EXPECT_NE(copy.Pixels(), store.data());
  EXPECT_EQ(copy.Width(), 3);
  EXPECT_FALSE(copy.Monochrome());
  EXPECT_EQ(std::vector<std::uint32_t>(copy.Pixels(), copy.Pixels() + 6), store);
  copy.MutablePixels()[0] = 0x0000FF;
  lent.MutablePixels()[1] = 0xFF0000;
  EXPECT_EQ(store[0], 0x00FF00u);
  EXPECT_EQ(store[1], 0xFF0000u);
  EXPECT_EQ(lent.Pixels(), store.data()) << "the lent bitmap still draws in the store";
}

}  // namespace
