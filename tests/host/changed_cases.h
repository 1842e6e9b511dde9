#pragma once
// What a host answers when asked which part of an area would change on an
// 8 x 6 window: the same cases for every host.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/host/host.h"

inline void ExpectChangedBoxes(host::Host& h, host::WindowId w) {
  const std::vector<std::uint32_t> red(8 * 6, 0xFF0000);
  h.Present(w, {red.data(), 8, 6, 8}, {0, 0, 8, 6});
  struct Case {
    std::vector<host::Point> changed;  // pixels that differ from what the window shows
    host::Rect area;
    host::Rect expected;  // w == 0: nothing to present
  } cases[] = {
      {{}, {0, 0, 8, 6}, {0, 0, 0, 0}},
      {{{3, 2}}, {0, 0, 8, 6}, {3, 2, 1, 1}},
      {{{1, 1}, {6, 4}}, {0, 0, 8, 6}, {1, 1, 6, 4}},
      {{{6, 1}, {1, 4}}, {0, 0, 8, 6}, {1, 1, 6, 4}},
      {{{6, 4}}, {0, 0, 4, 4}, {0, 0, 0, 0}},            // outside the area
      {{{0, 0}, {7, 5}}, {5, 3, 20, 20}, {7, 5, 1, 1}},  // the area reaches past the window
  };
  for (const Case& c : cases) {
    std::vector<std::uint32_t> now = red;
    for (host::Point p : c.changed) now[p.y * 8 + p.x] = 0x0000FF;
    const host::Rect box = h.Changed(w, {now.data(), 8, 6, 8}, c.area);
    SCOPED_TRACE(testing::Message() << "area " << c.area.x << "," << c.area.y << " changed " << c.changed.size());
    if (c.expected.w == 0)
      EXPECT_TRUE(box.w <= 0 || box.h <= 0) << box.x << "," << box.y << " " << box.w << "x" << box.h;
    else
      EXPECT_EQ(box, c.expected) << box.x << "," << box.y << " " << box.w << "x" << box.h;
  }
}
