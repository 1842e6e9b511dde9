/*
 * Describes shapes as functions from a point to a signed distance, negative inside and positive
 * outside, and paints them. Union, Grow and Ring wrap other shapes and alter only the number
 * returned, so they nest freely. Shapes own copies of what they were built from and can outlive
 * it. Fill looks only at the sign, sampling each pixel to smooth edges, while Bevel works apart
 * from shapes and draws plain rectangles.
 */
#include "tools/artwork/Shapes.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

double SegmentDistance(Point p, Point a, Point b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double length2 = dx * dx + dy * dy;
  // Clamping keeps the nearest point between the two ends. A segment of zero length would divide
  // by zero, so it counts as the point a.
  double t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

Shape Polygon(std::vector<Point> corners) {
  return [corners = std::move(corners)](double x, double y) {
    double distance = 1e9;
    bool inside = false;
    // j trails i and starts at the last corner, which closes the outline without repeating the
    // first corner.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      Point a = corners[i], b = corners[j];
      distance = std::min(distance, SegmentDistance({x, y}, a, b));
      // Each edge crossed to the right of the point flips the state, so an odd count means inside.
      // The uneven comparison counts a corner shared by two edges once and skips level edges, for
      // which the division would be by zero.
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -distance : distance;
  };
}

Shape RoundedRect(double left, double top, double right, double bottom, double radius) {
  double cx = (left + right) / 2, cy = (top + bottom) / 2;
  double hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
  return [=](double x, double y) {
    double qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
    // The first term measures outside the inner rectangle, the second within it. For a 10 by 10
    // box with radius 2, the centre has qx = qy = -3 and gives 0 - 3 - 2 = -5, its distance to the
    // edge.
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
  };
}

Shape Stroke(Point from, Point to, double halfWidth) {
  return [=](double x, double y) { return SegmentDistance({x, y}, from, to) - halfWidth; };
}

Shape Union(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](double x, double y) { return std::min(a(x, y), b(x, y)); };
}

Shape Grow(Shape shape, double by) {
  return [shape = std::move(shape), by](double x, double y) { return shape(x, y) - by; };
}

// Dropping the sign makes both sides of the outline alike, so the band reaches halfWidth inwards
// and outwards.
Shape Ring(Shape shape, double halfWidth) {
  return [shape = std::move(shape), halfWidth](double x, double y) { return std::abs(shape(x, y)) - halfWidth; };
}

void Fill(Image& image, const Shape& shape, Rgb colour, int left, int top, int right, int bottom, double opacity) {
  constexpr int kSamples = 4;
  for (int y = std::max(top, 0); y < std::min(bottom, image.Height()); ++y)
    for (int x = std::max(left, 0); x < std::min(right, image.Width()); ++x) {
      int inside = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          if (shape(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples) < 0) ++inside;
      // Coverage scales the opacity: 4 of the 16 samples inside paint the pixel at a quarter of
      // it.
      image.Blend(x, y, colour, opacity * inside / (kSamples * kSamples));
    }
}

void Fill(Image& image, const Shape& shape, Rgb colour, double opacity) {
  Fill(image, shape, colour, 0, 0, image.Width(), image.Height(), opacity);
}

void Bevel(Image& image, int left, int top, int right, int bottom, const std::vector<Rgb>& light,
           const std::vector<Rgb>& dark) {
  for (int i = 0; i < static_cast<int>(std::max(light.size(), dark.size())); ++i) {
    // Here r and b are the last column and row of the ring, not one past them. The light sides
    // stop before them, so the top right and bottom left corners are dark: in a 32-pixel square
    // the outer light row covers columns 0 to 30.
    int l = left + i, t = top + i, r = right - 1 - i, b = bottom - 1 - i;
    if (i < static_cast<int>(light.size())) {
      image.FillRect(l, t, r, t + 1, light[static_cast<std::size_t>(i)]);
      image.FillRect(l, t, l + 1, b, light[static_cast<std::size_t>(i)]);
    }
    if (i < static_cast<int>(dark.size())) {
      image.FillRect(r, t, r + 1, b + 1, dark[static_cast<std::size_t>(i)]);
      image.FillRect(l, b, r + 1, b + 1, dark[static_cast<std::size_t>(i)]);
    }
  }
}

}  // namespace art
