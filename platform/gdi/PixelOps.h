#pragma once
// Pixel helpers shared by the drawing layer's sources.

#include <cstdint>

#include "platform/gdi/Color.h"

namespace gdi {

// The pixel that a colour becomes in a bitmap: itself in a colour bitmap, the
// nearer of black and white in a monochrome one.
inline std::uint32_t StoredPixel(bool monochrome, COLORREF color) {
  const std::uint32_t p = ColorToPixel(color);
  if (!monochrome) return p;
  const int sum = static_cast<int>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF));
  return sum >= 3 * 128 ? 0xFFFFFF : 0x000000;
}

// `ink` laid over `under` with coverage `alpha` (0..255).
inline std::uint32_t Blend(std::uint32_t under, std::uint32_t ink, unsigned alpha) {
  if (alpha == 0) return under;
  if (alpha == 255) return ink;
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const unsigned u = (under >> shift) & 0xFF, i = (ink >> shift) & 0xFF;
    out |= ((i * alpha + u * (255 - alpha) + 127) / 255) << shift;
  }
  return out;
}

}  // namespace gdi
