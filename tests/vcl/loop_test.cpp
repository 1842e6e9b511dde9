// The loop: timers, modal showing, placement, closing and minimising.

#include <utility>

#include "platform/host/fake/FakeAudio.h"
#include "platform/vcl/Timer.h"
#include "tests/vcl/VclFixture.h"

namespace {

// A RIFF WAVE image of silence that plays `ms` milliseconds (8 kHz, 8 bits, mono).
std::vector<std::uint8_t> Wav(std::uint32_t ms) {
  // 8000 samples a second at one byte each make 8 bytes a millisecond: 800 bytes for 100 ms.
  const std::uint32_t bytes = 8 * ms;
  // The header takes 44 bytes. Unsigned 8-bit samples rest at 128, so filling with that value
  // gives silence.
  std::vector<std::uint8_t> w(44 + bytes, 128);
  // Writes the low byte first, as RIFF wants it on any machine: 8000 becomes 0x40, 0x1F, 0, 0.
  auto put = [&](std::size_t at, std::uint32_t v, int size) {
    for (int i = 0; i < size; ++i) w[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  auto tag = [&](std::size_t at, const char* s) {
    for (int i = 0; i < 4; ++i) w[at + i] = static_cast<std::uint8_t>(s[i]);
  };
  // The RIFF size leaves out the first eight bytes, the tag and the size itself: 44 + bytes - 8.
  tag(0, "RIFF"), put(4, 36 + bytes, 4), tag(8, "WAVE");
  tag(12, "fmt "), put(16, 16, 4), put(20, 1, 2), put(22, 1, 2), put(24, 8000, 4), put(28, 8000, 4);
  put(32, 1, 2), put(34, 8, 2);
  tag(36, "data"), put(40, bytes, 4);
  return w;
}

// The application owns the form, so tests need not free it. With a log, the handler keeps a copy
// of the name but only a pointer to the log, which must outlive the form's last activation.
TForm* MakeForm(Log* log, const std::string& name, int left, int top, int width, int height) {
  auto* form = new TForm(Application);
  form->SetName(name);
  form->SetBounds(left, top, width, height);
  if (log) form->OnActivate = [log, name](TObject*) { log->push_back(name); };
  return form;
}

}  // namespace

// What a handler sees of its timer on the virtual clock: an interval below
// the floor ticks every 10 ms, a longer one keeps its own, and 0 stops it.
// A tick whose handler holds the loop (a waited sound) past two due times is
// followed by one tick as soon as the loop is free, not by one per due time
// missed, and then the grid goes on where it was.
TEST_F(VclTest, ATimerTicksAtMostEveryTenMillisecondsAndNeverCatchesUp) {
  const std::vector<std::uint8_t> sound = Wav(35);
  struct Case {
    unsigned interval;
    int holdingTick;
    std::vector<std::uint64_t> seen;
  };
  const Case cases[] = {
      {1, 0, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
      {25, 0, {25, 50, 75, 100}},
      {0, 0, {}},
      {10, 2, {10, 20, 55, 60, 70, 80, 90, 100}},
  };
  host::FakeAudio audio(fake);
  for (const Case& c : cases) {
    const std::uint64_t t0 = fake.Now();
    TTimer timer(nullptr);
    std::vector<std::uint64_t> seen;
    timer.OnTimer = [&](TObject*) {
      seen.push_back(fake.Now() - t0);
      if (static_cast<int>(seen.size()) != c.holdingTick) return;
      audio.PlaySound(sound.data(), sound.size());
      audio.WaitSound();
    };
    timer.SetInterval(c.interval);
    Application->ProcessMessagesUntil(t0 + 100);
    EXPECT_EQ(seen, c.seen) << "interval " << c.interval << ", holding tick " << c.holdingTick;
  }
}

TEST_F(VclTest, ATimerHeldBackByAWaitedSoundFiresOnceAndKeepsItsRhythm) {
  TForm* form = MainForm();
  const std::vector<std::uint8_t> sound = Wav(100);
  auto* box = new Box(form, {10, 10, 40, 40}, clRed);
  host::FakeAudio audio(fake);
  box->OnClick = [&](TObject*) {
    audio.PlaySound(sound.data(), sound.size());
    audio.WaitSound();
  };
  ShowMain();
  const std::uint64_t t0 = fake.Now();
  TTimer timer(nullptr);
  timer.SetInterval(1);
  std::vector<std::uint64_t> ticks;
  timer.OnTimer = [&](TObject*) { ticks.push_back(fake.Now() - t0); };
  fake.At(t0 + 25, [&] { fake.Click(At(form, 20, 20)); });
  Application->ProcessMessagesUntil(t0 + 150);
  EXPECT_EQ(ticks, (std::vector<std::uint64_t>{10, 20, 125, 130, 140, 150}));
}

// A timer whose handler leaves nothing for the next tick to do says so; the
// loop then sleeps without its deadline until something stirs (a scripted
// change, a click), and the next tick comes on the timer's grid as it would
// have. With skipping off every tick is delivered.
TEST_F(VclTest, AQuietTimerIsNotWaitedForAndTicksOnItsGridOnceStirred) {
  for (const bool skip : {true, false}) {
    TForm* form = MainForm();
    bool quiet = false;
    auto* box = new Box(form, {10, 10, 40, 40}, clRed);
    box->OnClick = [&](TObject*) { quiet = false; };
    ShowMain();
    TTimer::SetSkipQuiet(skip);
    const std::uint64_t t0 = fake.Now();
    TTimer timer(nullptr);
    timer.SetInterval(10);
    timer.IsQuiet = [&] { return quiet; };
    std::vector<std::uint64_t> ticks;
    timer.OnTimer = [&](TObject*) {
      ticks.push_back(fake.Now() - t0);
      quiet = true;
    };
    // Changes the flag from a script, with no input event; the click at 2003 changes it through a
    // handler. Both have to wake the sleeping loop.
    fake.At(t0 + 1234, [&] { quiet = false; });
    fake.At(t0 + 2003, [&] { fake.Click(At(form, 20, 20)); });
    const int wakeups = fake.TimedWakeups();
    Application->ProcessMessagesUntil(t0 + 30000);
    if (skip) {
      // The tick at 10 makes the timer quiet. Stirred at 1234 it fires at 1240, and stirred at
      // 2003 it fires at 2010, each time the next multiple of 10, and is quiet again afterwards.
      EXPECT_EQ(ticks, (std::vector<std::uint64_t>{10, 1240, 2010}));
      EXPECT_EQ(fake.TimedWakeups() - wakeups, 4) << "three ticks and the end of the run";
    } else {
      // 30000 / 10, the quiet flag being ignored.
      EXPECT_EQ(ticks.size(), 3000u);
    }
    // The main form is shared by both passes, while the box's handler refers to this pass's flag,
    // so the box must go before the flag does.
    delete box;
  }
}

// Three timers due at once; the middle one's handler frees itself and the
// other two. Nothing freed fires, and no freed timer is touched.
TEST_F(VclTest, ATimerHandlerMayFreeItselfAndTheOtherDueTimers) {
  // On the heap because the handler below deletes them while the loop is still working through the
  // due timers.
  auto* first = new TTimer(nullptr);
  auto* middle = new TTimer(nullptr);
  auto* last = new TTimer(nullptr);
  std::vector<std::string> fired;
  first->OnTimer = [&](TObject*) { fired.push_back("first"); };
  last->OnTimer = [&](TObject*) { fired.push_back("last"); };
  // Deleting the sender comes last: the handler belongs to that timer, and its captures may vanish
  // with it.
  middle->OnTimer = [&](TObject* sender) {
    fired.push_back("middle");
    delete first;
    delete last;
    delete sender;
  };
  for (TTimer* t : {first, middle, last}) t->SetInterval(10);
  // Runs well past the common due time of 10 ms, so that a freed timer left in the loop's list
  // would come up again.
  Application->ProcessMessagesUntil(fake.Now() + 50);
  EXPECT_EQ(fired, (std::vector<std::string>{"first", "middle"}));
}

// A handler that frees a timer listed before its own moves the later ones up;
// the one so passed over still fires, on the loop's next pass.
TEST_F(VclTest, ATimerPassedOverWhenAnEarlierOneIsFreedStillFires) {
  auto* first = new TTimer(nullptr);
  TTimer second(nullptr), third(nullptr);
  int thirdTicks = 0;
  first->OnTimer = [](TObject*) {};
  // The exchange clears the pointer along with the delete, so a further tick would delete null,
  // and the check below can tell that this handler ran.
  second.OnTimer = [&](TObject*) { delete std::exchange(first, nullptr); };
  third.OnTimer = [&](TObject*) { ++thirdTicks; };
  for (TTimer* t : {first, &second, &third}) t->SetInterval(10);
  // Only the tick at 10 ms falls within 15 ms. A count of one therefore means the third timer was
  // merely late, and neither skipped until 20 nor fired twice.
  Application->ProcessMessagesUntil(fake.Now() + 15);
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(thirdTicks, 1);
}

TEST_F(VclTest, TimersTickInsideAModalLoop) {
  TForm* form = MainForm();
  // Stands to the right of the main form, which ends at x = 300, so a click on one cannot land on
  // the other.
  TForm* dialog = MakeForm(nullptr, "dialog", 400, 50, 100, 100);
  (new Box(form, {10, 10, 40, 40}, clRed))->OnClick = [&](TObject*) { dialog->ShowModal(); };
  (new Box(dialog, {10, 10, 40, 40}, clRed))->OnClick = [&](TObject*) { dialog->Close(); };
  ShowMain();
  const std::uint64_t t0 = fake.Now();
  TTimer timer(nullptr);
  timer.SetInterval(10);
  int behind = 0, all = 0;
  timer.OnTimer = [&](TObject*) {
    ++all;
    if (dialog->Visible()) ++behind;
  };
  // This click enters ShowModal from within the outer loop, which stands still until the dialog
  // closes; the ticks in between can come only from the modal loop.
  fake.At(t0 + 5, [&] { fake.Click(At(form, 20, 20)); });
  fake.At(t0 + 105, [&] { fake.Click(At(dialog, 20, 20)); });
  Application->ProcessMessagesUntil(t0 + 200);
  // The dialog is open from 5 to 105, which takes in the ticks at 10, 20 and so on to 100. The ten
  // from 110 to 200 follow after it has closed.
  EXPECT_EQ(behind, 10);
  EXPECT_EQ(all, 20);
  EXPECT_FALSE(dialog->Visible());
}

TEST_F(VclTest, NestedModalWindowsBlockTheOthersAndHandActivationBack) {
  Log log;
  TForm* form = MainForm();
  form->OnActivate = [&](TObject*) { log.push_back("main"); };
  TForm* a = MakeForm(&log, "a", 400, 50, 100, 100);
  TForm* b = MakeForm(&log, "b", 600, 50, 100, 100);
  TModalResult resultA = -1, resultB = -1;
  auto* onMain = new Box(form, {10, 10, 40, 40}, clRed);
  onMain->OnClick = [&](TObject*) {
    log.push_back("main:click");
    resultA = a->ShowModal();
  };
  auto* openB = new Box(a, {10, 10, 40, 40}, clRed);
  openB->OnClick = [&](TObject*) {
    log.push_back("a:click");
    resultB = b->ShowModal();
  };
  (new Box(a, {50, 50, 90, 90}, clRed))->OnClick = [&](TObject*) { a->SetModalResult(mrOk); };
  (new Box(b, {10, 10, 40, 40}, clRed))->OnClick = [&](TObject*) { b->Close(); };
  ShowMain();

  const std::uint64_t t0 = fake.Now();
  fake.At(t0 + 10, [&] { fake.Click(At(form, 20, 20)); });  // opens a
  fake.At(t0 + 20, [&] { fake.Click(At(form, 20, 20)); });  // main takes no input now
  fake.At(t0 + 30, [&] { fake.Click(At(a, 20, 20)); });     // opens b
  fake.At(t0 + 40, [&] { fake.Click(At(a, 20, 20)); });     // a takes no input now
  fake.At(t0 + 50, [&] {
    EXPECT_TRUE(b->Active());
    fake.Click(At(b, 20, 20));  // closes b
  });
  fake.At(t0 + 60, [&] { fake.Click(At(a, 60, 60)); });  // ends a with mrOk
  Application->ProcessMessagesUntil(t0 + 100);

  EXPECT_EQ(log, (Log{"main", "main:click", "a", "a:click", "b", "a", "main"}));
  EXPECT_EQ(resultB, mrCancel);
  EXPECT_EQ(resultA, mrOk);
  EXPECT_TRUE(form->Active());
  EXPECT_FALSE(a->Visible());
  EXPECT_FALSE(fake.FindWindow(b->Handle())->visible);
}

TEST_F(VclTest, AFormCentredOnTheMainFormKeepsItsFirstPlace) {
  TForm* form = MainForm();
  form->SetBounds(100, 50, 400, 300);
  ShowMain();
  TForm* first = MakeForm(nullptr, "first", 7, 7, 200, 100);
  first->SetPosition(poMainFormCenter);
  first->Show();
  // 100 + (400 - 200) / 2 = 200 and 50 + (300 - 100) / 2 = 150; the designed place (7, 7) is given
  // up.
  EXPECT_EQ((TPoint{first->Left(), first->Top()}), (TPoint{200, 150}));
  EXPECT_EQ(Window(first).position, (host::Point{200, 150}));
  EXPECT_EQ(Window(first).owner, form->Handle());
  first->Hide();

  // Moving the main form shows that centring is done once for each form: the first stays at (200,
  // 150), the later one goes to 500 + 150 = 650 and 400 + 125 = 525.
  form->SetBounds(500, 400, 400, 300);
  first->Show();
  EXPECT_EQ((TPoint{first->Left(), first->Top()}), (TPoint{200, 150}));
  TForm* later = MakeForm(nullptr, "later", 7, 7, 100, 50);
  later->SetPosition(poMainFormCenter);
  later->Show();
  EXPECT_EQ((TPoint{later->Left(), later->Top()}), (TPoint{650, 525}));

  form->SetBounds(0, 0, 100, 100);
  TForm* large = MakeForm(nullptr, "large", 7, 7, 300, 300);
  large->SetPosition(poMainFormCenter);
  large->Show();
  // Centring would give (100 - 300) / 2 = -100 both ways; negative places are raised to 0.
  EXPECT_EQ((TPoint{large->Left(), large->Top()}), (TPoint{0, 0}));
}

TEST(VclDesktop, ADesktopCentredFormIsPlacedAtItsFirstShowingNeverAtANegativePlace) {
  struct Case {
    int desktopW, desktopH, w, h;
    TPoint expected;
  };
  const Case cases[] = {
      {1280, 1024, 760, 520, {260, 252}},
      {1001, 600, 200, 100, {400, 250}},
      {700, 500, 760, 520, {0, 0}},
  };
  for (const Case& c : cases) {
    host::FakeHost fake({0, 0, c.desktopW, c.desktopH});
    host::SetHost(&fake);
    {
      TApplication app;
      TForm* form = nullptr;
      Application->CreateForm(form);
      form->SetPosition(poDesktopCenter);
      form->SetBounds(20, 9, c.w, c.h);
      form->Show();
      EXPECT_EQ((TPoint{form->Left(), form->Top()}), c.expected) << c.desktopW;
      const host::Point p = fake.FindWindow(form->Handle())->position;
      EXPECT_EQ((TPoint{p.x, p.y}), c.expected);
      form->SetBounds(5, 5, c.w, c.h);  // later it stays where it is put
      form->Hide();
      form->Show();
      EXPECT_EQ((TPoint{form->Left(), form->Top()}), (TPoint{5, 5}));
    }
    host::SetHost(nullptr);
  }
}

// Three ways to end the program: the form's own Close from a click, a close request from the
// desktop for its window, and a quit event. Each must make Run return.
TEST(VclRun, ClosingTheMainFormEndsRun) {
  enum class Way { Close, CloseRequested, Quit };
  for (Way way : {Way::Close, Way::CloseRequested, Way::Quit}) {
    host::FakeHost fake;
    host::SetHost(&fake);
    {
      TApplication app;
      TForm* form = nullptr;
      Application->CreateForm(form);
      form->SetBounds(0, 0, 100, 100);
      (new Box(form, {0, 0, 50, 50}, clRed))->OnClick = [&](TObject*) { form->Close(); };
      fake.At(2000, [&] {
        host::Event e;
        e.window = form->Handle();
        switch (way) {
          // Click brings its own mouse events, so this case returns; the other two fill in the
          // event that is pushed below.
          case Way::Close: fake.Click({10, 10}); return;
          case Way::CloseRequested: e.type = host::EventType::CloseRequested; break;
          case Way::Quit: e.type = host::EventType::Quit; break;
        }
        fake.Push(e);
      });
      Application->Run();
      EXPECT_TRUE(Application->Terminated());
      // Run returned at the moment of the event and did not wait for anything later on the clock.
      EXPECT_EQ(fake.Now(), 2000u);
    }
    host::SetHost(nullptr);
  }
}

TEST_F(VclTest, MinimisingTakesTheOwnedFormsAlongAndRestoringBringsThemBackInPlace) {
  TForm* form = MainForm();
  ShowMain();
  TForm* side = MakeForm(nullptr, "side", 300, 200, 50, 50);
  side->Show();
  Idle();
  Application->Minimize();
  EXPECT_TRUE(Window(form).minimized);
  EXPECT_TRUE(Window(side).minimized);
  // The point lay inside the side form and lies outside the main one. The second argument comes
  // back where no window shows, so 7 means the side form has left the screen.
  EXPECT_EQ(fake.ScreenPixel({310, 210}, 7), 7u);

  // The first pass undoes the minimising done above by calling Restore; the second minimises again
  // and lets the host report the restoring, as when the user does it from the desktop.
  for (bool byEvent : {false, true}) {
    if (byEvent) {
      Application->Minimize();
      host::Event e;
      e.type = host::EventType::Restored;
      e.window = form->Handle();
      fake.Push(e);
      Idle();
    } else {
      Application->Restore();
    }
    EXPECT_FALSE(Application->Minimized());
    EXPECT_FALSE(Window(side).minimized);
    EXPECT_EQ(Window(side).position, (host::Point{300, 200}));
    EXPECT_TRUE(side->Visible());
  }
}

TEST_F(VclTest, ShowRaisesOnShowBeforeTheWindowIsVisibleAndOnActivateAfter) {
  TForm* form = MainForm();
  ShowMain();
  Log log;
  TForm* side = MakeForm(&log, "activate", 0, 0, 100, 50);
  side->SetPosition(poMainFormCenter);
  // The window already exists when OnShow runs, so its state can be read, but it must not be
  // visible yet: changes made here are not seen on the screen.
  side->OnShow = [&](TObject*) {
    log.push_back(fake.FindWindow(side->Handle())->visible ? "show:visible" : "show:hidden");
    side->SetClientWidth(60);  // the placement takes the size OnShow leaves
  };
  side->Show();
  EXPECT_EQ(log, (Log{"show:hidden", "activate"}));
  // 60 is the width set in OnShow, giving an offset of 70. Had the form been placed before the
  // handler ran, its old width of 100 would have given 50.
  EXPECT_EQ(side->Left(), form->Left() + (200 - 60) / 2);
  EXPECT_TRUE(side->Active());
  side->Hide();
  EXPECT_TRUE(form->Active());  // activation goes back to the form below
}
