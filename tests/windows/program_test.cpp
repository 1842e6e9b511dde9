// The side windows in the whole program, started as its entry starts it: the
// test scripts clicks on the fake host's virtual clock, then runs the program
// until the script closes the main window.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "controls/OutlookB.h"
#include "game/Geometry.h"
#include "game/Kwado.h"
#include "main/main.h"
#include "main/program.h"
#include "platform/host/fake/FakeAudio.h"
#include "platform/host/fake/FakeHost.h"
#include "platform/vcl/Application.h"
#include "windows/about.h"
#include "windows/option.h"
#include "windows/rules.h"
#include "windows/win.h"

namespace host {
void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
}  // namespace host

namespace {

class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() {
    host::SetHost(&fake);
    host::SetAudio(&audio);
  }
  ~ProgramTest() override {
    host::SetAudio(nullptr);
    host::SetHost(nullptr);
  }

  // Runs `step` `ms` after the previous step (the first one after the start).
  void Then(std::uint64_t ms, std::function<void()> step) {
    at_ += ms;
    fake.At(at_, std::move(step));
  }
  // Runs the program through the script, then closes the main window; a side
  // window still open then is a failure.
  void RunProgramThrough() {
    Then(1000, [this] {
      for (TForm* f : {static_cast<TForm*>(frmAbout), static_cast<TForm*>(frmRules), static_cast<TForm*>(frmWin),
                       static_cast<TForm*>(frmOption)})
        if (f->Visible()) {
          ADD_FAILURE() << f->Name() << " is still open at the end";
          f->Close();
        }
      Form1->Close();
      fake.MoveMouse(fake.MousePosition());  // an event, so that the loop looks again
    });
    EXPECT_EQ(RunProgram(), 0);
  }

  static host::Point Centre(TControl* c) {
    const TPoint p = c->ClientToScreen({c->Width() / 2, c->Height() / 2});
    return {p.x, p.y};
  }
  static host::Point Client(TForm* f, int x, int y) { return {f->Left() + x, f->Top() + y}; }
  // Drags the main window by its title strip by (dx, dy).
  void Drag(int dx, int dy) {
    const TPoint from = Form1->pnlCaption->ClientToScreen({300, 12});
    fake.PressMouse({from.x, from.y});
    fake.MoveMouse({from.x + dx, from.y + dy});
    fake.ReleaseMouse({from.x + dx, from.y + dy});
  }

  host::FakeHost fake;
  host::FakeAudio audio{fake};
  std::uint64_t at_ = 1000;
};

// The button of the main window that opens each of these side windows.
struct Opener {
  const char* name;
  TForm* (*window)();
  TOutlookBtn* (*button)();
};
const Opener kAbout{"About", [] { return static_cast<TForm*>(frmAbout); }, [] { return Form1->OutlookBtn4; }};
const Opener kRules{"Rules", [] { return static_cast<TForm*>(frmRules); }, [] { return Form1->OutlookBtn5; }};
const Opener kOptions{"Options", [] { return static_cast<TForm*>(frmOption); }, [] { return Form1->OutlookBtn7; }};

TEST_F(ProgramTest, AWindowIsCentredOnTheMainWindowAtItsFirstShowingOnly) {
  // Each row: a drag of the main window by its title strip, then one showing
  // of a window, which must open centred on where the main window was at that
  // window's first showing (given relative to the main window's start).
  const struct {
    int dx, dy;
    Opener opener;
    int mainLeft, mainTop;
  } showings[] = {
      {0, 0, kOptions, 0, 0},
      // Far up and left: the centred place lies off the screen, so it is 0, 0.
      {-560, -452, kRules, -560, -452},
      {0, 0, kOptions, 0, 0},
      {700, 600, kOptions, 0, 0},
      {0, 0, kAbout, 140, 148},
      {-140, -148, kRules, -560, -452},
  };
  struct Seen {
    host::Point dragged, shown, onHost;
    int width = 0, height = 0;
    bool opened = false;
  };
  std::vector<Seen> seen;
  host::Point start;
  Then(100, [&] { start = {Form1->Left(), Form1->Top()}; });
  host::Point before;
  for (const auto& s : showings) {
    Then(100, [&, s] {
      before = {Form1->Left(), Form1->Top()};
      Drag(s.dx, s.dy);
    });
    Then(700, [&, s] {
      seen.emplace_back();
      seen.back().dragged = {Form1->Left() - before.x, Form1->Top() - before.y};
      fake.Click(Centre(s.opener.button()));
    });
    Then(100, [&, s] {
      TForm* shown = s.opener.window();
      if (!shown->Visible()) return;
      seen.back().opened = true;
      seen.back().shown = {shown->Left(), shown->Top()};
      seen.back().onHost = fake.FindWindow(shown->Handle())->position;
      seen.back().width = shown->Width();
      seen.back().height = shown->Height();
      shown->Close();
      fake.MoveMouse(fake.MousePosition());
    });
  }
  RunProgramThrough();

  ASSERT_EQ(seen.size(), std::size(showings));
  for (std::size_t i = 0; i < seen.size(); ++i) {
    const auto& s = showings[i];
    SCOPED_TRACE(testing::Message() << "showing " << i << ": " << s.opener.name);
    EXPECT_EQ(seen[i].dragged, (host::Point{s.dx, s.dy}));
    ASSERT_TRUE(seen[i].opened);
    const host::Point expected{std::max(0, start.x + s.mainLeft + (Geometry::FormWidth - seen[i].width) / 2),
                               std::max(0, start.y + s.mainTop + (Geometry::FormHeight - seen[i].height) / 2)};
    EXPECT_EQ(seen[i].shown, expected);
    EXPECT_EQ(seen[i].onHost, expected);
  }
}

TEST_F(ProgramTest, ALevelSolvedBehindAboutOpensTheLevelSolvedWindowOverIt) {
  // Level 1 falls to eight launches from (5, 1) and eight from (6, 1); About
  // is opened while the last cube is still on its way.
  auto cell = [](int x, int y) { return Centre(WorkGrid[x][y]); };
  for (int i = 0; i < 15; ++i) Then(700, [&, i] { fake.Click(i < 8 ? cell(5, 1) : cell(6, 1)); });
  bool flyingWhenAboutOpened = false;
  Then(700, [&] {
    fake.Click(cell(6, 1));
    fake.Click(Centre(Form1->OutlookBtn4));
    frmAbout->OnShow = [&](TObject*) { flyingWhenAboutOpened = FlyingCube != nullptr; };
  });
  bool winOverAbout = false;
  int levelWhileShown = 0;
  Then(1000, [&] {
    const auto windows = fake.Windows();
    auto z = [&](TForm* f) {
      return std::find(windows.begin(), windows.end(), fake.FindWindow(f->Handle())) - windows.begin();
    };
    winOverAbout = frmWin->Visible() && frmAbout->Visible() && frmWin->Active() && z(frmWin) > z(frmAbout);
    levelWhileShown = LevelNo;
    fake.Click(Client(frmWin, 190, 65));
  });
  bool aboutActiveAgain = false;
  int levelAfter = 0;
  Then(300, [&] {
    aboutActiveAgain = !frmWin->Visible() && frmAbout->Visible() && frmAbout->Active();
    levelAfter = LevelNo;
    fake.Click(Client(frmAbout, 5, 5));
  });
  RunProgramThrough();

  EXPECT_TRUE(flyingWhenAboutOpened);
  EXPECT_TRUE(winOverAbout);
  EXPECT_EQ(levelWhileShown, 1);
  EXPECT_TRUE(aboutActiveAgain);
  EXPECT_EQ(levelAfter, 2);
}

}  // namespace
