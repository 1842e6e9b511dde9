#pragma once
// Smooth shapes described by signed distance (negative inside, in pixels),
// painted with 4 x 4 samples per pixel so that their edges are soft.

#include <functional>
#include <vector>

#include "tools/artwork/Image.h"

namespace art {

struct Point {
  double x, y;
};

using Shape = std::function<double(double x, double y)>;

Shape Polygon(std::vector<Point> corners);
Shape RoundedRect(double left, double top, double right, double bottom, double radius);
Shape Stroke(Point from, Point to, double halfWidth);  // a line with round ends
Shape Union(Shape a, Shape b);
Shape Grow(Shape shape, double by);         // pushes the edge outwards
Shape Ring(Shape shape, double halfWidth);  // a band along the edge

// Paints the shape within the pixel rectangle [left, right) x [top, bottom).
void Fill(Image& image, const Shape& shape, Rgb colour, int left, int top, int right, int bottom, double opacity = 1);
void Fill(Image& image, const Shape& shape, Rgb colour, double opacity = 1);  // whole image

// A frame of `light` and `dark` rings, outermost first, on [left, right) x
// [top, bottom): light along the top and left, dark along the right and bottom,
// the two far corners dark, as a raised (or, swapped, a sunken) edge is drawn.
void Bevel(Image& image, int left, int top, int right, int bottom, const std::vector<Rgb>& light,
           const std::vector<Rgb>& dark);

}  // namespace art
