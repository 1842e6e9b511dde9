/*
 * Builds BMP and PNG pictures as bytes in memory and writes such bytes to disk. The encoders
 * append to one growing buffer, headers first, so sizes and offsets are computed before the pixels
 * exist. BMP fields go out low byte first through Put and rows run bottom-up as blue, green, red;
 * PNG fields go out high byte first through PutBigEndian and rows run top-down as red, green,
 * blue. A PNG's pixels are collected in full before wrapping, because the chunk length precedes
 * the body and the checksums need the whole data.
 */
#include "tools/artwork/Files.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

namespace art {
namespace {

void Put(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutBigEndian(Bytes& out, std::uint32_t value) {
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Rounds a row up to whole 32-bit words: 3 pixels at 24 bits are 72 bits, (72 + 31) / 32 = 3
// words, so 12 bytes, of which 3 are padding.
std::uint32_t RowSize(int width, int bits) { return static_cast<std::uint32_t>((width * bits + 31) / 32 * 4); }

Bytes BmpHeaders(int width, int height, int bits, std::uint32_t paletteEntries) {
  std::uint32_t imageSize = RowSize(width, bits) * static_cast<std::uint32_t>(height);
  // Pixels start after the 14-byte file header, the 40-byte info header and four bytes per palette
  // entry; 256 entries give 1078.
  std::uint32_t offset = 14 + 40 + 4 * paletteEntries;
  Bytes out;
  out.push_back('B');
  out.push_back('M');
  Put(out, offset + imageSize, 4);
  Put(out, 0, 4);
  Put(out, offset, 4);
  Put(out, 40, 4);
  Put(out, static_cast<std::uint32_t>(width), 4);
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

// Counts from the row's own start, since the 54 header bytes before the pixels are not a multiple
// of 4.
void PadRow(Bytes& out, std::size_t rowStart, std::uint32_t rowSize) {
  while (out.size() - rowStart < rowSize) out.push_back(0);
}

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  // Built once, on the first call. Bits are taken lowest first, which is why the polynomial
  // appears in its reversed form and everything shifts right.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(const Bytes& data) {
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : data) {
    // Reducing both sums at every byte keeps them below 65536, so they fit the two 16-bit halves
    // of the result.
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void PngChunk(Bytes& out, const char* type, const Bytes& body) {
  PutBigEndian(out, static_cast<std::uint32_t>(body.size()));
  // Taken after the length is written, because the checksum covers the type and the body but not
  // the length. The type must supply four characters; its terminator is not copied.
  std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  PutBigEndian(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored (uncompressed) deflate blocks.
Bytes StoredZlib(const Bytes& raw) {
  Bytes out = {0x78, 0x01};
  std::size_t at = 0;
  // The body runs at least once, so empty input still yields the final block a deflate stream must
  // end with.
  do {
    // A stored block has a 16-bit length, so 70000 bytes become blocks of 65535 and 4465, and only
    // the second carries the last-block flag.
    std::size_t length = std::min<std::size_t>(raw.size() - at, 65535);
    bool last = at + length == raw.size();
    out.push_back(last ? 1 : 0);
    Put(out, static_cast<std::uint32_t>(length), 2);
    // The format repeats the length with its bits inverted as a check.
    Put(out, static_cast<std::uint32_t>(~length & 0xFFFF), 2);
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
               raw.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
  } while (at < raw.size());
  PutBigEndian(out, Adler32(raw));
  return out;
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
  // The entry count given here sets the pixel offset, so it has to match the number of entries the
  // next line writes.
  Bytes out = BmpHeaders(image.width, image.height, 8, static_cast<std::uint32_t>(image.palette.size()));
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

Bytes Png(const Image& image) {
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBigEndian(header, static_cast<std::uint32_t>(image.Width()));
  PutBigEndian(header, static_cast<std::uint32_t>(image.Height()));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no filter, no interlace
  PngChunk(out, "IHDR", header);
  Bytes raw;
  for (int y = 0; y < image.Height(); ++y) {
    raw.push_back(0);  // filter: none
    for (int x = 0; x < image.Width(); ++x) {
      Rgb c = image.At(x, y);
      raw.insert(raw.end(), {c.r, c.g, c.b});
    }
  }
  PngChunk(out, "IDAT", StoredZlib(raw));
  PngChunk(out, "IEND", {});
  return out;
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::error_code ignored;
  // The error code overload keeps this from throwing, for example on a bare file name with no
  // folder. If the folder really is missing, the file does not open and the check below throws.
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file.good()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace art
