/*
 * Turns pictures into BMP or PNG bytes in memory and puts such bytes on disk. Both bitmap encoders
 * append to what the shared header builder returns, so headers, palette and rows must follow in
 * that order. The PNG encoder builds an indexed and an RGB form in one pass and hands one of them
 * to the picture module.
 */
#include "tools/artwork/Files.h"

#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

#include "tools/images/PictureFiles.h"

namespace art {
namespace {

// Low byte first, as BMP fields need: 3780 in 4 bytes becomes C4 0E 00 00.
void Put(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Rounds up to whole 32-bit words: 5 pixels at 24 bits are 15 bytes, stored as 16.
std::uint32_t RowSize(int width, int bits) { return static_cast<std::uint32_t>((width * bits + 31) / 32 * 4); }

Bytes BmpHeaders(int width, int height, int bits, std::uint32_t paletteEntries) {
  std::uint32_t imageSize = RowSize(width, bits) * static_cast<std::uint32_t>(height);
  std::uint32_t offset = 14 + 40 + 4 * paletteEntries;
  Bytes out;
  out.push_back('B');
  out.push_back('M');
  Put(out, offset + imageSize, 4);
  Put(out, 0, 4);
  Put(out, offset, 4);
  Put(out, 40, 4);
  Put(out, static_cast<std::uint32_t>(width), 4);
  // A positive height means bottom-up rows, so the encoders start at the last one.
  Put(out, static_cast<std::uint32_t>(height), 4);
  Put(out, 1, 2);  // planes
  Put(out, static_cast<std::uint32_t>(bits), 2);
  Put(out, 0, 4);  // BI_RGB
  Put(out, imageSize, 4);
  Put(out, 3780, 4);  // 96 pixels per inch
  Put(out, 3780, 4);
  Put(out, paletteEntries, 4);
  Put(out, 0, 4);
  return out;
}

// Counts from the row's start because the 54 header bytes are not themselves a multiple of 4.
void PadRow(Bytes& out, std::size_t rowStart, std::uint32_t rowSize) {
  while (out.size() - rowStart < rowSize) out.push_back(0);
}

}  // namespace

Bytes Bmp24(const Image& image) {
  Bytes out = BmpHeaders(image.Width(), image.Height(), 24, 0);
  std::uint32_t rowSize = RowSize(image.Width(), 24);
  for (int y = image.Height() - 1; y >= 0; --y) {
    std::size_t rowStart = out.size();
    for (int x = 0; x < image.Width(); ++x) {
      Rgb c = image.At(x, y);
      out.insert(out.end(), {c.b, c.g, c.r});
    }
    PadRow(out, rowStart, rowSize);
  }
  return out;
}

Bytes Bmp8(const IndexedImage& image) {
  Bytes out = BmpHeaders(image.width, image.height, 8, static_cast<std::uint32_t>(image.palette.size()));
  // Palette entries take four bytes, the last one reserved as zero.
  for (Rgb c : image.palette) out.insert(out.end(), {c.b, c.g, c.r, 0});
  std::uint32_t rowSize = RowSize(image.width, 8);
  for (int y = image.height - 1; y >= 0; --y) {
    std::size_t rowStart = out.size();
    auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(y * image.width);
    out.insert(out.end(), row, row + image.width);
    PadRow(out, rowStart, rowSize);
  }
  return out;
}

// With an exact palette where the colours fit in one, as the icons' few dozen
// do: a third of the bytes of the same picture in RGB.
Bytes Png(const Image& image) {
  images::Picture rgb{image.Width(), image.Height(), {}, {}};
  images::Picture indexed = rgb;
  std::map<std::uint32_t, std::uint8_t> index;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      Rgb c = image.At(x, y);
      rgb.pixels.insert(rgb.pixels.end(), {c.r, c.g, c.b});
      // A new colour gets the count so far as its index, matching its place in the palette. From
      // the 257th colour on the cast wraps, but then the RGB form is the one used.
      auto [at, added] = index.try_emplace(std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b,
                                           static_cast<std::uint8_t>(index.size()));
      if (added) indexed.palette.insert(indexed.palette.end(), {c.r, c.g, c.b});
      indexed.pixels.push_back(at->second);
    }
  return images::Png(index.size() <= 256 ? indexed : rgb);
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::error_code ignored;
  // A folder that can't be made shows up as a failed open, which the check below reports.
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file.good()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace art
