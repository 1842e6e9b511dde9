// Mouse routing, capture, the click rule, double clicks, enter and leave,
// and controls freed by their own handlers.

#include <functional>

#include "platform/vcl/Mouse.h"
#include "platform/vcl/Panel.h"
#include "tests/vcl/VclFixture.h"

namespace {

// Frees itself when clicked, as a cube does when its click rebuilds the board.
class SelfFreeing : public Box {
 public:
  using Box::Box;
  // The log entry is written first because log and Name() belong to the object. Nothing may follow
  // the delete, since no member can be read after it.
  void Click() override {
    log->push_back(Name() + ":click");
    delete this;
  }
};

}  // namespace

TEST_F(VclTest, MouseGoesToTheTopmostEnabledWindowlessControlUnderThePoint) {
  TForm* form = MainForm();
  Log log;
  // The handler logs the name of the sender it is given, not of the captured control, so the log
  // shows whom the event was reported for.
  auto logDown = [&](TControl* c) {
    c->OnMouseDown = [&log](TObject* s, TMouseButton, TShiftState, int, int) {
      log.push_back(static_cast<TComponent*>(s)->Name());
    };
  };
  logDown(form);
  form->SetName("form");
  logDown(new Box(form, {10, 10, 60, 60}, clRed, &log, "a"));
  logDown(new Box(form, {40, 40, 90, 90}, clRed, &log, "b"));
  // Made after "b" with the same rectangle, so it would lie above "b" and take the press if hidden
  // controls counted.
  auto* hidden = new Box(form, {40, 40, 90, 90}, clRed, &log, "hidden");
  hidden->Hide();
  auto* disabled = new Box(form, {50, 50, 70, 70}, clRed, &log, "disabled");
  disabled->SetEnabled(false);
  // These two get the handler as well, so a press wrongly sent to either would show up by name
  // instead of passing unseen.
  logDown(hidden);
  logDown(disabled);
  ShowMain();

  struct Case {
    int x, y;
    const char* expected;
  };
  // (45, 45) lies in both "a" (10 to 60) and "b" (40 to 90), and the later "b" wins. (55, 55) is
  // also inside the hidden and the disabled box, yet still reaches "b". (150, 100) misses every
  // box and falls to the form.
  for (const Case c : {Case{20, 20, "a"}, Case{45, 45, "b"}, Case{55, 55, "b"}, Case{150, 100, "form"}}) {
    log.clear();
    fake.Click(At(form, c.x, c.y));
    Idle();
    // The boxes write entries of their own with a colon, such as "a:enter". Dropping those leaves
    // the bare names from logDown.
    std::erase_if(log, [](const std::string& s) { return s.find(':') != std::string::npos; });
    EXPECT_EQ(log, Log{c.expected}) << "at " << c.x << "," << c.y;
  }
}

TEST_F(VclTest, ADisabledPanelPassesTheMouseToItsParentsControlBeneath) {
  TForm* form = MainForm();
  Log log;
  auto* beneath = new Box(form, {20, 20, 80, 80}, clRed, &log, "beneath");
  auto* panel = new TPanel(form);
  panel->SetName("panel");
  panel->SetBounds(10, 10, 100, 100);
  panel->SetParent(form);
  // The rectangle is relative to the panel, which starts at (10, 10), so on the form this box
  // covers 10 to 60. The point (30, 30) is therefore in onPanel, the panel and beneath at once,
  // while (90, 90) is in the panel alone.
  auto* onPanel = new Box(panel, {0, 0, 50, 50}, clRed, &log, "onPanel");
  panel->OnClick = [&](TObject*) { log.push_back("panel:click"); };
  beneath->LogMouse();
  onPanel->LogMouse();
  ShowMain();

  struct Case {
    bool enabled;
    int x, y;
    const char* expected;
  };
  for (const Case c : {Case{true, 30, 30, "onPanel:click"}, Case{true, 90, 90, "panel:click"},
                       Case{false, 30, 30, "beneath:click"}, Case{false, 90, 90, ""}}) {
    // Only the panel is switched. The box on it stays enabled, yet is passed over together with
    // its disabled parent.
    panel->SetEnabled(c.enabled);
    log.clear();
    fake.Click(At(form, c.x, c.y));
    Idle();
    std::erase_if(log, [](const std::string& s) { return s.find(":click") == std::string::npos; });
    // An empty expectation means no click entry at all: with the panel disabled, (90, 90) is left
    // to the form, which has no handler that writes to the log.
    EXPECT_EQ(log, c.expected[0] ? Log{c.expected} : Log{}) << c.enabled << " " << c.x;
  }
}

