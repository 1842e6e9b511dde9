#include "tools/artwork/MainWindowArt.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/artwork/Ground.h"
#include "tools/artwork/Shapes.h"
#include "tools/artwork/Text.h"

namespace art {
namespace {

constexpr Rgb kInk{71, 71, 71};
constexpr Rgb kInkShadow{255, 246, 206};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr const char* kLetteringFace = "DejaVuSans-Bold";

// Dims or lights the band outside `shape` that is closer than `width`,
// strongest at the shape's edge.
void Halo(Image& image, const Shape& shape, Rgb colour, double width, double strength) {
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      double d = shape(x + 0.5, y + 0.5);
      if (d > 0 && d < width) image.Blend(x, y, colour, strength * std::pow(1 - d / width, 1.5));
    }
}

// Engraved lettering on the key colour, its ink (with the shadow) placed
// with its left edge at `left` and its baseline on `baseline`. A pixel the
// lettering touches never keeps the key colour exactly, so that the control
// drawing it does not punch a hole into a letter.
void KeyedLettering(Image& image, const Font& font, const std::string& text, int left, int baseline) {
  Mask mask = font.Render(text);
  int x = left - InkBox(mask).left, y = baseline - font.Ascent();
  DrawEngraved(image, mask, x, y, kInk, kInkShadow);
  Image touched(image.Width(), image.Height(), kBlack);
  DrawEngraved(touched, mask, x, y, kWhite, kWhite);
  for (int py = 0; py < image.Height(); ++py)
    for (int px = 0; px < image.Width(); ++px)
      if (touched.At(px, py) != kBlack && image.At(px, py) == kKey) image.At(px, py).b -= 1;
}

// The extent of a lettering's ink plus its one-pixel shadow.
Box LetteringBox(const Font& font, const std::string& text) {
  Box ink = InkBox(font.Render(text));
  return {ink.left, ink.top - font.Ascent(), ink.right + 1, ink.bottom + 1 - font.Ascent()};
}

void RequireInside(const Image& image, const Box& area, const char* what) {
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      if (image.At(x, y) != kKey && (x < area.left || x >= area.right || y < area.top || y >= area.bottom))
        throw std::logic_error(std::string(what) + " spills out of its box");
}

// Lettering centred in `area` by the height of its capitals, so that words
// with and without descenders share one baseline.
void CentredLettering(Image& image, const Font& font, const std::string& text, const Box& area) {
  Box box = LetteringBox(font, text);
  Box capitals = LetteringBox(font, "H");
  int left = area.left + (area.Width() - box.Width()) / 2;
  int baseline = area.top + (area.Height() - capitals.Height()) / 2 - capitals.top;
  KeyedLettering(image, font, text, left, baseline);
}

void TitleStrip(Image& image) {
  const int left = 8, top = 8, right = 751, bottom = 33;
  Halo(image, RoundedRect(left + 2, top + 2, right + 1, bottom + 1, 1), Rgb{110, 70, 10}, 4, 0.45);
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      image.At(x, y) = Mix(MainGround(x, y), kWhite, 0.28 - 0.22 * (y - top) / (bottom - top));
  Bevel(image, left, top, right, bottom, {{255, 253, 238}, {255, 243, 200}}, {{140, 96, 26}, {200, 156, 66}});

  Font title(kLetteringFace, 16);
  Font version(kLetteringFace, 12);
  const int baseline = 26;
  Mask name = title.Render("Q-Z");
  int x = 20 - InkBox(name).left;
  DrawEngraved(image, name, x, baseline - title.Ascent(), Rgb{64, 64, 64}, kWhite);
  x += title.Width("Q-Z") + 8;
  DrawEngraved(image, version.Render("v1.0"), x, baseline - version.Ascent(), Rgb{84, 84, 84}, kWhite);
}

void WindowEdge(Image& image) {
  const int w = image.Width(), h = image.Height();
  Bevel(image, 0, 0, w, h, {kBlack, {255, 248, 215}, {128, 86, 28}}, {kBlack, {196, 150, 60}, {128, 86, 28}});
}

// Engraved lettering centred on its ink in [left, right) x [top, bottom).
void Caption(Image& image, const char* text, int left, int top, int right, int bottom) {
  Font font(kLetteringFace, 14);
  Mask mask = font.Render(text);
  Box ink = InkBox(mask);
  int x = left + (right - left - ink.Width() - 1) / 2 - ink.left;
  int y = top + (bottom - top - ink.Height() - 1) / 2 - ink.top;
  DrawEngraved(image, mask, x, y, Rgb{64, 64, 64}, Rgb{255, 248, 222});
}

// The raised bevel and the arrow of a cube tile, scaled to the image's size
// (32 pixels for the tile itself).
void DrawCube(Image& image, Arrow arrow) {
  const int size = image.Width();
  const double scale = size / 32.0;
  const int ring = static_cast<int>(std::lround(scale));
  std::vector<Rgb> light, dark;
  for (Rgb c : {Rgb{255, 254, 242}, Rgb{255, 246, 208}, Rgb{255, 236, 172}}) light.insert(light.end(), ring, c);
  for (Rgb c : {Rgb{142, 98, 18}, Rgb{182, 134, 38}, Rgb{218, 172, 70}}) dark.insert(dark.end(), ring, c);
  Bevel(image, 0, 0, size, size, light, dark);
  if (arrow == Arrow::None) return;
  // The arrow pointing right, in tile pixels; the others are turned from it.
  Shape tile = Polygon({{5.5, 12.5}, {16.5, 12.5}, {16.5, 7.0}, {26.5, 16.0}, {16.5, 25.0}, {16.5, 19.5}, {5.5, 19.5}});
  Shape right = [tile, scale](double x, double y) { return tile(x / scale, y / scale) * scale; };
  Shape turned = [right, arrow, size](double x, double y) {
    switch (arrow) {
      case Arrow::Up: return right(size - y, x);
      case Arrow::Down: return right(y, size - x);
      case Arrow::Left: return right(size - x, y);
      default: return right(x, y);
    }
  };
  Fill(image, Grow(turned, 1.5 * scale), Rgb{96, 88, 8});
  Fill(image, turned, Rgb{249, 225, 8});
}

}  // namespace

