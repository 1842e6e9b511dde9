/*
 * Keeps an area as a list of rectangles that do not overlap, by cutting rectangles into bands
 * around one another. Empty rectangles are dropped on the way in, so an empty list is how an empty
 * area looks. Add cuts the newcomer against what is held, while Subtract cuts what is held against
 * its argument.
 */
#include "platform/vcl/Region.h"

#include <algorithm>

TRegion::TRegion(const TRect& rect) {
  if (!IsEmpty(rect)) rects_.push_back(rect);
}

TRect TRegion::Intersection(const TRect& a, const TRect& b) {
  TRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  // Rectangles that do not meet give crossed edges, such as left 10 and right 5; they become the
  // zero rectangle.
  if (IsEmpty(r)) return {};
  return r;
}

TRect TRegion::Bounds() const {
  if (rects_.empty()) return {};
  TRect b = rects_.front();
  for (const TRect& r : rects_) {
    b.left = std::min(b.left, r.left);
    b.top = std::min(b.top, r.top);
    b.right = std::max(b.right, r.right);
    b.bottom = std::max(b.bottom, r.bottom);
  }
  return b;
}

namespace {

// The parts of `r` outside `cut`: up to four bands (above, below, left, right).
void SubtractInto(const TRect& r, const TRect& cut, std::vector<TRect>& out) {
  TRect c = TRegion::Intersection(r, cut);
  if (TRegion::IsEmpty(c)) {
    out.push_back(r);
    return;
  }
  // The bands above and below take the full width, the side ones just the height of the cut, so no
  // corner is counted twice. Cutting (2, 3, 5, 6) from (0, 0, 10, 10) leaves areas 30, 40, 6 and
  // 15, which is 100 less 9.
  if (r.top < c.top) out.push_back({r.left, r.top, r.right, c.top});
  if (c.bottom < r.bottom) out.push_back({r.left, c.bottom, r.right, r.bottom});
  if (r.left < c.left) out.push_back({r.left, c.top, c.left, c.bottom});
  if (c.right < r.right) out.push_back({c.right, c.top, r.right, c.bottom});
}

}  // namespace

void TRegion::Add(const TRect& rect, std::size_t maxRects) {
  if (IsEmpty(rect)) return;
  std::vector<TRect> pieces{rect};
  for (const TRect& have : rects_) {
    std::vector<TRect> rest;
    for (const TRect& p : pieces) SubtractInto(p, have, rest);
    pieces.swap(rest);
    if (pieces.empty()) return;
  }
  rects_.insert(rects_.end(), pieces.begin(), pieces.end());
  if (rects_.size() > maxRects) {
    TRect b = Bounds();
    rects_.assign(1, b);
  }
}

void TRegion::Subtract(const TRect& rect) {
  if (IsEmpty(rect) || rects_.empty()) return;
  std::vector<TRect> rest;
  for (const TRect& r : rects_) SubtractInto(r, rect, rest);
  rects_.swap(rest);
}

void TRegion::Intersect(const TRect& rect) {
  std::vector<TRect> kept;
  for (const TRect& r : rects_) {
    TRect c = Intersection(r, rect);
    if (!IsEmpty(c)) kept.push_back(c);
  }
  rects_.swap(kept);
}
