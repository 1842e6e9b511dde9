// The real host's windows on a real X server with no window manager (run by
// tests/x11/on_xvfb.sh): a second connection plays the other clients and the
// window manager, and checks what the server really has.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/sdl/SdlHost.h"
#include "platform/host/sdl/X11Pointer.h"

// Xlib's macros (None, Bool, ...) would clash with the test framework's names.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace {

using host::Event;
using host::EventType;

class X11WindowTest : public ::testing::Test {
 public:
  void SetUp() override {
    std::string error;
    h = host::SdlHost::Open(error);
    ASSERT_TRUE(h) << error;
    other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
  }
  void TearDown() override {
    if (other) XCloseDisplay(other);
    h.reset();
  }

  Window X(host::WindowId w) { return host::X11WindowOf(h->NativeWindow(w)); }
  int MapState(host::WindowId w) {
    XWindowAttributes a;
    XGetWindowAttributes(other, X(w), &a);
    return a.map_state;
  }
  // A main window and a side window it owns, both shown, the side one with the focus.
  std::pair<host::WindowId, host::WindowId> MainAndSide() {
    host::WindowId main = h->CreateWindow(64, 64, 0);
    host::WindowId side = h->CreateWindow(32, 32, main);
    h->ShowWindow(main);
    h->ShowWindow(side);
    h->FocusWindow(side);
    return {main, side};
  }
  // Every event the host reports within `ms`.
  std::vector<Event> Events(std::uint64_t ms) {
    std::vector<Event> all;
    Event e;
    for (std::uint64_t end = h->Now() + ms; h->WaitEvent(e, end);) all.push_back(e);
    return all;
  }

  std::unique_ptr<host::SdlHost> h;
  Display* other = nullptr;
};

// SDL skips showing a window its flags call shown; they can be stale.
TEST_F(X11WindowTest, ShowMapsAWindowThatSdlStillCallsShown) {
  host::WindowId w = h->CreateWindow(64, 64, 0);
  h->ShowWindow(w);
  ASSERT_EQ(MapState(w), IsViewable);
  XUnmapWindow(other, X(w));  // behind SDL's back: nothing read yet
  XSync(other, False);
  ASSERT_TRUE(SDL_GetWindowFlags(h->NativeWindow(w)) & SDL_WINDOW_SHOWN);
  h->ShowWindow(w);
  EXPECT_EQ(MapState(w), IsViewable);
}

// With no window manager nobody hands the focus back once a window is hidden.
TEST_F(X11WindowTest, FocusGivesAShownWindowTheInputFocus) {
  auto [main, side] = MainAndSide();
  h->HideWindow(side);
  h->FocusWindow(main);
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(other, &focus, &revert);
  EXPECT_EQ(focus, X(main));
}

// Keys come from the server to the window with the focus, as the other
// clients' key events would; a second press without a release is the
// keyboard's auto-repeat.
TEST_F(X11WindowTest, KeysReachTheFocusedWindowWithModifiersAndRepeat) {
  const host::WindowId side = MainAndSide().second;
  Events(100);
  auto send = [&](int type, KeySym sym, unsigned state) {
    XEvent e{};
    e.xkey.type = type;
    e.xkey.display = other;
    e.xkey.window = X(side);
    e.xkey.root = DefaultRootWindow(other);
    e.xkey.subwindow = 0;
    e.xkey.time = CurrentTime;
    e.xkey.same_screen = True;
    e.xkey.state = state;
    e.xkey.keycode = XKeysymToKeycode(other, sym);
    XSendEvent(other, X(side), True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &e);
  };
  send(KeyPress, XK_Control_L, 0);
  send(KeyPress, XK_q, ControlMask);
  send(KeyPress, XK_q, ControlMask);
  send(KeyRelease, XK_q, ControlMask);
  send(KeyRelease, XK_Control_L, ControlMask);
  send(KeyPress, XK_Escape, 0);
  XSync(other, False);
  std::vector<std::string> keys;
  for (const Event& e : Events(300))
    if (e.type == EventType::KeyDown || e.type == EventType::KeyUp) {
      EXPECT_EQ(e.window, side);
      keys.push_back(std::string(e.type == EventType::KeyDown ? "down " : "up ") + std::to_string(e.key) +
                     (e.shift == host::kCtrl ? " ctrl"
                      : e.shift              ? " other"
                                             : "") +
                     (e.repeat ? " repeat" : ""));
    }
  EXPECT_EQ(keys, (std::vector<std::string>{"down 81 ctrl", "down 81 ctrl repeat", "up 81 ctrl", "down 27"}));
}

