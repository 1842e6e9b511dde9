// qz-levels-picture: the samples of all thirty levels side by side, six to a
// row, each under its number, drawn with the game's own cube picture at half
// its size, so that the climb from level to level can be seen at a glance.
//
//   qz-levels-picture [FOLDER]      writes FOLDER/levels.png, docs/ unless named

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/rules/LevelTable.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Rgb {
  std::uint8_t R, G, B;
};

// An 8-bit picture with its palette, row by row from the top.
struct Indexed {
  int Width = 0;
  int Height = 0;
  std::vector<Rgb> Palette;
  Bytes Pixels;
  std::uint8_t& At(int x, int y) { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
};

std::uint32_t Le(const Bytes& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
  return v;
}

// The cube picture: an uncompressed 8-bit Windows bitmap, rows bottom-up.
bool ReadBmp8(const char* path, Indexed& out) {
  std::ifstream in(path, std::ios::binary);
  const Bytes b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || Le(b, 28, 2) != 8 || Le(b, 30, 4) != 0) return false;
  const std::uint32_t offset = Le(b, 10, 4), header = Le(b, 14, 4);
  out.Width = static_cast<int>(Le(b, 18, 4));
  out.Height = static_cast<int>(Le(b, 22, 4));
  std::uint32_t colours = Le(b, 46, 4);
  if (colours == 0) colours = 256;
  const std::size_t row = static_cast<std::size_t>((out.Width + 3) / 4 * 4);
  if (b.size() < offset + row * static_cast<std::size_t>(out.Height) || 14 + header + 4 * colours > offset)
    return false;
  for (std::uint32_t i = 0; i < colours; ++i) {
    const std::size_t at = 14 + header + 4 * i;
    out.Palette.push_back({b[at + 2], b[at + 1], b[at]});
  }
  out.Pixels.resize(static_cast<std::size_t>(out.Width * out.Height));
  for (int y = 0; y < out.Height; ++y)
    for (int x = 0; x < out.Width; ++x)
      out.At(x, y) = b[offset + row * static_cast<std::size_t>(out.Height - 1 - y) + static_cast<std::size_t>(x)];
  return true;
}

std::uint32_t Crc(const Bytes& data, std::size_t from) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = from; i < data.size(); ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutBig(Bytes& out, std::uint32_t v) {
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void Chunk(Bytes& out, const char* type, const Bytes& body) {
  PutBig(out, static_cast<std::uint32_t>(body.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  PutBig(out, Crc(out, start));
}

// A palette PNG whose deflate stream holds stored blocks only: one byte a
// pixel keeps the file small enough without a compressor.
Bytes Png(const Indexed& image) {
  Bytes raw;
  for (int y = 0; y < image.Height; ++y) {
    raw.push_back(0);
    const auto row = image.Pixels.begin() + y * image.Width;
    raw.insert(raw.end(), row, row + image.Width);
  }
  Bytes zlib{0x78, 0x01};
  for (std::size_t at = 0; at < raw.size(); at += 65535) {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
    zlib.push_back(at + n == raw.size() ? 1 : 0);
    zlib.push_back(static_cast<std::uint8_t>(n));
    zlib.push_back(static_cast<std::uint8_t>(n >> 8));
    zlib.push_back(static_cast<std::uint8_t>(~n));
    zlib.push_back(static_cast<std::uint8_t>(~n >> 8));
    zlib.insert(zlib.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + n));
  }
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBig(zlib, (b << 16) | a);
  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBig(header, static_cast<std::uint32_t>(image.Width));
  PutBig(header, static_cast<std::uint32_t>(image.Height));
  header.insert(header.end(), {8, 3, 0, 0, 0});
  Chunk(png, "IHDR", header);
  Bytes palette;
  for (const Rgb& c : image.Palette) palette.insert(palette.end(), {c.R, c.G, c.B});
  Chunk(png, "PLTE", palette);
  Chunk(png, "IDAT", zlib);
  Chunk(png, "IEND", {});
  return png;
}

// The palette entry nearest to a colour.
std::uint8_t Nearest(const std::vector<Rgb>& palette, Rgb c) {
  std::size_t best = 0;
  long bestDistance = -1;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const long dr = palette[i].R - c.R, dg = palette[i].G - c.G, db = palette[i].B - c.B;
    const long d = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || d < bestDistance) best = i, bestDistance = d;
  }
  return static_cast<std::uint8_t>(best);
}

// Digits of three by five dots, a row of three bits per line from the top.
constexpr std::array<std::array<std::uint8_t, 5>, 10> kDigits{{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 3, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 2, 2},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};

constexpr int kCell = 16;  // the cube picture halved
constexpr int kBoard = 10 * kCell;
constexpr int kGap = 16;
constexpr int kLabel = 26;  // room for the number above a board
constexpr int kDot = 4;     // one dot of a digit
constexpr int kPerRow = 6;

void DrawNumber(Indexed& image, int number, int left, int top, std::uint8_t ink) {
  const std::string text = std::to_string(number);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto& glyph = kDigits[static_cast<std::size_t>(text[i] - '0')];
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 3; ++col)
        if ((glyph[static_cast<std::size_t>(row)] >> (2 - col)) & 1)
          for (int dy = 0; dy < kDot; ++dy)
            for (int dx = 0; dx < kDot; ++dx)
              image.At(left + static_cast<int>(i) * 4 * kDot + col * kDot + dx, top + row * kDot + dy) = ink;
  }
}

void DrawLevel(Indexed& image, const Indexed& cube, int level, int left, int top, std::uint8_t empty) {
  const std::uint8_t* layout = LevelLayout(level);
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 10; ++y) {
      const bool filled = layout[LayoutIndex(x + 1, y + 1)] != 0;
      for (int py = 0; py < kCell; ++py)
        for (int px = 0; px < kCell; ++px)
          image.At(left + x * kCell + px, top + y * kCell + py) =
              filled ? cube.Pixels[static_cast<std::size_t>(py * cube.Height / kCell * cube.Width +
                                                            px * cube.Width / kCell)]
                     : empty;
    }
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path folder = argc > 1 ? argv[1] : QZ_DOCS_DIR;
  const std::filesystem::path out = folder / "levels.png";
  Indexed cube;
  if (!ReadBmp8(QZ_CUBE_PICTURE, cube)) {
    std::fprintf(stderr, "qz-levels-picture: cannot read the cube picture %s\n", QZ_CUBE_PICTURE);
    return 1;
  }
  Indexed image;
  const int rows = (LevelCount + kPerRow - 1) / kPerRow;
  image.Width = kGap + kPerRow * (kBoard + kGap);
  image.Height = kGap + rows * (kLabel + kBoard + kGap);
  image.Palette = cube.Palette;
  const std::uint8_t ground = Nearest(image.Palette, {40, 36, 28});
  const std::uint8_t empty = Nearest(image.Palette, {92, 84, 64});
  const std::uint8_t ink = Nearest(image.Palette, {255, 230, 120});
  image.Pixels.assign(static_cast<std::size_t>(image.Width * image.Height), ground);
  for (int level = 1; level <= LevelCount; ++level) {
    const int left = kGap + (level - 1) % kPerRow * (kBoard + kGap);
    const int top = kGap + (level - 1) / kPerRow * (kLabel + kBoard + kGap);
    DrawNumber(image, level, left, top, ink);
    DrawLevel(image, cube, level, left, top + kLabel, empty);
  }
  const Bytes png = Png(image);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::ofstream file(out, std::ios::binary);
  file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!file) {
    std::fprintf(stderr, "qz-levels-picture: cannot write %s\n", out.string().c_str());
    return 1;
  }
  return 0;
}
