#pragma once
// Reduces a painted picture to a small palette for the 8-bit pictures.

#include <optional>
#include <vector>

#include "tools/artwork/Image.h"

namespace art {

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> pixels;  // row by row from the top, one palette index each
};

// At most `colours` entries (median cut when the picture has more). The
// palette is padded with black to exactly `colours` entries, so a picture
// always carries the palette size it is meant to have. With a key colour,
// pixels of exactly that colour keep it and no other pixel is mapped to it,
// so that a soft edge never turns transparent.
IndexedImage Quantize(const Image& image, int colours, std::optional<Rgb> key = std::nullopt);

}  // namespace art
