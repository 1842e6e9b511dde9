#pragma once
// A plain RGB raster that every picture is painted into before it is written.

#include <cstdint>
#include <vector>

namespace art {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(Rgb, Rgb) = default;
};

// a + (b - a) * t, rounded; t is clamped to 0..1.
Rgb Mix(Rgb a, Rgb b, double t);

class Image {
 public:
  Image(int width, int height, Rgb fill = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Rgb& At(int x, int y) { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
  Rgb At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

  // Lays `colour` over the pixel with the given opacity; outside the image nothing happens.
  void Blend(int x, int y, Rgb colour, double opacity);
  void FillRect(int left, int top, int right, int bottom, Rgb colour);  // right, bottom exclusive

  // The part of this image at (left, top) of the given size.
  Image Crop(int left, int top, int width, int height) const;
  void Paste(const Image& source, int left, int top);

 private:
  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

}  // namespace art
