// What the desktop does to the forms: window titles, moves by the window
// manager, the input focus, minimising that may or may not happen, and the
// drag strip a desktop that moves windows itself asks about.

#include "platform/vcl/Panel.h"
#include "tests/vcl/VclFixture.h"

namespace {

// Makes a form that is owned by the application and not yet shown. The place (7, 7) is a marker: a
// form still found there was never centred.
TForm* SideForm(const std::string& caption, int width, int height) {
  auto* form = new TForm(Application);
  form->SetCaption(caption);
  form->SetBounds(7, 7, width, height);
  form->SetPosition(poMainFormCenter);
  return form;
}

TEST_F(VclTest, AFormsCaptionIsItsWindowsTitle) {
  TForm* form = MainForm();
  form->SetCaption("Q-Z");
  ShowMain();
  EXPECT_EQ(Window(form).title, "Q-Z");
  form->SetCaption("renamed");
  EXPECT_EQ(Window(form).title, "renamed");
  TForm* side = SideForm("About / О программе", 50, 40);
  EXPECT_EQ(Window(side).title, "About / О программе") << "set when its window is made";
}

TEST_F(VclTest, AMoveByTheWindowManagerReachesLeftTopTheMouseAndTheNextPlacement) {
  TForm* form = MainForm();
  Log log;
  auto* box = new Box(form, {10, 10, 40, 40}, clRed, &log, "box");
  box->LogMouse();
  ShowMain();
  fake.MoveByDesktop(form->Handle(), {400, 300});
  Idle();
  // The form has to take over the new place. With the old origin (100, 50) the click at (415, 315)
  // would fall outside its 200 x 150 area instead of at (15, 15), which is (5, 5) in the box.
  EXPECT_EQ((TPoint{form->Left(), form->Top()}), (TPoint{400, 300}));
  fake.Click({415, 315});
  Idle();
  EXPECT_EQ(log, (Log{"box:down@5,5", "box:click", "box:up@5,5", "box:enter"}));

  TForm* side = SideForm("side", 100, 50);
  side->Show();
  // 400 + (200 - 100) / 2 = 450 and 300 + (150 - 50) / 2 = 350, reckoned from where the desktop
  // put the main form.
  EXPECT_EQ((TPoint{side->Left(), side->Top()}), (TPoint{450, 350})) << "centred on the new place";
  EXPECT_EQ(Window(side).position, (host::Point{450, 350}));
}

TEST_F(VclTest, TheFormThatBecomesActiveGetsTheInputFocusAlsoAfterAModalOne) {
  TForm* form = MainForm();
  ShowMain();
  EXPECT_EQ(fake.Focused(), form->Handle());
  TForm* side = SideForm("side", 100, 50);
  // ShowModal does not return before the form is closed, so the check and the Close are scheduled
  // first and run from inside its loop.
  fake.After(10, [&] {
    EXPECT_EQ(fake.Focused(), side->Handle());
    side->Close();
  });
  side->ShowModal();
  EXPECT_EQ(fake.Focused(), form->Handle()) << "nobody else hands the focus back";

  side->Show();
  side->Hide();
  EXPECT_EQ(fake.Focused(), form->Handle());
}

// A compositor raises the window it was clicked in; the modal window must come
// back over it, with the focus, or the game looks frozen behind it.
TEST_F(VclTest, APressOnAFormAModalOneShutsOffBringsTheModalOneToTheFrontWithTheFocus) {
  TForm* form = MainForm();
  Log log;
  (new Box(form, {10, 10, 40, 40}, clRed, &log, "box"))->LogMouse();
  ShowMain();
  TForm* side = SideForm("side", 100, 50);
  TForm* inner = SideForm("inner", 40, 20);
  const auto topmost = [&] { return fake.Windows().back()->id; };
  fake.After(10, [&] {
    fake.RaiseWindow(form->Handle());  // the compositor, on the press
    fake.FocusWindow(form->Handle());
    fake.Click({115, 65});
  });
  fake.After(20, [&] {
    EXPECT_EQ(topmost(), side->Handle());
    EXPECT_EQ(fake.Focused(), side->Handle());
    // Nested: a press on the outer modal window brings the inner one.
    fake.After(10, [&] {
      fake.RaiseWindow(side->Handle());
      fake.Click(At(side, 5, 5));
    });
    fake.After(20, [&] {
      EXPECT_EQ(topmost(), inner->Handle());
      EXPECT_EQ(fake.Focused(), inner->Handle());
      inner->Close();
    });
    inner->ShowModal();
    side->Close();
  });
  side->ShowModal();
  EXPECT_EQ(log, Log{}) << "the shut-off form gets nothing";
  fake.Click({115, 65});
  Idle();
  EXPECT_EQ(log, (Log{"box:down@5,5", "box:click", "box:up@5,5", "box:enter"})) << "and input again once it is gone";
}

TEST_F(VclTest, MinimisedFollowsWhatTheWindowDidAndHoverGoesOnWhereItStays) {
  TForm* form = MainForm();
  Log log;
  new Box(form, {10, 10, 40, 40}, clRed, &log, "box");
  ShowMain();
  // The window that stays comes first because hovering can be tried only there; the second pass
  // ends with the form minimised and leaves the loop before the mouse moves.
  for (bool iconifies : {false, true}) {
    SCOPED_TRACE(iconifies ? "iconifies" : "stays");
    fake.SetMinimizeIconifies(iconifies);
    Application->Minimize();
    // Minimize asks the host, and the application's own flag changes only when the loop handles
    // the answer.
    EXPECT_FALSE(Application->Minimized()) << "not before the host says so";
    Idle();
    EXPECT_EQ(Application->Minimized(), iconifies);
    EXPECT_EQ(Window(form).minimized, iconifies);
    if (iconifies) break;
    log.clear();
    fake.MoveMouse({115, 65});
    Idle();
    EXPECT_EQ(log, Log{"box:enter"});
    fake.MoveMouse({5, 5});
    Idle();
  }
}

TEST_F(VclTest, TheDragStripIsTheDragControlOutsideItsChildrenWhileTheFormTakesInput) {
  TForm* form = MainForm();
  auto* strip = new TPanel(form);
  strip->SetParent(form);
  strip->SetBounds(10, 10, 150, 20);
  new Box(strip, {120, 2, 140, 18}, clRed);  // a button on the strip
  form->SetDragControl(strip);
  ShowMain();
  struct Case {
    host::Point at;
    bool drags;
  } cases[] = {
      {{115, 65}, true},  {{259, 79}, true},   // the strip's corners
      {{235, 65}, false},                      // its button
      {{105, 65}, false}, {{115, 85}, false},  // the form around it
  };
  for (const Case& c : cases) EXPECT_EQ(fake.InDragStrip(c.at), c.drags) << c.at.x << "," << c.at.y;

  TForm* side = SideForm("side", 20, 20);
  side->SetBounds(500, 500, 20, 20);
  side->SetPosition(poDesigned);
  fake.After(10, [&] {
    EXPECT_FALSE(fake.InDragStrip({115, 65})) << "a modal window shuts the strip off";
    side->Close();
  });
  side->ShowModal();
  EXPECT_TRUE(fake.InDragStrip({115, 65}));
  delete strip;
  EXPECT_FALSE(fake.InDragStrip({115, 65})) << "a freed strip drags nothing";
}

}  // namespace
