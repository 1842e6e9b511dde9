// Two applications one after the other in one process: what the first leaves
// behind belongs to it, so the second starts as a fresh one.

#include "platform/vcl/Mouse.h"
#include "platform/vcl/Timer.h"
#include "tests/vcl/VclFixture.h"

namespace {

// What outlives the first application: a control on no form that holds the
// capture, and a running timer that nothing owns.
struct Leftovers {
  std::unique_ptr<Box> loose;
  std::unique_ptr<TTimer> timer;
  int ticks = 0;
};

// A main form at (100, 50) with a box under (120, 70) that shows the hand.
Box* FormWithBox(Log* log, const std::string& name) {
  TForm* form = nullptr;
  Application->CreateForm(form);
  form->SetBounds(100, 50, 200, 150);
  auto* box = new Box(form, {10, 10, 50, 50}, clRed, log, name);
  box->SetCursor(crHandPoint);
  box->LogMouse();
  return box;
}

// The first application: the pointer rests on the box, a press on it is still
// held, a timer of its own ticks, and the capture goes to the loose control.
void RunFirst(Leftovers& left) {
  host::FakeHost fake;
  host::SetHost(&fake);
  {
    TApplication app;
    Log log;
    Box* box = FormWithBox(&log, "first");
    left.timer = std::make_unique<TTimer>(nullptr);
    left.timer->SetInterval(10);
    left.timer->OnTimer = [&left](TObject*) { ++left.ticks; };
    left.loose = std::make_unique<Box>(nullptr, TRect{0, 0, 10, 10}, kBlue);
    fake.At(1400, [&] { fake.MoveMouse({120, 70}); });
    fake.At(1500, [&] { fake.PressMouse({120, 70}); });
    Application->RunFor(1000);
    ASSERT_EQ(log, (Log{"first:enter", "first:down@10,10"}));
    ASSERT_EQ(GetCaptureControl(), box);
    ASSERT_EQ(TMouseRouter::HoverControl(), box);
    ASSERT_GT(left.ticks, 0);
    SetCaptureControl(left.loose.get());
  }
  host::SetHost(nullptr);
}

}  // namespace

TEST(VclToolkit, AnApplicationMadeAfterAnotherStartsFresh) {
  Leftovers left;
  RunFirst(left);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());

  host::FakeHost fake;
  host::SetHost(&fake);
  {
    TApplication app;
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_EQ(TMouseRouter::HoverControl(), nullptr);
    EXPECT_TRUE(TForm::Forms().empty());
    EXPECT_EQ(TForm::ActiveForm(), nullptr);
    Log log;
    Box* box = FormWithBox(&log, "second");
    const int ticks = left.ticks;
    // The same place and nearly the same moment as the first press: a plain
    // press and a click, not the second half of a double click.
    fake.At(1400, [&] { fake.MoveMouse({120, 70}); });
    fake.At(1500, [&] { fake.Click({120, 70}); });
    // Past the time at which the first application's timer would be due.
    Application->RunFor(3000);
    EXPECT_EQ(log, (Log{"second:enter", "second:down@10,10", "second:click", "second:up@10,10"}));
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_FALSE(fake.MouseCaptured());
    EXPECT_EQ(TMouseRouter::HoverControl(), box);
    EXPECT_EQ(fake.FindWindow(box->ParentForm()->Handle())->cursor, host::Cursor::Hand);
    EXPECT_EQ(left.ticks, ticks) << "the first application's timer ticks in the second";
    EXPECT_EQ(TForm::Forms(), (std::vector<TForm*>{box->ParentForm()}));
  }
  host::SetHost(nullptr);
  // Freed with no application: they leave nothing to tell.
  left.loose.reset();
  left.timer.reset();
}

TEST(VclToolkit, WithoutAnApplicationNothingIsListedRoutedOrFired) {
  host::FakeHost fake;
  host::SetHost(&fake);
  TTimer timer(nullptr);
  int ticks = 0;
  timer.OnTimer = [&](TObject*) { ++ticks; };
  Box loose(nullptr, {0, 0, 10, 10}, kBlue);
  SetCaptureControl(&loose);
  EXPECT_EQ(GetCaptureControl(), nullptr);
  EXPECT_FALSE(fake.MouseCaptured());
  EXPECT_EQ(TTimer::NextDue(), UINT64_MAX);
  TTimer::FireDue(fake.Now() + 5000);
  EXPECT_EQ(ticks, 0);
  host::SetHost(nullptr);
}

TEST_F(VclTest, TheIconGoesToTheMainWindowWhenItIsMadeAndWhenTheIconChanges) {
  ASSERT_TRUE(Application->Icon()->LoadFromResourceName("qz"));
  TForm* other = nullptr;
  MainForm();
  Application->CreateForm(other);
  EXPECT_EQ(Window(MainForm()).iconWidth, 32);
  EXPECT_EQ(Window(MainForm()).icon.size(), 32u * 32u);
  EXPECT_EQ(Window(other).iconWidth, 0) << "only the main window carries it";
  Application->Icon()->SetWidth(16);
  EXPECT_EQ(Window(MainForm()).iconWidth, 16);
  EXPECT_EQ(Window(MainForm()).iconHeight, 32);
  EXPECT_EQ(Window(other).iconWidth, 0);
}