// The window's size and the boards' panels here, and the cube's size in
// Cube, are the game's (game/Geometry.h), which this tool may not include:
// the two are kept alike by hand.
Image Background() {
  Image image = Ground(760, 520, MainGround);
  WindowEdge(image);
  TitleStrip(image);
  // The play field sits in a raised three-pixel bevel.
  Bevel(image, 26, 58, 366, 398, {{255, 252, 235}, {255, 240, 190}, {255, 229, 160}},
        {{104, 62, 16}, {146, 98, 34}, {190, 140, 62}});
  // The sample is lit from around instead, so it reads as a picture, not a board.
  Halo(image, RoundedRect(400, 58, 740, 398, 0), Rgb{255, 252, 232}, 6.5, 0.95);
  Caption(image, "Sample", 545, 418, 603, 436);
  return image;
}

Image Cube(Arrow arrow) {
  Image image = Ground(32, 32, MainGround);
  DrawCube(image, arrow);
  return image;
}

Image IconCube(int size) {
  // The ground's hatch as smooth diagonal bands four tile pixels apart, with
  // the tile's weights across each band, 4 x 4 samples per pixel.
  static constexpr double kWeight[4] = {1.0, 0.25, 0.0, 0.25};
  const double scale = size / 32.0;
  Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      double weight = 0;
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
          const double band = (x + (i + 0.5) / 4 + y + (j + 0.5) / 4) / scale;
          weight += kWeight[static_cast<int>(band) % 4] / 16;
        }
      image.At(x, y) = Mix(Rgb{253, 206, 86}, Rgb{255, 246, 200}, weight);
    }
  DrawCube(image, Arrow::Right);
  return image;
}

Image LevelLabel() {
  Image image(60, 30, kKey);
  Font font(kLetteringFace, 14);
  // Ink on rows 11 to 21: its baseline meets the digits' baseline beside it.
  Box box = LetteringBox(font, "Level:");
  KeyedLettering(image, font, "Level:", 6 + (50 - box.Width()) / 2, 21 + 1);
  RequireInside(image, {6, 8, 56, 24}, "Level:");
  return image;
}

Image LevelDigits() {
  Image strip(200, 34, kKey);
  Font font(kLetteringFace, 15);
  for (int digit = 0; digit < 10; ++digit) {
    Image frame(20, 34, kKey);
    std::string text(1, static_cast<char>('0' + digit));
    Box box = LetteringBox(font, text);
    KeyedLettering(frame, font, text, 5 + (11 - box.Width()) / 2, 23 + 1);
    RequireInside(frame, {5, 10, 16, 25}, "a digit");
    strip.Paste(frame, 20 * digit, 0);
  }
  return strip;
}

Image Word(const char* text, int width) {
  Image image(width, 22, kKey);
  Font font(kLetteringFace, 14);
  CentredLettering(image, font, text, {0, 0, width, 22});
  RequireInside(image, {0, 0, width, 22}, text);
  return image;
}

Image MinimiseSign() {
  Image image(15, 12, kWhite);
  image.FillRect(2, 9, 13, 11, kBlack);
  return image;
}

Image CloseSign() {
  Image image(15, 12, kWhite);
  // Each stroke runs between two pixel columns, so it is two pixels wide on
  // every row from 1 to 10 and spans columns 2 to 12 like the minimise bar.
  Shape cross = Union(Stroke({3.0, 1.5}, {12.0, 10.5}, 0.8), Stroke({12.0, 1.5}, {3.0, 10.5}, 0.8));
  Fill(image, cross, kBlack);
  // Only a light touch of smoothing: near-white edge pixels would show as
  // specks on the title strip, since only pure white is left out.
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      double ink = 1 - image.At(x, y).r / 255.0;
      image.At(x, y) = Mix(kWhite, kBlack, (ink - 0.25) / 0.4);
    }
  return image;
}

}  // namespace art
