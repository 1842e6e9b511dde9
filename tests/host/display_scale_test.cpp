// The scale a high-density desktop asks for, from its settings, and lowered
// until the first window fits.

#include <gtest/gtest.h>

#include "platform/host/sdl/DisplayScale.h"

namespace {

TEST(DisplayScale, GdkScaleWhereItIsAWholeNumberElseXftDpiInStepsOf96) {
  struct Case {
    const char* gdkScale;
    const char* resources;
    int scale;
  } cases[] = {
      {nullptr, nullptr, 1},
      {"2", nullptr, 2},
      {"1", "Xft.dpi:\t192\n", 1},  // GDK_SCALE wins
      {"1.5", "Xft.dpi:\t192\n", 2},
      {"", "Xft.dpi:\t192\n", 2},
      {"0", "Xft.dpi:\t96\n", 1},
      {nullptr, "Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 1},  // rounded down
      {nullptr, "Xft.antialias:\t1\nXft.dpi:\t288\n", 3},
      {nullptr, "Xft.dpi:\t191.9\n", 1},
      {nullptr, "Xft.dpi:\t48\n", 1},
      {nullptr, "*Xft.dpi:\t192\nXcursor.size:\t48\n", 1},  // not the name itself
  };
  for (const Case& c : cases)
    EXPECT_EQ(host::ScaleFromSettings(c.gdkScale, c.resources), c.scale)
        << (c.gdkScale ? c.gdkScale : "(unset)") << " / " << (c.resources ? c.resources : "(none)");
}

TEST(DisplayScale, LoweredUntilTheWindowFitsTheDesktop) {
  struct Case {
    int scale;
    host::Rect desktop;
    int fitting;
  } cases[] = {
      {2, {0, 0, 2560, 1600}, 2}, {2, {0, 0, 1520, 1040}, 2},  // just fits
      {2, {0, 0, 1519, 1600}, 1}, {3, {0, 0, 2560, 1440}, 2},
      {2, {0, 0, 1280, 1024}, 1}, {1, {0, 0, 640, 480}, 1},  // never below 1
  };
  for (const Case& c : cases)
    EXPECT_EQ(host::FittingScale(c.scale, 760, 520, c.desktop), c.fitting) << c.scale << " on " << c.desktop.w;
}

}  // namespace
