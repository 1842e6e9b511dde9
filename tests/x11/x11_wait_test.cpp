// The wait on the X server's connection, on a real display (run by
// tests/x11/on_xvfb.sh). An event sent from a second connection stands for
// anything the server may send while the program sleeps.

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/host/sdl/X11Wait.h"

// Xlib's macros (None, Bool, ...) would clash with the test framework's names.
#include <SDL.h>
#include <SDL_syswm.h>

namespace {

class X11WaitTest : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("wait", 0, 0, 64, 64, SDL_WINDOW_BORDERLESS);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info));
    ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
    display = info.info.x11.display;
    xwindow = info.info.x11.window;
    other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);  // as the host has it: SDL queues the message
    SDL_PumpEvents();                            // what creating the window brought
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    wait = std::make_unique<host::X11Wait>(window);
    made = SDL_GetTicks64();
    ASSERT_FALSE(wait->Sleep(0, 10)) << "the first call is SDL's turn";
  }
  void TearDown() override {
    if (other) XCloseDisplay(other);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // A message to the window from the second connection, on its way.
  void SendFromOutside() {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = xwindow;
    e.xclient.message_type = XInternAtom(other, "QZ_TEST", False);
    e.xclient.format = 32;
    XSendEvent(other, xwindow, False, NoEventMask, &e);
    XSync(other, False);
  }

  SDL_Window* window = nullptr;
  Display* display = nullptr;
  Window xwindow = 0;
  Display* other = nullptr;
  std::unique_ptr<host::X11Wait> wait;
  std::uint64_t made = 0;  // SDL ticks when the wait was made
};

TEST_F(X11WaitTest, SleepsThroughQuietAndGivesSdlItsTurnWhenDue) {
  EXPECT_TRUE(wait->Sleep(1, 20));
  EXPECT_FALSE(wait->Sleep(1 + host::X11Wait::kSdlTurn, 20));
}

// Each case leaves the message where SDL has yet to take it; the wait must not
// sleep over it (it would sleep until SDL's turn, and say it slept).
TEST_F(X11WaitTest, WakesForWhatTheDisplayHoldsWhereverItWaits) {
  struct Case {
    const char* name;
    void (*where)(X11WaitTest&);
  };
  const Case cases[] = {
      {"on the socket", [](X11WaitTest&) {}},
      // A round trip reads the event off the socket into Xlib's queue.
      {"in Xlib's queue", [](X11WaitTest& t) { XSync(t.display, False); }},
      {"in SDL's queue", [](X11WaitTest&) { SDL_PumpEvents(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SendFromOutside();
    c.where(*this);
    EXPECT_FALSE(wait->Sleep(1, 60000));
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
}

// A display quiet for a while gets no more turns: the wait sleeps as long
// as it is asked to. Anything that comes brings the turns back.
TEST_F(X11WaitTest, AQuietDisplayGetsNoTurnsUntilSomethingComes) {
  const std::uint64_t quiet = made + host::X11Wait::kLively;
  EXPECT_TRUE(wait->Sleep(quiet + 5 * host::X11Wait::kSdlTurn, 20));
  SendFromOutside();
  EXPECT_FALSE(wait->Sleep(quiet + 5 * host::X11Wait::kSdlTurn, 60000));
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  EXPECT_FALSE(wait->Sleep(SDL_GetTicks64() + host::X11Wait::kSdlTurn, 20)) << "SDL's turn, after what came";
}

// Something that comes after the first second brings SDL a turn at least
// every kSdlTurn for a second from then: the sleeps in between end at the
// turn however long they were asked to be, and after that second the wait
// sleeps as long as it is asked to again.
TEST_F(X11WaitTest, AStirAfterTheFirstSecondBringsTurnsForASecondFromThen) {
  using host::X11Wait;
  // The wait reckons from the `now` it is given and, after a poll, from SDL's
  // clock: the first second goes by for real.
  SDL_Delay(static_cast<Uint32>(X11Wait::kLively));
  EXPECT_TRUE(wait->Sleep(SDL_GetTicks64(), 20)) << "no turn: quiet since the window was made";
  SendFromOutside();
  const std::uint64_t before = SDL_GetTicks64();
  ASSERT_FALSE(wait->Sleep(before, 60000));
  const std::uint64_t came = SDL_GetTicks64();  // the second runs from between `before` and this
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  ASSERT_LT(came - before, X11Wait::kLively / 4) << "too slow a machine for the times below";

  EXPECT_FALSE(wait->Sleep(came + X11Wait::kSdlTurn, 3000)) << "SDL's turn";
  const auto asleep = std::chrono::steady_clock::now();
  EXPECT_TRUE(wait->Sleep(came + X11Wait::kSdlTurn + 50, 3000));
  EXPECT_LT(std::chrono::steady_clock::now() - asleep, std::chrono::milliseconds(1000)) << "woken for the turn";
  EXPECT_FALSE(wait->Sleep(came + 2 * X11Wait::kSdlTurn, 3000)) << "the next turn";
  EXPECT_FALSE(wait->Sleep(before + X11Wait::kLively - 50, 3000)) << "a turn near the second's end";
  EXPECT_TRUE(wait->Sleep(came + X11Wait::kLively + X11Wait::kSdlTurn, 20)) << "no turns after the second";
  EXPECT_TRUE(wait->Sleep(came + X11Wait::kLively + 5 * X11Wait::kSdlTurn, 20));
}

// A signal that came before the sleep (or during it) ends the sleep, and SDL's
// own handler still makes its quit event; a second signal does the same.
TEST_F(X11WaitTest, ASignalEndsTheSleepAndSdlStillQuits) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const std::uint64_t quiet = SDL_GetTicks64() + 10 * host::X11Wait::kLively;
    ASSERT_EQ(raise(SIGTERM), 0);
    EXPECT_FALSE(wait->Sleep(quiet, 5000));
    SDL_PumpEvents();
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT), 1);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    EXPECT_TRUE(wait->Sleep(quiet, 20)) << "the signal is taken once";
  }
}

}  // namespace
