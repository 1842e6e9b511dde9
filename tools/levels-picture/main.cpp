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
#include <optional>
#include <string>

#include "game/rules/LevelTable.h"
#include "tools/images/PictureFiles.h"

namespace {

using images::Picture;

struct Rgb {
  int R, G, B;
};

std::uint8_t& At(Picture& image, int x, int y) { return image.pixels[static_cast<std::size_t>(y * image.width + x)]; }

// The palette entry nearest to a colour.
std::uint8_t Nearest(const images::Bytes& palette, Rgb c) {
  std::size_t best = 0;
  long bestDistance = -1;
  for (std::size_t i = 0; i < palette.size() / 3; ++i) {
    const long dr = palette[3 * i] - c.R, dg = palette[3 * i + 1] - c.G, db = palette[3 * i + 2] - c.B;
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

void DrawNumber(Picture& image, int number, int left, int top, std::uint8_t ink) {
  const std::string text = std::to_string(number);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto& glyph = kDigits[static_cast<std::size_t>(text[i] - '0')];
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 3; ++col)
        if ((glyph[static_cast<std::size_t>(row)] >> (2 - col)) & 1)
          for (int dy = 0; dy < kDot; ++dy)
            for (int dx = 0; dx < kDot; ++dx)
              At(image, left + static_cast<int>(i) * 4 * kDot + col * kDot + dx, top + row * kDot + dy) = ink;
  }
}

void DrawLevel(Picture& image, const Picture& cube, int level, int left, int top, std::uint8_t empty) {
  const std::uint8_t* layout = LevelLayout(level);
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 10; ++y) {
      const bool filled = layout[LayoutIndex(x + 1, y + 1)] != 0;
      for (int py = 0; py < kCell; ++py)
        for (int px = 0; px < kCell; ++px)
          At(image, left + x * kCell + px, top + y * kCell + py) =
              filled ? cube.pixels[static_cast<std::size_t>(py * cube.height / kCell * cube.width +
                                                            px * cube.width / kCell)]
                     : empty;
    }
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path folder = argc > 1 ? argv[1] : QZ_DOCS_DIR;
  const std::filesystem::path out = folder / "levels.png";
  std::string error;
  const std::optional<Picture> cube = images::ReadBmp8(QZ_CUBE_PICTURE, error);
  if (!cube) {
    std::fprintf(stderr, "qz-levels-picture: cannot read the cube picture %s: %s\n", QZ_CUBE_PICTURE, error.c_str());
    return 1;
  }
  Picture image;
  const int rows = (LevelCount + kPerRow - 1) / kPerRow;
  image.width = kGap + kPerRow * (kBoard + kGap);
  image.height = kGap + rows * (kLabel + kBoard + kGap);
  image.palette = cube->palette;
  const std::uint8_t ground = Nearest(image.palette, {40, 36, 28});
  const std::uint8_t empty = Nearest(image.palette, {92, 84, 64});
  const std::uint8_t ink = Nearest(image.palette, {255, 230, 120});
  image.pixels.assign(static_cast<std::size_t>(image.width * image.height), ground);
  for (int level = 1; level <= LevelCount; ++level) {
    const int left = kGap + (level - 1) % kPerRow * (kBoard + kGap);
    const int top = kGap + (level - 1) / kPerRow * (kLabel + kBoard + kGap);
    DrawNumber(image, level, left, top, ink);
    DrawLevel(image, *cube, level, left, top + kLabel, empty);
  }
  const images::Bytes png = images::Png(image);
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  std::ofstream file(out, std::ios::binary);
  file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!file) {
    std::fprintf(stderr, "qz-levels-picture: cannot write %s\n", out.string().c_str());
    return 1;
  }
  return 0;
}