// The program's own moves come back from the server late; only someone
// else's move is news, and then the pointer's positions follow it.
TEST_F(X11WindowTest, OnlyAMoveBySomeoneElseIsReported) {
  host::WindowId w = h->CreateWindow(64, 64, 0);
  h->ShowWindow(w);
  Events(100);
  for (int step = 1; step <= 5; ++step) {
    h->MoveWindow(w, {100 + 10 * step, 100});
    h->MoveWindow(w, {100 + 10 * step, 100 + 5 * step});
  }
  for (const Event& e : Events(300)) EXPECT_NE(e.type, EventType::Moved) << e.screen.x << "," << e.screen.y;

  XMoveWindow(other, X(w), 400, 300);
  XSync(other, False);
  bool moved = false;
  for (const Event& e : Events(500))
    if (e.type == EventType::Moved) {
      EXPECT_EQ(e.screen, (host::Point{400, 300}));
      moved = true;
    }
  EXPECT_TRUE(moved);
}

// A dock shows large icons: the program's 32-pixel icon goes to the desktop
// in 2 x 2 blocks, 64 pixels each way.
TEST_F(X11WindowTest, TheIconReachesTheDesktopAtSixtyFourPixelsInWholeBlocks) {
  host::WindowId w = h->CreateWindow(64, 64, 0);
  std::vector<std::uint32_t> icon(32 * 32, 0x0000FFu);
  icon[0] = 0xFF0000u;
  h->SetWindowIcon(w, {icon.data(), 32, 32, 32});
  Events(50);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  ASSERT_EQ(XGetWindowProperty(other, X(w), XInternAtom(other, "_NET_WM_ICON", False), 0, 2 + 64 * 64, False,
                               AnyPropertyType, &type, &format, &count, &after, &data),
            Success);
  ASSERT_NE(data, nullptr);
  const auto* cardinals = reinterpret_cast<const unsigned long*>(data);  // Xlib hands 32-bit items as longs
  ASSERT_EQ(count, 2u + 64 * 64);
  EXPECT_EQ(cardinals[0], 64u);
  EXPECT_EQ(cardinals[1], 64u);
  const auto rgb = [&](int x, int y) { return cardinals[2 + y * 64 + x] & 0xFFFFFFu; };
  EXPECT_EQ(rgb(0, 0), 0xFF0000u);
  EXPECT_EQ(rgb(1, 1), 0xFF0000u);
  EXPECT_EQ(rgb(2, 0), 0x0000FFu);
  EXPECT_EQ(rgb(63, 63), 0x0000FFu);
  XFree(data);
}

// SDL's surface is lent only where the server takes 0x00RRGGBB pixels; a
// present of the lent store puts only its area on the server, and where
// nothing is lent the program's own pixels are converted as before.
TEST_F(X11WindowTest, TheSurfaceIsLentWhereItIs0x00RRGGBBAndAPresentPutsOnlyItsArea) {
  constexpr int kW = 8, kH = 6;
  host::WindowId w = h->CreateWindow(kW, kH, 0);
  h->ShowWindow(w);
  Events(100);
  const bool trueColour = DefaultDepth(other, DefaultScreen(other)) == 24;
  const host::WindowStore store = h->LendStore(w);
  ASSERT_EQ(store.pixels != nullptr, trueColour);
  std::vector<std::uint32_t> own(kW * kH);
  std::uint32_t* pixels = store.pixels ? store.pixels : own.data();
  const host::PixelView view{pixels, kW, kH, kW};
  std::fill_n(pixels, kW * kH, 0xFF0000u);
  h->Present(w, view, {0, 0, kW, kH});
  std::fill_n(pixels, kW * kH, 0x00FF00u);
  h->Present(w, view, {2, 1, 3, 2});

  XImage* image = XGetImage(other, X(w), 0, 0, kW, kH, AllPlanes, ZPixmap);
  ASSERT_NE(image, nullptr);
  const unsigned long green = image->green_mask, red = image->red_mask;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
      EXPECT_EQ(XGetPixel(image, x, y), inside ? green : red) << x << "," << y;
    }
  XDestroyImage(image);
  for (const Event& e : Events(50)) EXPECT_NE(e.type, EventType::Quit) << "the window could be drawn in";
}

}  // namespace
