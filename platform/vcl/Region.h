#pragma once
// TRegion: an area made of disjoint rectangles (right and bottom edges
// outside). The update region of a form, and the clip of a paint that
// leaves out windowed children and opaque windowless ones, are regions.

#include <vector>

#include "platform/graphics/Canvas.h"  // TRect

class TRegion {
 public:
  TRegion() = default;
  explicit TRegion(const TRect& rect);

  bool Empty() const { return rects_.empty(); }
  const std::vector<TRect>& Rects() const { return rects_; }
  TRect Bounds() const;
  void Clear() { rects_.clear(); }

  // Adds the part of `rect` not yet covered. Past `maxRects` pieces the
  // region becomes its bounding box: painting a little more beats
  // painting a thousand slivers.
  void Add(const TRect& rect, std::size_t maxRects = 32);
  void Subtract(const TRect& rect);
  void Intersect(const TRect& rect);

  static bool IsEmpty(const TRect& r) { return r.right <= r.left || r.bottom <= r.top; }
  static TRect Intersection(const TRect& a, const TRect& b);
  static TRect Offset(const TRect& r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

 private:
  std::vector<TRect> rects_;
};
