#pragma once
// Reading a bitmap's pixels in a test without changing how it is held: an
// 8-bit picture read through Pixels() would turn 32-bit for good, and every
// drawing after it would take the other path.

#include <cstdint>
#include <vector>

#include "platform/gdi/GdiBitmap.h"

namespace testing_pixels {

// Row by row from the top, 0x00RRGGBB.
inline std::vector<std::uint32_t> PixelsOf(const gdi::GdiBitmap& bitmap) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(bitmap.Width()) * bitmap.Height());
  for (int y = 0; y < bitmap.Height(); ++y)
    bitmap.ReadRow(0, y, bitmap.Width(), pixels.data() + static_cast<std::ptrdiff_t>(y) * bitmap.Width());
  return pixels;
}

}  // namespace testing_pixels
