#include <gtest/gtest.h>

#include "platform/host/host.h"

namespace {

TEST(ClipToWindow, KeepsThePartInsideTheClientArea) {
  struct Case {
    host::Rect area;
    host::Rect clipped;
  } cases[] = {
      {{2, 3, 4, 5}, {2, 3, 4, 5}},       // inside
      {{-2, -3, 20, 30}, {0, 0, 10, 8}},  // over every edge
      {{8, 6, 5, 5}, {8, 6, 2, 2}},       // over the right and bottom edges
      {{-9, 2, 4, 4}, {0, 2, 0, 4}},      // left of it
      {{3, 8, 2, 2}, {3, 8, 2, 0}},       // below it
  };
  for (const Case& c : cases) {
    const host::Rect r = host::ClipToWindow(c.area, 10, 8);
    EXPECT_EQ(r, c.clipped) << c.area.x << "," << c.area.y << " " << c.area.w << "x" << c.area.h;
  }
}

}  // namespace
