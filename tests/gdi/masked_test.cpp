// The masked copy that the strip image and the button test's reference use:
// the key left out exactly, colours one step off it drawn.
#include <gtest/gtest.h>

#include "platform/gdi/Color.h"
#include "tests/gdi/surface.h"

using namespace gdi;

namespace {

constexpr std::uint32_t kKey = 0xFCD54C;  // RGB 252, 213, 76

TEST(DrawMasked, LeavesOutExactlyTheKeyFromAnOffsetFrame) {
  // A strip of two 3 x 1 frames; the second frame drawn at (1, 0).
  Surface strip(6, 1, false, kKey);
  strip.Set(3, 0, 0x010101);
  strip.Set(5, 0, kKey ^ 0x000001);
  Surface target(5, 1, false, 0xAAAAAA);
  DrawMasked(target.dc, 1, 0, 3, 1, strip.dc, 3, 0, PixelToColor(kKey) | 0x02000000);
  EXPECT_EQ(target.At(0, 0), 0xAAAAAAu);
  EXPECT_EQ(target.At(1, 0), 0x010101u);
  EXPECT_EQ(target.At(2, 0), 0xAAAAAAu);
  EXPECT_EQ(target.At(3, 0), kKey ^ 0x000001);
  EXPECT_EQ(target.At(4, 0), 0xAAAAAAu);
}

}  // namespace
