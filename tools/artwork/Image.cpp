/*
 * Implements the pixel operations the painters share, on one row-by-row array. Blend, FillRect and
 * Paste clip to the image, so callers may draw across its edges. Crop does not clip: its rectangle
 * must lie inside the image, because At computes an index without checking it.
 */
#include "tools/artwork/Image.h"

#include <algorithm>
#include <cmath>

namespace art {

Rgb Mix(Rgb a, Rgb b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto channel = [t](std::uint8_t from, std::uint8_t to) {
    // The difference is taken as int, so it may be negative; 200 towards 100 at 0.25 gives 175.
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

Image::Image(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

void Image::Blend(int x, int y, Rgb colour, double opacity) {
  if (!Contains(x, y) || opacity <= 0) return;
  At(x, y) = Mix(At(x, y), colour, opacity);
}

void Image::FillRect(int left, int top, int right, int bottom, Rgb colour) {
  for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y)
    for (int x = std::max(left, 0); x < std::min(right, width_); ++x) At(x, y) = colour;
}

Image Image::Crop(int left, int top, int width, int height) const {
  Image part(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) part.At(x, y) = At(left + x, top + y);
  return part;
}

void Image::Paste(const Image& source, int left, int top) {
  for (int y = 0; y < source.Height(); ++y)
    for (int x = 0; x < source.Width(); ++x)
      if (Contains(left + x, top + y)) At(left + x, top + y) = source.At(x, y);
}

}  // namespace art
