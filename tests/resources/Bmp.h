#pragma once
// Reads the embedded pictures back for the tests: the header fields and
// every pixel, decoded to RGB.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "resources/embedded.h"

namespace restest {

struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(Rgb, Rgb) = default;
  // Dark enough to be lettering rather than the yellow ground or its light lines.
  bool Ink() const { return 299 * r + 587 * g + 114 * b < 150000; }
};

inline std::ostream& operator<<(std::ostream& os, Rgb c) {
  return os << "RGB(" << c.r << ", " << c.g << ", " << c.b << ")";
}

struct Picture {
  bool valid = false;
  int width = 0, height = 0, bits = 0, paletteSize = 0;
  std::vector<Rgb> pixels;  // row by row from the top

  Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

inline std::uint32_t Le(const unsigned char* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

// A bottom-up BMP of 8 or 24 bits per pixel with a 40-byte info header;
// anything else is reported as a test failure and gives an invalid picture.
inline Picture LoadPicture(std::string_view name) {
  Picture pic;
  const resources::EmbeddedResource* res = resources::Find(name);
  if (!res) {
    ADD_FAILURE() << "no embedded picture " << name;
    return pic;
  }
  const unsigned char* d = res->begin;
  std::size_t size = res->size();
  if (size < 54 || d[0] != 'B' || d[1] != 'M' || Le(d + 14, 4) != 40 || Le(d + 2, 4) != size) {
    ADD_FAILURE() << name << ": not a BMP with a 40-byte info header and its own size";
    return pic;
  }
  pic.width = static_cast<int>(Le(d + 18, 4));
  pic.height = static_cast<int>(Le(d + 22, 4));
  pic.bits = static_cast<int>(Le(d + 28, 2));
  std::uint32_t offset = Le(d + 10, 4), compression = Le(d + 30, 4);
  pic.paletteSize = static_cast<int>(Le(d + 46, 4));
  if (pic.bits == 8 && pic.paletteSize == 0) pic.paletteSize = 256;
  std::size_t row = static_cast<std::size_t>((pic.width * pic.bits + 31) / 32 * 4);
  bool sane = compression == 0 && pic.width > 0 && pic.height > 0 && (pic.bits == 8 || pic.bits == 24) &&
              offset == 54u + 4u * static_cast<std::uint32_t>(pic.bits == 8 ? pic.paletteSize : 0) &&
              offset + row * static_cast<std::size_t>(pic.height) == size;
  if (!sane) {
    ADD_FAILURE() << name << ": unexpected layout (" << pic.bits << " bits, compression " << compression << ")";
    return pic;
  }
  for (int y = 0; y < pic.height; ++y) {
    const unsigned char* line = d + offset + row * static_cast<std::size_t>(pic.height - 1 - y);
    for (int x = 0; x < pic.width; ++x) {
      const unsigned char* p = pic.bits == 24 ? line + 3 * x : d + 54 + 4 * line[x];
      if (pic.bits == 8 && line[x] >= pic.paletteSize) {
        ADD_FAILURE() << name << ": pixel " << x << "," << y << " indexes past the palette";
        return pic;
      }
      pic.pixels.push_back({p[2], p[1], p[0]});
    }
  }
  pic.valid = true;
  return pic;
}

}  // namespace restest