TEST_F(VclTest, APressCapturesTheMouseUntilTheReleaseEvenOutsideTheWindow) {
  TForm* form = MainForm();
  Log log;
  auto* box = new Box(form, {10, 10, 40, 40}, clRed, &log, "box");
  new Box(form, {50, 10, 90, 40}, clRed, &log, "other");
  box->LogMouse();
  // The coordinates are relative to the box even while the pointer is elsewhere, so they may be
  // negative or exceed its size. The "L" shows that the left button still counts as held during
  // the move.
  box->OnMouseMove = [&](TObject*, TShiftState s, int x, int y) {
    log.push_back(std::string("box:move") + (s.Contains(ssLeft) ? "L" : "") + Box::At(x, y));
  };
  ShowMain();

  // No move comes before this press, so the box gets its down first, and its enter only once the
  // loop is idle.
  fake.PressMouse(At(form, 20, 20));
  Idle();
  EXPECT_EQ(GetCaptureControl(), box);
  EXPECT_TRUE(fake.MouseCaptured());
  fake.MoveMouse(At(form, 60, 20));  // over the other box
  Idle();
  // This is a screen point. The form stands at (100, 50) and the box at (10, 10) in it, which
  // gives 5 - 100 - 10 = -105 and 5 - 50 - 10 = -55.
  fake.MoveMouse({5, 5});  // outside the window
  Idle();
  fake.ReleaseMouse({5, 5});
  Idle();
  EXPECT_EQ(GetCaptureControl(), nullptr);
  EXPECT_FALSE(fake.MouseCaptured());
  // The hover follows the pointer at each idle moment, capture or not.
  EXPECT_EQ(log, (Log{"box:down@10,10", "box:enter", "box:moveL@50,10", "box:leave", "other:enter",
                      "box:moveL@-105,-55", "other:leave", "box:up@-105,-55"}));
}

