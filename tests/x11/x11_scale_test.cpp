// The real host at a scale on a real X server (run by tests/x11/on_xvfb.sh):
// the desktop's settings as a desktop session puts them on the server, and
// every pixel of a window an S x S block of the server's own pixels.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/sdl/SdlHost.h"
#include "platform/host/sdl/X11Pointer.h"

// Xlib's macros (None, Bool, ...) would clash with the test framework's names.
#include <SDL.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace {

class X11ScaleTest : public ::testing::Test {
 public:
  void SetUp() override {
    other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
  }
  void TearDown() override {
    h.reset();
    XDeleteProperty(other, DefaultRootWindow(other), XA_RESOURCE_MANAGER);
    XCloseDisplay(other);
    unsetenv("GDK_SCALE");
  }

  // The X resources as `xrdb` leaves them, read by every client that connects after.
  void SetResources(const std::string& text) {
    XChangeProperty(other, DefaultRootWindow(other), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    XSync(other, False);
  }
  void Open() {
    std::string error;
    h = host::SdlHost::Open(error);
    ASSERT_TRUE(h) << error;
  }
  XWindowAttributes Attributes(host::WindowId w) {
    XWindowAttributes a;
    XGetWindowAttributes(other, host::X11WindowOf(h->NativeWindow(w)), &a);
    return a;
  }

  std::unique_ptr<host::SdlHost> h;
  Display* other = nullptr;
};

TEST_F(X11ScaleTest, TheScaleComesFromGdkScaleOrXftDpiAndIsLoweredUntilTheFirstWindowFits) {
  struct Case {
    const char* gdkScale;
    const char* resources;
    int width;
    int scale;
  } cases[] = {
      {nullptr, "Xft.dpi:\t192\n", 100, 2},
      {nullptr, "Xft.antialias:\t1\nXft.dpi:\t144\n", 100, 1},
      {"2", "", 100, 2},
      {"1", "Xft.dpi:\t192\n", 100, 1},
      {"3", "", 100, 3},
      {nullptr, "Xft.dpi:\t192\n", 760, 1},  // 1520 pixels do not fit the 1280 of the screen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.gdkScale ? c.gdkScale : "-") << " " << c.resources << " " << c.width);
    if (c.gdkScale)
      setenv("GDK_SCALE", c.gdkScale, 1);
    else
      unsetenv("GDK_SCALE");
    SetResources(c.resources);
    Open();
    const host::WindowId w = h->CreateWindow(c.width, 50, 0);
    h->ShowWindow(w);
    EXPECT_EQ(h->Scale(), c.scale);
    const XWindowAttributes a = Attributes(w);
    EXPECT_EQ(a.width, c.width * c.scale);
    EXPECT_EQ(a.height, 50 * c.scale);
    EXPECT_EQ(h->Desktop().w, WidthOfScreen(DefaultScreenOfDisplay(other)) / c.scale);
    h.reset();
  }
}

// At every depth the server has: 24 bits, and 16 (where the surface is converted).
TEST_F(X11ScaleTest, EachPixelIsATwoByTwoBlockOfTheServersPixels) {
  setenv("GDK_SCALE", "2", 1);
  Open();
  constexpr int kW = 8, kH = 6;
  const host::WindowId w = h->CreateWindow(kW, kH, 0);
  h->ShowWindow(w);
  std::vector<std::uint32_t> pixels(kW * kH, 0xFF0000u);
  const host::PixelView view{pixels.data(), kW, kH, kW};
  h->Present(w, view, {0, 0, kW, kH});
  std::fill(pixels.begin(), pixels.end(), 0x00FF00u);
  h->Present(w, view, {2, 1, 3, 2});

  XImage* image = XGetImage(other, host::X11WindowOf(h->NativeWindow(w)), 0, 0, kW * 2, kH * 2, AllPlanes, ZPixmap);
  ASSERT_NE(image, nullptr);
  const unsigned long green = image->green_mask, red = image->red_mask;
  for (int y = 0; y < kH * 2; ++y)
    for (int x = 0; x < kW * 2; ++x) {
      const bool inside = x / 2 >= 2 && x / 2 < 5 && y / 2 >= 1 && y / 2 < 3;
      EXPECT_EQ(XGetPixel(image, x, y), inside ? green : red) << x << "," << y;
    }
  XDestroyImage(image);
}

}  // namespace
