#include "tools/artwork/Ground.h"

namespace art {

Rgb MainGround(int x, int y) {
  // A line every four pixels along x + y, with softer pixels on each side.
  static constexpr double kWeight[4] = {1.0, 0.25, 0.0, 0.25};
  constexpr Rgb kBase{253, 206, 86};
  constexpr Rgb kLine{255, 246, 200};
  return Mix(kBase, kLine, kWeight[((x + y) % 4 + 4) % 4]);
}

Rgb SideGround(int x, int y) {
  static constexpr double kWeight[3] = {0.75, 0.0, 0.0};
  constexpr Rgb kBase{253, 212, 98};
  constexpr Rgb kLine{255, 255, 255};
  return Mix(kBase, kLine, kWeight[((x + y) % 3 + 3) % 3]);
}

Image Ground(int width, int height, GroundFn ground, int left, int top) {
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.At(x, y) = ground(left + x, top + y);
  return image;
}

}  // namespace art