TEST_F(VclTest, TheLeftButtonClicksOnlyWhenReleasedInsideAndOtherButtonsNever) {
  TForm* form = MainForm();
  Log log;
  auto* box = new Box(form, {10, 10, 40, 40}, clRed, nullptr, "box");
  box->log = &log;
  box->LogMouse();
  ShowMain();

  struct Case {
    host::MouseButton button;
    int releaseX;
    Log expected;
  };
  // The box starts at 10, so a press at 20 is logged as 10. A release at 45 is logged as 35, past
  // the box's width of 30: the box still gets the up, but no click. Where there is a click, it
  // comes before the up.
  const Case cases[] = {
      {host::MouseButton::Left, 20, {"box:down@10,10", "box:click", "box:up@10,10"}},
      {host::MouseButton::Left, 45, {"box:down@10,10", "box:up@35,10"}},
      {host::MouseButton::Right, 20, {"box:downR@10,10", "box:upR@10,10"}},
      {host::MouseButton::Middle, 20, {"box:downM@10,10", "box:upM@10,10"}},
  };
  for (const Case& c : cases) {
    log.clear();
    fake.PressMouse(At(form, 20, 20), c.button);
    fake.ReleaseMouse(At(form, c.releaseX, 20), c.button);
    // The pointer goes back inside the box, so a release outside leaves nothing over for the next
    // case.
    fake.MoveMouse(At(form, 20, 20));
    fake.After(1000, [] {});
    Application->ProcessMessagesUntil(fake.Now() + 1000);  // the next press is no double click
    // These prefixes match the enter and leave entries, which come from the hover and not from the
    // buttons under test.
    std::erase_if(log, [](const std::string& s) { return s.find("box:e") == 0 || s.find("box:l") == 0; });
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(VclTest, ADoubleClickGivesOneClick) {
  TForm* form = MainForm();
  Log log;
  auto* box = new Box(form, {10, 10, 40, 40}, clRed, &log, "box");
  box->LogMouse();
  box->OnDblClick = [&](TObject*) { log.push_back("box:dblclick"); };
  ShowMain();

  // gap is the wait in milliseconds before each further press and dx its shift in pixels from the
  // first. clicks and dbl describe the whole run of presses, not the last one.
  struct Case {
    bool doubleClicks;
    std::uint64_t gap;
    int dx;
    int clicks;
    bool dbl;
    int presses = 2;
  };
  const Case cases[] = {
      {true, 100, 0, 1, true},     // the second press is a double click
      {true, 100, 4, 1, true},     // within 4 pixels
      {true, 100, 5, 2, false},    // too far apart
      {true, 501, 0, 2, false},    // too late
      {false, 100, 0, 2, false},   // the control takes no double clicks: a plain press
      {true, 100, 0, 2, true, 3},  // a third quick press is a click again, no second double click
  };
  for (const Case& c : cases) {
    // All cases share one box, so the style is set or cleared explicitly each time and nothing
    // carries over from the case before.
    TControlStyle style = box->ControlStyle();
    if (c.doubleClicks)
      style << csDoubleClicks;
    else
      style >> csDoubleClicks;
    box->SetControlStyle(style);
    log.clear();
    fake.Click(At(form, 20, 20));
    Idle();
    // With three presses the first gives a click, the second a double click in place of a click,
    // and the third a click again: two clicks and one double click.
    for (int press = 2; press <= c.presses; ++press) {
      Application->ProcessMessagesUntil(fake.Now() + c.gap);
      fake.Click(At(form, 20 + c.dx, 20));
      Idle();
    }
    const auto count = [&](const std::string& s) { return std::count(log.begin(), log.end(), s); };
    EXPECT_EQ(count("box:click"), c.clicks) << c.gap << " " << c.dx << " " << c.doubleClicks;
    EXPECT_EQ(count("box:dblclick"), c.dbl ? 1 : 0);
    // A press taken as the second half of a double click is logged as "down2", and it must appear
    // exactly when the double click does.
    EXPECT_EQ(std::any_of(log.begin(), log.end(), [](const std::string& s) { return s.find("box:down2") == 0; }),
              c.dbl);
    // A second is longer than the 501 ms that already counts as too late, so the next case's first
    // press cannot pair with this one's last.
    Application->ProcessMessagesUntil(fake.Now() + 1000);
  }
}

TEST_F(VclTest, EnterAndLeaveFollowThePointerWhenTheLoopIsIdle) {
  TForm* form = MainForm();
  Log log;
  // Fills the whole client area beneath the others, so leaving a box inside the form enters this
  // one.
  new Box(form, {0, 0, 200, 150}, clWhite, &log, "back");
  new Box(form, {10, 10, 40, 40}, clRed, &log, "a");
  auto* b = new Box(form, {50, 10, 90, 40}, clRed, &log, "b");
  b->SetEnabled(false);  // windowless controls count for the hover enabled or not
  ShowMain();

  struct Step {
    host::Point where;
    Log expected;
  };
  // The steps form a chain: each expectation depends on where the step before left the pointer.
  // The last point is outside the form, so it gives a leave and no enter.
  const Step steps[] = {
      {At(form, 20, 20), {"a:enter"}},
      {At(form, 25, 25), {}},
      {At(form, 60, 20), {"a:leave", "b:enter"}},
      {At(form, 150, 100), {"b:leave", "back:enter"}},
      {{5, 5}, {"back:leave"}},
  };
  for (const Step& s : steps) {
    log.clear();
    fake.MoveMouse(s.where);
    Idle();
    EXPECT_EQ(log, s.expected) << s.where.x << "," << s.where.y;
  }
}

// The pointer rests over "a" while something changes beneath it; the idle
// loop finds the control now under it after every kind of change.
TEST_F(VclTest, ARestingPointerFollowsEveryChangeBeneathIt) {
  TForm* form = MainForm();
  TForm* other = nullptr;
  Application->CreateForm(other);
  // The pointer will rest at screen (120, 70). On this form "b" covers 115 to 135 across and 65 to
  // 85 down, so showing the form puts "b" under the pointer.
  other->SetBounds(110, 60, 50, 50);
  ShowMain();
  Log log;
  Box* b = nullptr;  // on the other form, where the pointer is over it once shown
  struct Case {
    const char* name;
    std::function<void(Box* a)> change;
    Log expected;
    host::Cursor cursor = host::Cursor::Arrow;
  };
  // The lambdas capture by reference, so they see the "b" made for the current case. Moving the
  // form to (70, 50) puts the resting pointer at client (50, 20), past the right edge of "a" at 40
  // but still over "back".
  const Case cases[] = {
      {"nothing", [](Box*) {}, {}},
      {"a hidden", [](Box* a) { a->Hide(); }, {"a:leave", "back:enter"}},
      {"a moved away", [](Box* a) { a->SetBounds(100, 100, 30, 30); }, {"a:leave", "back:enter"}},
      {"a box made over it",
       [&](Box*) {
         new Box(form, {15, 15, 30, 30}, clRed, &log, "c");
       },
       {"a:leave", "c:enter"}},
      {"a box put over it", [&](Box*) { b->SetParent(form); }, {"a:leave", "b:enter"}},
      {"a's cursor set", [](Box* a) { a->SetCursor(crHandPoint); }, {}, host::Cursor::Hand},
      {"the form moved", [&](Box*) { form->SetBounds(70, 50, 200, 150); }, {"a:leave", "back:enter"}},
      {"a form shown over it", [&](Box*) { other->Show(); }, {"a:leave", "b:enter"}},
      {"the form taking no input", [&](Box*) { form->DisableForModal(true); }, {"a:leave"}},
      {"the application minimised", [](Box*) { Application->Minimize(); }, {"a:leave"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    new Box(form, {0, 0, 200, 150}, clWhite, &log, "back");
    auto* a = new Box(form, {10, 10, 40, 40}, clRed, &log, "a");
    b = new Box(other, {5, 5, 25, 25}, clRed, &log, "b");
    fake.MoveMouse(At(form, 20, 20));
    Idle();
    // Drops the enter of "a" from the set-up. No mouse move follows, so whatever is logged now
    // comes from the change and the idle pass alone.
    log.clear();
    c.change(a);
    Idle();
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(Window(form).cursor, c.cursor);
    // Back to the form alone, as it was.
    if (Application->Minimized()) Application->Restore();
    if (!form->InputEnabled()) form->DisableForModal(false);
    other->Hide();
    form->SetBounds(100, 50, 200, 150);
    // Each delete takes the control out of its form's list, so index 0 is the next one until none
    // is left. Both forms are emptied because "b" may have changed parents.
    for (TForm* f : {form, other})
      while (f->ControlCount() > 0) delete f->Controls(0);
    Idle();
  }
}

TEST_F(VclTest, AFreedHoverControlGetsNoLeaveAndTheOneBeneathGetsTheEnter) {
  TForm* form = MainForm();
  Log log;
  new Box(form, {0, 0, 200, 150}, clWhite, &log, "back");
  auto* a = new Box(form, {10, 10, 40, 40}, clRed, &log, "a");
  ShowMain();
  fake.MoveMouse(At(form, 20, 20));
  Idle();
  // Without "a" as the hover control, freeing it would prove nothing about the router's hold on
  // it.
  ASSERT_EQ(TMouseRouter::HoverControl(), a);
  log.clear();
  delete a;
  Idle();
  EXPECT_EQ(log, Log{"back:enter"});
  EXPECT_EQ(Screen(form, 20, 20), Px(clWhite));
}

TEST_F(VclTest, AControlFreedInItsOwnClickIsNotTouchedAgain) {
  TForm* form = MainForm();
  Log log;
  auto* cube = new SelfFreeing(form, {10, 10, 40, 40}, clRed, &log, "cube");
  cube->LogMouse();
  auto* victim = new Box(form, {50, 10, 90, 40}, clRed, &log, "victim");
  auto* killer = new Box(form, {100, 10, 140, 40}, clRed, &log, "killer");
  killer->LogMouse();
  // The captures live in the handler, which goes with its control. The victim must therefore be
  // freed first and the killer last, with no capture used afterwards.
  killer->OnClick = [&](TObject*) {
    log.push_back("killer:click");
    delete victim;
    delete killer;  // frees the handler that runs now
  };
  ShowMain();
  // Both clicks are given before the single idle pass, so the second is handled with the first
  // one's control already gone.
  fake.Click(At(form, 20, 20));
  fake.Click(At(form, 120, 20));
  Idle();
  EXPECT_EQ(form->ControlCount(), 0);
  EXPECT_EQ(GetCaptureControl(), nullptr);
  EXPECT_EQ(std::count(log.begin(), log.end(), "cube:click"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "killer:click"), 1);
  // The up would follow the click, and by then the control is freed. Any such entry would mean
  // that a freed control was still told of the release.
  EXPECT_TRUE(
      std::none_of(log.begin(), log.end(), [](const std::string& s) { return s.find(":up") != std::string::npos; }));
  EXPECT_EQ(Screen(form, 20, 20), Px(clWhite));
  EXPECT_EQ(Screen(form, 60, 20), Px(clWhite));
}

TEST_F(VclTest, ThePointerShowsTheCursorOfTheControlUnderIt) {
  TForm* form = MainForm();
  auto* link = new Box(form, {10, 10, 40, 40}, clRed);
  link->SetCursor(crHandPoint);
  ShowMain();
  fake.MoveMouse(At(form, 20, 20));
  Idle();
  EXPECT_EQ(Window(form).cursor, host::Cursor::Hand);
  // This point is outside the link, so the hand must give way to the arrow again.
  fake.MoveMouse(At(form, 100, 100));
  Idle();
  EXPECT_EQ(Window(form).cursor, host::Cursor::Arrow);
}
