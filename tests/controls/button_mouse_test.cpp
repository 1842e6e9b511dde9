/*
 * Drives a TOutlookBtn with simulated mouse input and checks the events it raises, the look it
 * takes on and how often it repaints. Watch hooks the button's events and appends a short text for
 * each to `log`, so one comparison covers both which events came and in what order. Input is
 * queued on `fake` and takes effect when Idle runs, after which the log, the paint count or the
 * pixels are read. Time matters too: a second press soon after the first on the same spot counts
 * as a double click, so tests that click repeatedly move the clock on in between.
 */
#include <string>
#include <vector>

#include "platform/vcl/Image.h"
#include "tests/controls/button.h"

namespace {

// Anything that is neither left nor right is called "middle". These words become part of the log
// texts the tests compare with.
const char* Name(TMouseButton button) { return button == mbLeft ? "left" : button == mbRight ? "right" : "middle"; }

class ButtonMouseTest : public ButtonTest {
 protected:
  // Records the button's events in order; `atClick` runs inside OnClick.
  void Watch(TOutlookBtn& button, std::function<void()> atClick = {}) {
    // The handlers write to the fixture's `log`, not to anything in the button, so the entries can
    // still be read once the button is gone.
    button.OnMouseDown = [this](TObject*, TMouseButton b, TShiftState shift, int, int) {
      log.push_back(std::string("down ") + Name(b) + (shift.Contains(ssDouble) ? " double" : ""));
    };
    button.OnMouseUp = [this](TObject*, TMouseButton b, TShiftState, int, int) {
      log.push_back(std::string("up ") + Name(b));
    };
    button.OnClick = [this, atClick = std::move(atClick)](TObject*) {
      // Logged before `atClick` runs, so the entry is there even when that handler deletes the
      // button.
      log.push_back("click");
      if (atClick) atClick();
    };
  }

  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// A title-strip button through its whole life under the mouse.
TEST_F(ButtonMouseTest, TitleButtonRisesSinksAndFlattensWithTheMouse) {
  auto sign = MakeGlyph(15, 12);
  auto* button = MakeButton({50, 30, 72, 46}, bsMSOffice, sign.get());
  // A 15 by 12 glyph in the 22 by 16 button is centred at (7 / 2, 4 / 2) = (3, 2); pressed, it
  // moves to (4, 3).
  const Look rest{.glyph = sign.get(), .glyphAt = {3, 2}};
  Look raised = rest;
  raised.frame = kRaised;
  const Look pressed{.glyph = sign.get(), .glyphAt = {4, 3}, .frame = kSunken};
  // Shows gives "" on a match, so the starting text must be something else, or a click that never
  // came would pass.
  std::string duringClick = "not clicked";
  Watch(*button, [&] {
    // Paints what is pending at once; the handler runs inside the event, before Idle could do it.
    // The button is still expected to look pressed at this point.
    form->Update();
    duringClick = Shows(*button, pressed);
  });
  EXPECT_EQ(Shows(*button, rest), "");

  fake.MoveMouse(Screen(*button, 5, 5));
  Idle();
  EXPECT_EQ(Shows(*button, raised), "");
  fake.PressMouse(Screen(*button, 5, 5));
  Idle();
  EXPECT_EQ(Shows(*button, pressed), "");
  // One pixel away from the press but still on the button, which is enough for a click.
  fake.ReleaseMouse(Screen(*button, 6, 5));
  Idle();
  EXPECT_EQ(duringClick, "");
  // The click comes before the button-up event, which is why the handler above still finds the
  // button sunken.
  EXPECT_EQ(log, (Log{"down left", "click", "up left"}));
  EXPECT_EQ(Shows(*button, raised), "");
  fake.MoveMouse(Screen(20, 20));
  Idle();
  EXPECT_EQ(Shows(*button, rest), "");
}

TEST_F(ButtonMouseTest, ReleasedOutsideGivesNoClickAndLeavesItUnhovered) {
  auto sign = MakeGlyph(15, 12);
  auto* button = MakeButton({50, 30, 72, 46}, bsMSOffice, sign.get());
  Watch(*button);
  fake.PressMouse(Screen(*button, 5, 5));
  Idle();
  // The button is 22 wide, so x = 30 lies outside it. The up event still goes to the button that
  // took the press.
  fake.ReleaseMouse(Screen(*button, 30, 5));
  Idle();
  EXPECT_EQ(log, (Log{"down left", "up left"}));
  EXPECT_EQ(Shows(*button, {.glyph = sign.get(), .glyphAt = {3, 2}}), "");
}

// A title button (the main window's minimise and close) risen under the
// pointer and pressed, the pointer dragged off it, within the window or off
// its edge, a pass of the idle loop, then the release there: no click, and
// nothing of the risen frame stays lit.
TEST_F(ButtonMouseTest, ATitleButtonDraggedOffBeforeTheReleaseIsLeftUnlit) {
  auto sign = MakeGlyph(15, 12);
  auto* button = MakeButton({50, 30, 72, 46}, bsMSOffice, sign.get());
  Watch(*button);
  struct Case {
    const char* name;
    host::Point off;
  };
  // Both points count as off the button: x = 40 is past its width of 22 but still in the form,
  // while x = -30 lies left of the form's own edge.
  for (const Case& c : {Case{"within the window", Screen(*button, 40, 5)}, Case{"off the window", Screen(-30, 5)}}) {
    SCOPED_TRACE(c.name);
    // Both rounds use the same button and log, so the entries of the round before have to go
    // first.
    log.clear();
    fake.MoveMouse(Screen(*button, 5, 5));
    Idle();
    fake.PressMouse(Screen(*button, 5, 5));
    Idle();
    fake.MoveMouse(c.off);
    Idle();
    fake.ReleaseMouse(c.off);
    Idle();
    EXPECT_EQ(log, (Log{"down left", "up left"}));
    EXPECT_EQ(Shows(*button, {.glyph = sign.get(), .glyphAt = {3, 2}}), "");
    Application->ProcessMessagesUntil(fake.Now() + 1000);  // the next press is no double click
  }
}

// The title strip's minimise button iconifies the window on a desktop that
// keeps nothing of an iconified window; restored, by the desktop or by the
// program, the window shows all it painted again.
TEST_F(ButtonMouseTest, ARestoredWindowPresentsAgainWhatTheDesktopDroppedWhileIconified) {
  // Makes the fake desktop forget a window's pixels when it is iconified, so a restored window is
  // right only if it presents them again.
  fake.SetDropsMinimizedPixels(true);
  auto sign = MakeGlyph(15, 12);
  auto* minimise = MakeButton({50, 30, 72, 46}, bsMSOffice, sign.get());
  minimise->OnClick = [](TObject*) { Application->Minimize(); };
  Idle();
  const host::FakeHost::Window& window = *fake.FindWindow(form->Handle());
  // Copies as many pixels from the form's own buffer as the desktop's frame holds. It is called
  // anew in each round, after the restore.
  const auto painted = [&] { return std::vector<std::uint32_t>(form->Pixels(), form->Pixels() + window.frame.size()); };
  for (const bool byDesktop : {true, false}) {
    SCOPED_TRACE(byDesktop ? "by the desktop" : "by the program");
    fake.Click(Screen(*minimise, 5, 5));
    Idle();
    ASSERT_TRUE(Application->Minimized());
    // Proves that the pixels were really lost; otherwise the comparison after the restore could
    // pass on the old frame.
    ASSERT_EQ(window.frame, std::vector<std::uint32_t>(window.frame.size(), host::FakeHost::kLostPixel));
    // The desktop reports its restore as an event, which Idle then delivers; the program calls the
    // application directly.
    if (byDesktop) {
      host::Event restored;
      restored.type = host::EventType::Restored;
      restored.window = form->Handle();
      fake.Push(restored);
    } else {
      Application->Restore();
    }
    Idle();
    EXPECT_FALSE(Application->Minimized());
    EXPECT_EQ(window.frame, painted());
    Application->ProcessMessagesUntil(fake.Now() + 1000);  // the next press is no double click
  }
}

TEST_F(ButtonMouseTest, AReleaseOfAPressFromElsewhereRepaintsButDoesNotClick) {
  // bsNormal does not repaint for hovering, so the single paint counted below comes from the
  // release and not from the pointer's arrival.
  auto* button = MakeButton({50, 30, 72, 46}, bsNormal);
  Watch(*button);
  fake.PressMouse(Screen(-20, -20));  // off the window: nobody takes it
  Idle();
  fake.ReleaseMouse(Screen(*button, 5, 5));
  Idle();
  EXPECT_EQ(log, (Log{"up left"}));
  EXPECT_EQ(button->paints, 1);
  EXPECT_EQ(Shows(*button, {.frame = kRaised}), "");
}

TEST_F(ButtonMouseTest, ADoubleClickClicksOnceAndItsSecondPressLooksUnpressed) {
  auto* button = MakeButton({50, 30, 72, 46}, bsNormal);
  Watch(*button);
  fake.Click(Screen(*button, 5, 5));
  Idle();
  // No time has passed since the click, so this press arrives as a double click. It is logged with
  // "double", leaves the frame raised, and its release brings no further click.
  fake.PressMouse(Screen(*button, 5, 5));
  Idle();
  EXPECT_EQ(Shows(*button, {.frame = kRaised}), "");
  fake.ReleaseMouse(Screen(*button, 5, 5));
  Idle();
  EXPECT_EQ(log, (Log{"down left", "click", "up left", "down left double", "up left"}));
}

TEST_F(ButtonMouseTest, AClickHandlerMayFreeTheButton) {
  auto* button = MakeButton({50, 30, 72, 46}, bsNormal);
  // After this the pointer is dead, so the test looks only at the log and the form. No "up left"
  // follows, since the button that would raise it is gone.
  Watch(*button, [&] { delete button; });
  fake.Click(Screen(*button, 5, 5));
  Idle();
  EXPECT_EQ(log, (Log{"down left", "click"}));
  EXPECT_EQ(form->ControlCount(), 0);
}

// `down` and `up` are the exact log texts expected, in the wording that Watch and Name produce.
struct OtherButtonCase {
  host::MouseButton button;
  const char* down;
  const char* up;
};

class ButtonOtherButtons : public ButtonMouseTest, public ::testing::WithParamInterface<OtherButtonCase> {};

TEST_P(ButtonOtherButtons, RaiseOnlyTheirDownAndUpEvents) {
  auto* button = MakeButton({50, 30, 72, 46}, bsNormal);
  Watch(*button);
  fake.PressMouse(Screen(*button, 5, 5), GetParam().button);
  Idle();
  // Checked while the button is held: a right or middle press does not sink the frame as a left
  // press does.
  EXPECT_EQ(Shows(*button, {.frame = kRaised}), "");
  fake.ReleaseMouse(Screen(*button, 5, 5), GetParam().button);
  Idle();
  EXPECT_EQ(log, (Log{GetParam().down, GetParam().up}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonOtherButtons,
                         ::testing::Values(OtherButtonCase{host::MouseButton::Right, "down right", "up right"},
                                           OtherButtonCase{host::MouseButton::Middle, "down middle", "up middle"}),
                         [](const auto& test) { return std::string(test.param.down + 5); });  // after "down "

TEST_F(ButtonMouseTest, ALinkAreaDrawsNothingAndTakesClicksOverItsWholeRectangle) {
  auto* beneath = new TImage(form);
  beneath->SetParent(form);
  beneath->SetBounds(0, 0, kFormWidth, kFormHeight);
  beneath->Picture()->Assign(MakeBitmap(kFormWidth, kFormHeight, Pattern).get());
  auto* link = MakeButton({48, 68, 393, 105}, bsNone);
  Watch(*link);
  fake.Click(Screen(*link, 0, 0));
  // The area is 393 - 48 = 345 wide and 105 - 68 = 37 high, so (344, 36) is its last pixel,
  // opposite the corner clicked first. So far from the first click, this one is not logged as
  // double.
  fake.Click(Screen(*link, 344, 36));
  Idle();
  EXPECT_EQ(log, (Log{"down left", "click", "up left", "down left", "click", "up left"}));
  // The pattern is read at form positions, hence the button's corner at (48, 68) is added.
  EXPECT_EQ(Differences(link->BoundsRect(), [](int x, int y) { return Px(Pattern(48 + x, 68 + y)); }), "");
}

struct HoverCase {
  BStyle style;
  int paints;  // on entering, and again on leaving
};

class ButtonHover : public ButtonTest, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(ButtonHover, EnterAndLeaveRepaintOnlyStylesThatShowIt) {
  auto* button = MakeButton({50, 30, 72, 46}, GetParam().style);
  fake.MoveMouse(Screen(*button, 5, 5));
  Idle();
  EXPECT_EQ(button->paints, GetParam().paints);
  fake.MoveMouse(Screen(5, 5));
  Idle();
  // The count is not reset between the two moves: a style that shows the hover has 1 paint after
  // entering and 2 after leaving, the others stay at 0.
  EXPECT_EQ(button->paints, 2 * GetParam().paints);
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonHover,
                         ::testing::Values(HoverCase{bsNone, 0}, HoverCase{bsNormal, 0}, HoverCase{bsMSOffice, 1},
                                           HoverCase{bsOutlook, 1}),
                         [](const auto& test) { return StyleName(test.param.style); });

struct GlyphHitCase {
  int x, y;  // in the button
  bool hovered;
};

class ButtonGlyphHit : public ButtonTest, public ::testing::WithParamInterface<GlyphHitCase> {};

// Without a frame the hover of bsNone has no look of its own; switching the
// style afterwards shows it.
TEST_P(ButtonGlyphHit, ABorderlessButtonCountsAsHoveredOnlyOverOpaqueGlyphPixels) {
  auto glyph = MakeGlyph(10, 8);  // drawn at (10, 6)
  auto* button = MakeButton({50, 30, 80, 50}, bsNone, glyph.get());
  // The pointer first enters the button beside the glyph, so the hover has to be worked out again
  // on a move within the button, not just on entering it.
  fake.MoveMouse(Screen(*button, 1, 1));
  Idle();
  fake.MoveMouse(Screen(*button, GetParam().x, GetParam().y));
  Idle();
  button->SetStyle(bsMSOffice);
  Idle();
  // This is the button's top-left corner. A raised frame puts the highlight there, and without a
  // hover bsMSOffice has no frame, so the ground shows.
  EXPECT_EQ(Pixel(50, 30), Px(GetParam().hovered ? clBtnHighlight : kGround));
}

// A glyph pixel is ink where (x + 2 * y) % 3 is 0. Button point (11, 7) is glyph pixel (1, 1), 3 %
// 3 = 0, a hit; (11, 6) is (1, 0), 1 % 3 = 1, a miss. Points (9, 6), (20, 6) and (13, 14) lie just
// outside the glyph.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonGlyphHit,
    ::testing::Values(GlyphHitCase{10, 6, true}, GlyphHitCase{11, 6, false}, GlyphHitCase{11, 7, true},
                      GlyphHitCase{19, 6, true}, GlyphHitCase{20, 6, false}, GlyphHitCase{9, 6, false},
                      GlyphHitCase{10, 13, false}, GlyphHitCase{11, 13, true}, GlyphHitCase{13, 14, false}),
    [](const auto& test) { return "at" + std::to_string(test.param.x) + "_" + std::to_string(test.param.y); });

struct WriteCase {
  const char* name;
  std::function<void(TOutlookBtn&)> write;
  bool repaints;
};

class ButtonWrites : public ButtonTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(ButtonWrites, RepaintOnlyOnAChangeExceptTheBitmap) {
  auto* button = MakeButton({50, 30, 80, 50}, bsNormal);
  GetParam().write(*button);
  // Asked before any Idle, which would do the painting and clear the request. MakeButton ended
  // with an Idle, so a request found here comes from the write.
  EXPECT_EQ(form->PaintPending(), GetParam().repaints);
}

// Checked, style and caption ask for a repaint only when the value differs. SetBitmap asks for one
// even when given the button's own bitmap, or null while the button has no glyph.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonWrites,
                         ::testing::Values(WriteCase{"sameChecked", [](TOutlookBtn& b) { b.SetChecked(false); }, false},
                                           WriteCase{"newChecked", [](TOutlookBtn& b) { b.SetChecked(true); }, true},
                                           WriteCase{"sameStyle", [](TOutlookBtn& b) { b.SetStyle(bsNormal); }, false},
                                           WriteCase{"newStyle", [](TOutlookBtn& b) { b.SetStyle(bsNone); }, true},
                                           WriteCase{"sameCaption", [](TOutlookBtn& b) { b.SetCaption(""); }, false},
                                           WriteCase{"newCaption", [](TOutlookBtn& b) { b.SetCaption("Go"); }, true},
                                           WriteCase{"sameBitmap", [](TOutlookBtn& b) { b.SetBitmap(b.Bitmap()); },
                                                     true},
                                           WriteCase{"nilBitmap", [](TOutlookBtn& b) { b.SetBitmap(nullptr); }, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ButtonTest, ARepaintPaintsTheParentBeneathFirst) {
  auto* button = MakeButton({10, 10, 99, 40}, bsNormal, nullptr, "OK");
  auto glyph = MakeGlyph(10, 8);
  // The button has already painted "OK", so the old text would show around the new glyph if the
  // parent were not painted first. The glyph lands at (79 / 2, 22 / 2) = (39, 11).
  button->SetCaption("");
  button->SetBitmap(glyph.get());
  Idle();
  EXPECT_EQ(Shows(*button, {.glyph = glyph.get(), .glyphAt = {39, 11}, .frame = kRaised}), "");
}

}  // namespace
