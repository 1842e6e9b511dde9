/*
 * Drives FakeHost and FakeAudio with scripts and checks what a program under test would see.
 * Input, window events and timed actions are queued first; nothing reaches the program until
 * PollEvent or WaitEvent hands it out, and it is at delivery that pointer position, target window
 * and focus are settled. Time is simulated: it starts at 1000 ms and moves when a wait, an awaited
 * sound or AdvanceTo moves it, so the expected times are exact. FakeAudio reads the clock of the
 * host it is built on, which is why the sound tests step that host between calls.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/fake/FakeAudio.h"
#include "platform/host/fake/FakeHost.h"
#include "tests/host/changed_cases.h"
#include "tests/host/wav.h"

namespace {

using host::Event;
using host::EventType;
using host::FakeHost;
using host::MouseButton;
using host::Point;

// Builds a bare event for Push. Fields other than type and window keep the defaults of Event, and
// window 0 means no window, as for Quit.
Event Make(EventType type, host::WindowId window = 0) {
  Event e;
  e.type = type;
  e.window = window;
  return e;
}

// A wait with nothing to deliver returns false with the clock at its deadline. A deadline already
// past (1200 when it is 1500) returns at once and leaves the clock alone, as does a poll.
TEST(FakeClock, WaitJumpsToTheDeadlineAndNeverGoesBack) {
  FakeHost fake;
  Event e;
  EXPECT_EQ(fake.Now(), 1000u);
  EXPECT_FALSE(fake.WaitEvent(e, 1500));
  EXPECT_EQ(fake.Now(), 1500u);
  EXPECT_FALSE(fake.WaitEvent(e, 1200));
  EXPECT_FALSE(fake.PollEvent(e));
  EXPECT_EQ(fake.Now(), 1500u);
}

// Actions are sorted by time, not by the order of the calls, and two at the same time run in the
// order they were scripted: a before b at 1100. The action at 1300 lies beyond the deadline of
// 1200 and has to stay in the script.
TEST(FakeClock, ActionsRunInTimeOrderAtTheirTimeWithinTheDeadline) {
  FakeHost fake;
  std::vector<std::string> ran;
  auto log = [&](const std::string& name) {
    // The name is captured by value because the parameter is gone once log returns, while the
    // action runs later, inside a wait.
    return [&, name] { ran.push_back(name + "@" + std::to_string(fake.Now())); };
  };
  fake.At(1300, log("c"));
  fake.At(1100, log("a"));
  fake.At(1100, log("b"));
  // After counts from the current time: 1000 + 50 = 1050. The nested call is made when the clock
  // reads 1050, so its action is due at 1060, ahead of those at 1100.
  fake.After(50, [&] {
    ran.push_back("first@" + std::to_string(fake.Now()));
    fake.After(10, log("nested"));  // scripted from inside, still within this wait
  });
  Event e;
  // Each wait hands control back after one action, so the program sees what it changed.
  EXPECT_FALSE(fake.WaitEvent(e, 1200));
  EXPECT_EQ(ran, (std::vector<std::string>{"first@1050"}));
  EXPECT_EQ(fake.Now(), 1050u);
  while (fake.Now() < 1200) EXPECT_FALSE(fake.WaitEvent(e, 1200));
  EXPECT_EQ(ran, (std::vector<std::string>{"first@1050", "nested@1060", "a@1100", "b@1100"}));
  // Action c is still scripted, so the wait to 5000 stops at 1300 to run it. With the script
  // empty, the next wait goes all the way to 5000.
  EXPECT_TRUE(fake.Pending());
  EXPECT_FALSE(fake.WaitEvent(e, 5000));
  EXPECT_EQ(ran.back(), "c@1300");
  EXPECT_FALSE(fake.Pending());
  EXPECT_FALSE(fake.WaitEvent(e, 5000));
  EXPECT_EQ(fake.Now(), 5000u);
}

// The order within one wait: an event already queued is returned first, and actions run when the
// queue is empty. An action that queues an event ends the wait at the action's own time, not at
// the deadline.
TEST(FakeClock, QueuedEventsComeBeforeActionsAndAnActionsEventEndsTheWait) {
  FakeHost fake;
  bool ranEarly = false;
  fake.Push(Make(EventType::Exposed, 7));
  // Due at the very time the clock starts, yet the first wait has to return Exposed without
  // running it; ranEarly would show if it had.
  fake.At(1000, [&] {
    ranEarly = true;
    fake.Push(Make(EventType::CloseRequested, 7));
  });
  fake.At(1400, [&] { fake.Push(Make(EventType::Quit)); });
  // Due at the same 1400 as the action that queues Quit. The third wait must return with Quit
  // before getting here, so this action is still in the script when the test ends.
  fake.At(1400, [&] { FAIL() << "the wait ends with the event of the action before"; });

  Event e;
  ASSERT_TRUE(fake.WaitEvent(e, 9000));
  EXPECT_EQ(e.type, EventType::Exposed);
  EXPECT_EQ(e.window, 7);
  EXPECT_FALSE(ranEarly);
  ASSERT_TRUE(fake.WaitEvent(e, 9000));
  EXPECT_EQ(e.type, EventType::CloseRequested);
  EXPECT_EQ(fake.Now(), 1000u);
  ASSERT_TRUE(fake.WaitEvent(e, 9000));
  EXPECT_EQ(e.type, EventType::Quit);
  EXPECT_EQ(fake.Now(), 1400u);
}

// A poll runs an action due at 1000 and returns its event, but does not move the clock to reach
// the one due 1 ms later, which stays pending.
TEST(FakeClock, PollTakesOnlyWhatIsDueNow) {
  FakeHost fake;
  fake.At(1000, [&] { fake.Push(Make(EventType::Exposed)); });
  fake.At(1001, [&] { fake.Push(Make(EventType::Quit)); });
  Event e;
  ASSERT_TRUE(fake.PollEvent(e));
  EXPECT_EQ(e.type, EventType::Exposed);
  EXPECT_FALSE(fake.PollEvent(e));
  EXPECT_EQ(fake.Now(), 1000u);
  EXPECT_TRUE(fake.Pending());
}

// The hang limit is measured from where the script runs out. The action at 1200 hands control back
// there, and 1700 is exactly 500 ms on. After the action at 90,000 a wait to 90,501 is 501 ms with
// an empty script, one too many. EXPECT_DEATH runs its statement in a child process, so both death
// checks start from the same state.
TEST(FakeClockDeathTest, WaitingWithNothingScriptedPastTheHangLimitAborts) {
  FakeHost fake;
  fake.SetHangLimit(500);
  fake.At(1200, [] {});
  Event e;
  EXPECT_FALSE(fake.WaitEvent(e, 1700));  // 500 ms after the last action: still allowed
  fake.At(90'000, [] {});
  EXPECT_FALSE(fake.WaitEvent(e, 50'000));  // something is still scripted
  EXPECT_FALSE(fake.WaitEvent(e, 90'500));
  EXPECT_DEATH(fake.WaitEvent(e, 90'501), "fake host: the program waited 500 ms with nothing scripted");
  EXPECT_DEATH(fake.WaitEvent(e, UINT64_MAX), "nothing scripted");
}

// Two overlapping windows, a hidden one and a minimised one.
class FakeInput : public ::testing::Test {
 public:
  // Window a covers (0,0) to (99,99) and b covers (50,50) to (149,149), with b on top because it
  // is shown later. Minimising queues an event, which is taken here so that the tests start with
  // an empty queue. It is the first event out, so creating, moving and showing windows queued none
  // before it.
  void SetUp() override {
    a = Window({0, 0}, true);
    b = Window({50, 50}, true);
    hidden = Window({200, 200}, false);
    minimized = Window({300, 300}, true);
    fake.MinimizeWindow(minimized);
    Event reported;
    EXPECT_TRUE(fake.PollEvent(reported));
    EXPECT_EQ(reported.type, EventType::Minimized);
    EXPECT_EQ(reported.window, minimized);
  }
  // Makes a 100 x 100 window without an owner. The tests rely on this size when they pick points
  // just inside or outside an edge.
  host::WindowId Window(Point at, bool visible) {
    host::WindowId id = fake.CreateWindow(100, 100, 0);
    fake.MoveWindow(id, at);
    if (visible) fake.ShowWindow(id);
    return id;
  }
  FakeHost fake;
  host::WindowId a = 0, b = 0, hidden = 0, minimized = 0;
};

// The rows run in order and build on each other: a button pressed in one row stays held until a
// later row releases it.
TEST_F(FakeInput, MouseEventsCarryTheWindowUnderThePointAndTheHeldButtons) {
  enum Op { Move, Press, Release };
  struct Case {
    Op op;
    Point at;
    MouseButton button;
    EventType type;
    // Resolved against the fixture with this->* at the check; a null entry expects window 0.
    host::WindowId FakeInput::*window;  // nullptr: no window
    // The buttons held after the event: a press counts its own button, a release no longer does.
    // Letting go of the left one while the right is down therefore expects kRightHeld alone.
    unsigned shift;
  } cases[] = {
      {Move, {10, 10}, MouseButton::Left, EventType::MouseMove, &FakeInput::a, 0},
      {Press, {60, 60}, MouseButton::Left, EventType::MouseDown, &FakeInput::b, host::kLeftHeld},
      {Move, {99, 99}, MouseButton::Left, EventType::MouseMove, &FakeInput::b, host::kLeftHeld},
      {Press, {99, 99}, MouseButton::Right, EventType::MouseDown, &FakeInput::b, host::kLeftHeld | host::kRightHeld},
      {Release, {40, 40}, MouseButton::Left, EventType::MouseUp, &FakeInput::a, host::kRightHeld},
      {Release, {40, 40}, MouseButton::Right, EventType::MouseUp, &FakeInput::a, 0},
      {Move, {250, 250}, MouseButton::Left, EventType::MouseMove, nullptr, 0},  // hidden
      {Move, {350, 350}, MouseButton::Left, EventType::MouseMove, nullptr, 0},  // minimised
      {Move, {150, 150}, MouseButton::Left, EventType::MouseMove, nullptr, 0},  // just outside b
      {Press, {149, 149}, MouseButton::Middle, EventType::MouseDown, &FakeInput::b, host::kMiddleHeld},
  };
  // One at a time: queued motions in a row would be merged.
  Point before;
  for (const Case& c : cases) {
    if (c.op == Move) fake.MoveMouse(c.at);
    if (c.op == Press) fake.PressMouse(c.at, c.button);
    if (c.op == Release) fake.ReleaseMouse(c.at, c.button);
    SCOPED_TRACE(testing::Message() << "at " << c.at.x << "," << c.at.y);
    EXPECT_EQ(fake.MousePosition(), before) << "the pointer moves on delivery, not when scripted";
    Event e;
    ASSERT_TRUE(fake.WaitEvent(e, 2000));
    before = c.at;
    EXPECT_EQ(e.type, c.type);
    EXPECT_EQ(e.screen, c.at);
    EXPECT_EQ(e.window, c.window ? this->*c.window : 0);
    EXPECT_EQ(e.shift, c.shift);
    // The Left in the Move rows is a filler for the table, so the button is compared for presses
    // and releases alone.
    if (c.type != EventType::MouseMove) {
      EXPECT_EQ(e.button, c.button);
    }
    EXPECT_EQ(fake.MousePosition(), c.at);
  }
  EXPECT_EQ(fake.Now(), 1000u) << "queued events take no time";
}

// A press or release ends a run, so motions are not merged across it. The seven queued events come
// out as four: (10,10) gives way to (20,20), and (30,30) and (40,40) give way to (50,50).
TEST_F(FakeInput, ARunOfQueuedMotionsIsDeliveredAsItsNewest) {
  fake.MoveMouse({10, 10});
  fake.MoveMouse({20, 20});
  fake.PressMouse({20, 20});
  fake.MoveMouse({30, 30});
  fake.MoveMouse({40, 40});
  fake.MoveMouse({50, 50});
  fake.ReleaseMouse({50, 50});
  struct Expected {
    EventType type;
    Point screen;
  } expected[] = {
      {EventType::MouseMove, {20, 20}},
      {EventType::MouseDown, {20, 20}},
      {EventType::MouseMove, {50, 50}},
      {EventType::MouseUp, {50, 50}},
  };
  for (const Expected& x : expected) {
    Event e;
    ASSERT_TRUE(fake.PollEvent(e));
    EXPECT_EQ(e.type, x.type);
    EXPECT_EQ(e.screen, x.screen);
    EXPECT_EQ(fake.MousePosition(), x.screen) << "the position of the event handed out, not of one held back";
  }
  Event e;
  EXPECT_FALSE(fake.PollEvent(e));
  // The motions merged away must not linger in the queue, or a program that loops while something
  // is pending would see them.
  EXPECT_FALSE(fake.Pending());
}

TEST_F(FakeInput, ClickIsMovePressReleaseAndTheWindowIsFoundAtDelivery) {
  fake.Click({60, 60});
  // The point (60,60) lies in both windows and b is on top, so the events would name b if the
  // window were looked up when Click is called.
  fake.HideWindow(b);  // between scripting and delivery: the click lands on a
  std::vector<EventType> types;
  Event e;
  while (fake.PollEvent(e)) {
    types.push_back(e.type);
    EXPECT_EQ(e.window, a);
  }
  EXPECT_EQ(types, (std::vector<EventType>{EventType::MouseMove, EventType::MouseDown, EventType::MouseUp}));
}

// One rule for the focus: the window last shown, raised or focused, while it
// is shown. A key goes to the window that has it when the key is delivered.
TEST_F(FakeInput, KeysGoToTheWindowLastShownRaisedOrFocusedWhileItIsShown) {
  // The steps are cumulative: a row starts with the windows and the focus that the rows before it
  // left. Focusing or raising a hidden window leaves the focus on b.
  const struct {
    const char* step;
    std::function<void()> change;
    host::WindowId FakeInput::*focus;  // nullptr: none
  } cases[] = {
      {"raise a", [&] { fake.RaiseWindow(a); }, &FakeInput::a},
      {"focus b", [&] { fake.FocusWindow(b); }, &FakeInput::b},
      {"focus a hidden window", [&] { fake.FocusWindow(hidden); }, &FakeInput::b},
      {"raise a hidden window", [&] { fake.RaiseWindow(hidden); }, &FakeInput::b},
      {"hide another window", [&] { fake.HideWindow(a); }, &FakeInput::b},
      {"hide b", [&] { fake.HideWindow(b); }, nullptr},
      {"show a", [&] { fake.ShowWindow(a); }, &FakeInput::a},
      {"destroy a", [&] { fake.DestroyWindow(a); }, nullptr},
  };
  // A new key for each row, so that an event left over from an earlier row fails the comparison.
  int key = 'A';
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    fake.PressKey(key, host::kShift | host::kCtrl);
    c.change();  // between scripting and delivery
    const host::WindowId focus = c.focus ? this->*c.focus : 0;
    EXPECT_EQ(fake.Focused(), focus);
    // One PressKey queues both a KeyDown and a KeyUp. With no window focused they are still
    // delivered, carrying window 0.
    for (EventType type : {EventType::KeyDown, EventType::KeyUp}) {
      Event e;
      ASSERT_TRUE(fake.PollEvent(e));
      EXPECT_EQ(e.type, type);
      EXPECT_EQ(e.window, focus);
      EXPECT_EQ(e.key, key);
      EXPECT_EQ(e.shift, host::kShift | host::kCtrl);
      EXPECT_FALSE(e.repeat);
    }
    ++key;
  }
  fake.KeyDown(host::kVkLeft, 0, true);
  Event e;
  ASSERT_TRUE(fake.PollEvent(e));
  EXPECT_TRUE(e.repeat);
  EXPECT_EQ(e.key, host::kVkLeft);
  EXPECT_FALSE(fake.PollEvent(e));
}

// Minimized and Restored pushed as the desktop's own reports have to change the window's state,
// not merely pass through. The state is read after the poll that delivers the event.
TEST_F(FakeInput, PlatformMinimiseAndRestoreReachTheWindowState) {
  fake.Push(Make(EventType::Minimized, a));
  fake.Push(Make(EventType::Restored, minimized));
  Event e;
  ASSERT_TRUE(fake.PollEvent(e));
  EXPECT_TRUE(fake.FindWindow(a)->minimized);
  ASSERT_TRUE(fake.PollEvent(e));
  EXPECT_FALSE(fake.FindWindow(minimized)->minimized);
  fake.ShowWindow(a);
  EXPECT_FALSE(fake.FindWindow(a)->minimized) << "showing a minimised window restores it";
}

// The width is widened before the multiplication, so the product is computed in size_t rather than
// int.
std::vector<std::uint32_t> Filled(int w, int h, std::uint32_t colour) {
  return std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, colour);
}

// Runs the shared cases of ExpectChangedBoxes, which the SdlHost test also uses, so the fake and
// the real host are held to the same answers.
TEST(FakeWindows, ChangedIsTheBoxOfThePixelsThatDifferFromTheFrame) {
  for (int scale : {1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    FakeHost fake({0, 0, 1280, 1024}, scale);
    auto w = fake.CreateWindow(8, 6, 0);
    fake.ShowWindow(w);
    ExpectChangedBoxes(fake, w);
  }
}

// A high-density screen: the program's pixels and points, the player's
// physical ones, S x S of them to each of the program's.
TEST(FakeWindows, AtScaleTwoEachPixelIsABlockAndScriptedPointsArePhysical) {
  FakeHost fake({0, 0, 2560, 1600}, 2);
  EXPECT_EQ(fake.Desktop(), (host::Rect{0, 0, 1280, 800}));
  auto w = fake.CreateWindow(4, 3, 0);
  // Given in program pixels: (10,20) puts the window's corner at physical (20,40), which is the
  // origin of the ScreenPixel checks below.
  fake.MoveWindow(w, {10, 20});
  fake.ShowWindow(w);
  std::vector<std::uint32_t> pixels(4 * 3, 0xFF0000);
  pixels[1 * 4 + 2] = 0x00FF00;  // program pixel (2, 1)
  fake.Present(w, {pixels.data(), 4, 3, 4}, {0, 0, 4, 3});
  // The frame is kept in physical pixels: 4 x 3 at scale 2 is 8 x 6.
  ASSERT_EQ(fake.FindWindow(w)->frame.size(), 8u * 6u);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) {
      // Halving with integer division maps physical columns 4 and 5 and rows 2 and 3 to program
      // pixel (2,1).
      const bool green = x / 2 == 2 && y / 2 == 1;
      EXPECT_EQ(fake.ScreenPixel({20 + x, 40 + y}, 7), green ? 0x00FF00u : 0xFF0000u) << x << "," << y;
    }
  // The columns just left and right of the window, which spans 20 to 27, give the background value
  // passed in.
  EXPECT_EQ(fake.ScreenPixel({19, 40}, 7), 7u);
  EXPECT_EQ(fake.ScreenPixel({28, 40}, 7), 7u);

  // Delivered in program pixels: (25,43) halves to (12,21), which is the window's corner (10,20)
  // plus (2,1).
  fake.PressMouse({25, 43});  // physical (5, 3) of the window: its program pixel (2, 1)
  // Also physical: (101,61) rounds down to (50,30). The press queued before it must still find the
  // window at its old place, so the move may not take effect ahead of its own event.
  fake.MoveByDesktop(w, {101, 61});
  Event e;
  ASSERT_TRUE(fake.PollEvent(e));
  EXPECT_EQ(e.window, w);
  EXPECT_EQ(e.screen, (Point{12, 21}));
  ASSERT_TRUE(fake.PollEvent(e));
  EXPECT_EQ(e.screen, (Point{50, 30})) << "a move between two program pixels lands on the one it covers";
}

// The area (1,1,9,9) is cut to the 4 x 4 window, leaving 3 x 3, or 9 pixels. With the window at
// (2,2) they land on screen (3,3) to (5,5). The rest of the top window reads 0 and still hides the
// red one beneath it.
TEST(FakeWindows, PresentKeepsTheAreaAndScreenPixelFollowsTheZOrder) {
  FakeHost fake;
  auto bottom = fake.CreateWindow(4, 4, 0);
  auto top = fake.CreateWindow(4, 4, 0);
  fake.MoveWindow(top, {2, 2});
  fake.ShowWindow(bottom);
  fake.ShowWindow(top);
  auto red = Filled(4, 4, 0xFF0000), green = Filled(4, 4, 0x00FF00);
  fake.Present(bottom, {red.data(), 4, 4, 4}, {0, 0, 4, 4});
  fake.Present(top, {green.data(), 4, 4, 4}, {1, 1, 9, 9});  // clipped to 3 x 3

  EXPECT_EQ(fake.FindWindow(top)->presents, 1);
  EXPECT_EQ(fake.FindWindow(top)->presentedPixels, 9u);
  struct Case {
    Point at;
    std::uint32_t pixel;
  } cases[] = {
      {{0, 0}, 0xFF0000}, {{3, 1}, 0xFF0000},
      {{2, 2}, 0x0},      {{2, 5}, 0x0},  // the top window's pixels left out of the present
      {{3, 3}, 0x00FF00}, {{5, 5}, 0x00FF00},
      {{6, 6}, 7},        {{4, 1}, 7},  // off every window: the background
  };
  for (const Case& c : cases) EXPECT_EQ(fake.ScreenPixel(c.at, 7), c.pixel) << c.at.x << "," << c.at.y;

  // The point (3,3) is inside both windows, so it shows whichever is uppermost: red once bottom is
  // raised, green when bottom is minimised, and the background when top is hidden as well.
  fake.RaiseWindow(bottom);
  EXPECT_EQ(fake.ScreenPixel({3, 3}), 0xFF0000u);
  fake.MinimizeWindow(bottom);
  EXPECT_EQ(fake.ScreenPixel({3, 3}, 7), 0x00FF00u);
  fake.HideWindow(top);
  EXPECT_EQ(fake.ScreenPixel({3, 3}, 7), 7u);
}

// Windows() lists from bottom to top. Raising the owner moves it above other and carries the owned
// window up with it, so the owned one ends last.
TEST(FakeWindows, OwnedWindowsStayAboveAndMinimiseWithTheirOwner) {
  FakeHost fake;
  auto owner = fake.CreateWindow(10, 10, 0);
  auto owned = fake.CreateWindow(10, 10, owner);
  auto other = fake.CreateWindow(10, 10, 0);
  fake.RaiseWindow(owner);
  std::vector<host::WindowId> order;
  for (const FakeHost::Window* w : fake.Windows()) order.push_back(w->id);
  EXPECT_EQ(order, (std::vector<host::WindowId>{other, owner, owned}));

  fake.MinimizeWindow(owner);
  EXPECT_TRUE(fake.FindWindow(owned)->minimized);
  EXPECT_FALSE(fake.FindWindow(other)->minimized);
  Event e;
  ASSERT_TRUE(fake.PollEvent(e));
  EXPECT_EQ(e.type, EventType::Minimized);
  // The restore is delivered by the very next poll, so minimising the pair must have queued a
  // single event, not one for the owned window too.
  fake.Push(Make(EventType::Restored, owner));
  ASSERT_TRUE(fake.PollEvent(e));
  EXPECT_FALSE(fake.FindWindow(owned)->minimized);
  fake.DestroyWindow(owner);
  EXPECT_EQ(fake.FindWindow(owner), nullptr);
  // Destroying the owner leaves the owned window in place, next to other.
  EXPECT_EQ(fake.Windows().size(), 2u);
}

// A desktop that keeps nothing of the windows it does not show: an iconified
// window and the windows it owns lose what they show, whether the program or
// the desktop iconified them, and what is presented while they are; a
// restore brings nothing back by itself.
TEST(FakeWindows, ADesktopThatDropsMinimisedPixelsLosesThemOnIconifying) {
  for (const bool drops : {false, true}) {
    for (const bool byDesktop : {false, true}) {
      SCOPED_TRACE(std::string(drops ? "drops" : "keeps") + (byDesktop ? ", by the desktop" : ", by the program"));
      FakeHost fake;
      fake.SetDropsMinimizedPixels(drops);
      auto owner = fake.CreateWindow(2, 2, 0);
      auto owned = fake.CreateWindow(2, 2, owner);
      const std::vector<std::uint32_t> red(4, 0xFF0000);
      for (auto w : {owner, owned}) {
        fake.ShowWindow(w);
        fake.Present(w, {red.data(), 2, 2, 2}, {0, 0, 2, 2});
      }
      // Both ways leave one Minimized event to poll. Minimising from the program acts at once,
      // while the pushed event acts when it is delivered.
      if (byDesktop)
        fake.Push(Make(EventType::Minimized, owner));
      else
        fake.MinimizeWindow(owner);
      Event e;
      ASSERT_TRUE(fake.PollEvent(e));
      const std::vector<std::uint32_t> green(4, 0x00FF00);
      // Presented while iconified, top row only. If pixels are kept, the owned window ends with a
      // green row over a red one; if they are dropped, this row is lost as well.
      fake.Present(owned, {green.data(), 2, 2, 2}, {0, 0, 2, 1});
      fake.Push(Make(EventType::Restored, owner));
      ASSERT_TRUE(fake.PollEvent(e));
      const std::uint32_t lost = FakeHost::kLostPixel;
      using Pixels = std::vector<std::uint32_t>;
      EXPECT_EQ(fake.FindWindow(owner)->frame, drops ? Pixels(4, lost) : red);
      EXPECT_EQ(fake.FindWindow(owned)->frame,
                drops ? Pixels(4, lost) : (Pixels{0x00FF00, 0x00FF00, 0xFF0000, 0xFF0000}));
    }
  }
}

// Content is kept by row and column, not by its index in the buffer. Going from 3 x 2 to 2 x 3
// drops the third column (3 and 6) and fills the new third row with 0.
TEST(FakeWindows, ResizeKeepsTheContentThatFits) {
  FakeHost fake;
  auto w = fake.CreateWindow(3, 2, 0);
  std::vector<std::uint32_t> px = {1, 2, 3, 4, 5, 6};
  fake.Present(w, {px.data(), 3, 2, 3}, {0, 0, 3, 2});
  fake.ResizeWindow(w, 2, 3);
  EXPECT_EQ(fake.FindWindow(w)->frame, (std::vector<std::uint32_t>{1, 2, 4, 5, 0, 0}));
}

// Length is data bytes over bytes per second, rounded up to a millisecond. 17640 bytes at 44100 x
// 2 x 2 = 176400 a second give 100 ms; 161 bytes at 16000 a second are 10.06 ms and count as 11. A
// zero rate or a buffer that is no WAV gives 0.
TEST(FakeSound, LengthComesFromTheHeaderRoundedUp) {
  using hosttest::Wav;
  using hosttest::WavFormat;
  struct Case {
    WavFormat format;
    std::size_t bytes;
    std::uint64_t ms;
  } cases[] = {
      {{44100, 2, 16}, 17640, 100}, {{22050, 1, 8}, 2205, 100},
      {{44100, 2, 16}, 4, 1},  // one frame still takes a millisecond
      {{8000, 1, 16}, 161, 11},     {{44100, 2, 16}, 0, 0},
      {{0, 2, 16}, 100, 0},  // no rate: unreadable
  };
  FakeHost fake;
  host::FakeAudio audio(fake);
  for (const Case& c : cases) {
    auto wav = Wav(c.format, hosttest::Saw(c.bytes));
    audio.PlaySound(wav.data(), wav.size());
    EXPECT_EQ(audio.Sounds().back().length, c.ms) << c.format.rate << " Hz, " << c.bytes << " bytes";
  }
  std::vector<std::uint8_t> junk(64, 'x');
  audio.PlaySound(junk.data(), junk.size());
  EXPECT_EQ(audio.Sounds().back().length, 0u);
}

// The first sound would run from 1000 to 1100 but is cut at 1030. The second then lasts until 1030
// + 50 = 1080, where WaitSound puts the clock. The third starts at 2000, long after, so it leaves
// the second's end alone.
TEST(FakeSound, ANewerSoundCutsTheOneStillPlayingAndWaitingPassesItsLength) {
  FakeHost fake;
  host::FakeAudio audio(fake);
  auto longer = hosttest::Wav({}, hosttest::Saw(17640));  // 100 ms
  auto shorter = hosttest::Wav({}, hosttest::Saw(8820));  // 50 ms
  Event e;
  audio.PlaySound(longer.data(), longer.size());
  fake.WaitEvent(e, 1030);
  audio.PlaySound(shorter.data(), shorter.size());
  audio.WaitSound();
  EXPECT_EQ(fake.Now(), 1080u);
  fake.WaitEvent(e, 2000);
  audio.PlaySound(shorter.data(), shorter.size());

  ASSERT_EQ(audio.Sounds().size(), 3u);
  const auto& s = audio.Sounds();
  // Compares addresses: the log holds the caller's pointer, so the bytes can be read through it
  // only while the caller's buffer lives.
  EXPECT_EQ(s[0].data, longer.data());
  EXPECT_EQ(s[0].size, longer.size());
  EXPECT_EQ(s[0].end, 1030u) << "cut by the newer sound";
  EXPECT_EQ(s[1].start, 1030u);
  EXPECT_EQ(s[1].end, 1080u) << "it had ended before the third began";
  EXPECT_EQ(s[2].end, 2050u);
  fake.WaitEvent(e, 3000);
  audio.WaitSound();
  EXPECT_EQ(fake.Now(), 3000u) << "waiting for a sound already over takes no time";
}

TEST(FakeShell, LinksAreLogged) {
  FakeHost fake;
  fake.OpenUrl("mailto:someone@example.org");
  fake.OpenUrl("https://example.org/");
  EXPECT_EQ(fake.Links(), (std::deque<std::string>{"mailto:someone@example.org", "https://example.org/"}));
}

// A long run holds the count and the last entries of its logs, the whole log
// only where a test asks for it.
TEST(FakeShell, ALongRunKeepsTheCountAndTheLastEntriesOfItsLogs) {
  const std::size_t kept = host::RecentLog<std::string>::kKept;
  FakeHost fake;
  host::FakeAudio audio(fake), whole(fake);
  // Set before the first sound, so that nothing has been dropped from this log yet.
  whole.KeepAllSounds();
  const std::vector<std::uint8_t> wav = hosttest::Wav({}, hosttest::Saw(8820));
  // Five more than the log keeps, so entries 0 to 4 fall out and the oldest one left is link 5.
  for (std::size_t i = 0; i < kept + 5; ++i) {
    fake.OpenUrl("link " + std::to_string(i));
    audio.PlaySound(wav.data(), wav.size());
    whole.PlaySound(wav.data(), wav.size());
    // The last pass also steps 10 ms after its sound, hence the newest start is Now() - 10.
    fake.AdvanceTo(fake.Now() + 10);
  }
  EXPECT_EQ(fake.LinksOpened(), kept + 5);
  ASSERT_EQ(fake.Links().size(), kept);
  EXPECT_EQ(fake.Links().front(), "link 5");
  EXPECT_EQ(fake.Links().back(), "link " + std::to_string(kept + 4));
  EXPECT_EQ(audio.Played(), kept + 5);
  ASSERT_EQ(audio.Sounds().size(), kept);
  EXPECT_EQ(audio.Sounds().back().start, fake.Now() - 10);
  EXPECT_EQ(whole.Sounds().size(), kept + 5) << "all of them, as asked";
}

}  // namespace
