// The whole program played by screen clicks: dragging the window, clicks on
// the sample, clearing, side windows during a move, minimising and closing.

#include "tests/program/Program.h"

namespace {

using harness::Centre;
using harness::FieldCell;
using harness::Inner;
using program::InOwnProcess;
using Rows = std::vector<std::string>;
using Names = std::vector<std::string>;

const Rows kEmpty(8, "........");
// What a launch from FieldCell(1, 5) leaves on an empty field: the cube crosses it and stops in
// the last column. Row 5 as FieldCell counts is the fourth string here.
const Rows kAcrossRow5 = {"........", "........", "........", ".......#",
                          "........", "........", "........", "........"};

host::Point Plus(host::Point p, int dx, int dy) { return {p.x + dx, p.y + dy}; }

// One drag by the title strip. The offsets do not add up: each is measured from the press, and the
// button is released at the last one, so shift equals the last entry of moves.
struct DragCase {
  const char* name;
  host::MouseButton button;
  std::vector<host::Point> moves;  // pointer offsets from the press, in order
  host::Point shift;               // how far the window must have moved
};

const DragCase kDrags[] = {
    {"left button, two moves", host::MouseButton::Left, {{10, 5}, {50, 30}}, {50, 30}},
    {"right button", host::MouseButton::Right, {{-40, 20}}, {-40, 20}},
    {"middle button, partly off the screen", host::MouseButton::Middle, {{-500, -400}}, {-500, -400}},
    {"fast: a burst of moves",
     host::MouseButton::Left,
     {{3, 1}, {9, 4}, {20, 9}, {41, 17}, {80, 33}, {150, 60}, {260, 95}, {300, 110}},
     {300, 110}},
};

TEST(Play, TheTitleStripDragsTheWindowWithAnyButton) {
  InOwnProcess([] {
    program::Run run;
    // The drags start at 200, 500, 800 and 1100 ms, each from wherever the one before left the
    // window. That leaves t at 1400 for the steps after the loop.
    std::uint64_t t = 200;
    for (const DragCase& c : kDrags) {
      run.At(t, [&run, &c] {
        SCOPED_TRACE(c.name);
        // Read when the action runs, not when it is scheduled, because the earlier drags have
        // moved the window by then.
        const host::Point before{Form1->Left(), Form1->Top()};
        const host::Point press = Plus(before, 150, 20);  // on the strip, clear of its buttons
        run.fake.PressMouse(press, c.button);
        for (host::Point m : c.moves) run.fake.MoveMouse(Plus(press, m.x, m.y));
        const host::Point last = c.moves.back();
        run.fake.ReleaseMouse(Plus(press, last.x, last.y), c.button);
        // The check waits until the program has handled the queued mouse input. It takes before by
        // value, as the outer action has returned by then. Run counts only actions given to At, so
        // a check nested through After must fall due before the close or it is silently skipped.
        run.fake.After(100, [&run, &c, before] {
          SCOPED_TRACE(c.name);
          EXPECT_EQ(Form1->Left(), before.x + c.shift.x);
          EXPECT_EQ(Form1->Top(), before.y + c.shift.y);
          EXPECT_EQ(run.MainWindow().position, (host::Point{Form1->Left(), Form1->Top()}));
        });
      });
      t += 300;
    }
    // A release outside the window ends the drag: the strip then follows nothing.
    run.At(t, [&run] {
      const host::Point press{Form1->Left() + 150, Form1->Top() + 20};
      run.fake.PressMouse(press);
      run.fake.ReleaseMouse({5, 5});
      run.fake.After(50, [&run, press] {
        // Taken after the release was handled, so whatever that did to the position is already
        // included; only the two later moves are under test.
        const host::Point at{Form1->Left(), Form1->Top()};
        run.fake.MoveMouse(Plus(press, 40, 40));
        run.fake.MoveMouse(Plus(press, 80, 10));
        run.fake.After(50, [at] { EXPECT_EQ((host::Point{Form1->Left(), Form1->Top()}), at); });
      });
    });
    // A press on the minimise button belongs to the button, not to the strip.
    run.At(t + 300, [&run] {
      const host::Point at{Form1->Left(), Form1->Top()};
      const host::Point press = Centre(Form1->OutlookBtn1);
      run.fake.PressMouse(press);
      // Leaving the button before the release must do neither thing: the window is not dragged 60
      // pixels down, and the button does not minimise it.
      run.fake.MoveMouse(Plus(press, 0, 60));
      run.fake.ReleaseMouse(Plus(press, 0, 60));
      run.fake.After(50, [&run, at] {
        EXPECT_EQ((host::Point{Form1->Left(), Form1->Top()}), at);
        EXPECT_FALSE(run.MainWindow().minimized);
      });
    });
    run.Close(t + 600);
    run.Program();
  });
}

TEST(Play, AClickOnTheSampleDoesNothing) {
  InOwnProcess([] {
    program::Run run;
    Rows sample;
    run.At(200, [&] {
      sample = Inner(SampleGrid);
      for (auto [x, y] : {std::pair{5, 1}, {1, 5}, {5, 5}, {4, 4}})
        run.fake.Click(harness::CellOn(Form1->pnlDemo, x, y));
    });
    run.At(1500, [&] {
      EXPECT_EQ(Inner(SampleGrid), sample);
      EXPECT_EQ(Inner(WorkGrid), kEmpty);
      // The list keeps sounds that have ended, so this also catches a launch that was over before
      // the check.
      EXPECT_TRUE(run.audio.Sounds().empty());
      EXPECT_EQ(FlyingCube, nullptr);
    });
    run.Close(1600);
    run.Program();
  });
}

// A launch as the player hears it: the waited START holds the game for its
// length, FLY plays on until the waited CLUCK replaces it, and the cube lands.
TEST(Play, ALaunchHoldsForItsWaitedSoundsAndTheStopCutsTheFlightSound) {
  InOwnProcess([] {
    program::Run run;
    run.At(200, [&] { run.fake.Click(FieldCell(1, 5)); });
    run.At(900, [&] {
      // An assertion rather than an expectation, because the lines below index the first three
      // sounds.
      ASSERT_EQ(harness::SoundNames(run.audio), (Names{"START", "FLY", "CLUCK"}));
      const auto& s = run.audio.Sounds();
      // With a length of zero the next comparison would hold even if START had never held the
      // game.
      EXPECT_GT(s[0].length, 0u);
      EXPECT_EQ(s[0].end, s[0].start + s[0].length) << "START heard to its end";
      EXPECT_EQ(s[1].start, s[0].end) << "nothing went on while START played";
      EXPECT_EQ(s[1].end, s[2].start) << "CLUCK replaced FLY";
      // Strictly less: FLY was cut short and did not just happen to end when CLUCK began.
      EXPECT_LT(s[1].end, s[1].start + s[1].length);
      EXPECT_EQ(s[2].end, s[2].start + s[2].length);
      EXPECT_EQ(Inner(WorkGrid), kAcrossRow5);
      EXPECT_EQ(FlyingCube, nullptr);
    });
    run.Close(1000);
    run.Program();
  });
}

// Clear during a move, first with sound on, then switched off in Options.
TEST(Play, ClearDuringAMoveWithAndWithoutSound) {
  InOwnProcess([] {
    program::Run run;
    run.At(200, [&] {
      run.fake.Click(FieldCell(1, 5));
      // Clear is clicked while the move is under way. The list of sounds below has no CLUCK, which
      // shows that the cube never landed.
      run.fake.After(60, [&] { run.fake.Click(Centre(Form1->OutlookBtn3)); });
    });
    run.At(900, [&] {
      EXPECT_EQ(harness::SoundNames(run.audio), (Names{"START", "FLY", "NEW"}));
      // NEW was heard to its end with the field rebuilt only afterwards.
      const auto& sounds = run.audio.Sounds();
      EXPECT_EQ(sounds[2].end, sounds[2].start + sounds[2].length);
      EXPECT_EQ(Inner(WorkGrid), kEmpty);
      // The bare ring has 40 cubes, so the launched one is back in its place and none is left over
      // or doubled.
      EXPECT_EQ(harness::CubesOn(Form1->pnlWork), 40);
      EXPECT_EQ(LevelNo, 1);
      EXPECT_EQ(Form1->bmpLevelNumbers->ImageNum(), 1);
      run.fake.Click(Centre(Form1->OutlookBtn7));
    });
    run.At(1200, [&] {
      ASSERT_TRUE(frmOption->Modal());
      run.fake.Click(Centre(frmOption->imCheck));
    });
    run.At(1800, [&] { run.fake.Click(Centre(frmOption->OutlookBtn1)); });
    run.At(2400, [&] {
      EXPECT_FALSE(frmOption->Visible());
      EXPECT_FALSE(SoundOn);
      run.fake.Click(FieldCell(1, 7));
      run.fake.After(30, [&] { run.fake.Click(Centre(Form1->OutlookBtn3)); });
    });
    run.At(3000, [&] {
      EXPECT_EQ(Inner(WorkGrid), kEmpty);
      EXPECT_EQ(FlyingCube, nullptr);
      // Still the three sounds from the first half: with sound off, neither the second launch nor
      // the second Clear added one.
      EXPECT_EQ(run.audio.Sounds().size(), 3u);
    });
    run.Close(3100);
    run.Program();
  });
}

TEST(Play, ClearOnTheBareRingRebuildsTheSameRing) {
  InOwnProcess([] {
    program::Run run;
    std::vector<std::uint32_t> before;
    run.At(200, [&] {
      before = run.MainWindow().frame;
      run.fake.Click(Centre(Form1->OutlookBtn3));
      run.fake.MoveMouse({5, 5});  // away, so that the button shows as before
    });
    run.At(1000, [&] {
      EXPECT_EQ(harness::CubesOn(Form1->pnlWork), 40);
      EXPECT_EQ(Inner(WorkGrid), kEmpty);
      // Comparing the whole frame also catches a cube drawn differently, which the count of 40
      // would let through.
      EXPECT_TRUE(run.MainWindow().frame == before);
    });
    run.Close(1100);
    run.Program();
  });
}

// A move goes on behind About; a move that completes the sample behind Rules
// opens the level-solved window over it.
TEST(Play, MovesFinishBehindSideWindows) {
  InOwnProcess([] {
    program::Run run;
    run.At(200, [&] {
      run.fake.Click(FieldCell(1, 5));
      run.fake.After(20, [&] { run.fake.Click(Centre(Form1->OutlookBtn4)); });
    });
    run.At(800, [&] {
      EXPECT_TRUE(frmAbout->Modal());
      EXPECT_EQ(Inner(WorkGrid), kAcrossRow5);
      EXPECT_EQ(FlyingCube, nullptr);
      run.fake.Click(harness::ScreenOf(frmAbout->imAbout, 10, 10));
      run.fake.After(50, [&] { EXPECT_FALSE(frmAbout->Visible()); });
      // The field must be empty again before the clicks that solve level 1, since the cube from
      // the first move would upset the pattern they build.
      run.fake.After(100, [&] { run.fake.Click(Centre(Form1->OutlookBtn3)); });
    });
    // Level 1 then: fifteen clicks, and the sixteenth with Rules opened at once.
    std::uint64_t t = 1500;
    // Clicks 1 to 8 launch up column 5 and 9 to 16 up column 6, one every kMoveTime so that each
    // move is over before the next click.
    for (int click = 1; click <= 16; ++click, t += harness::kMoveTime) {
      const int column = click <= 8 ? 5 : 6;
      run.At(t, [&run, column] { run.fake.Click(FieldCell(column, 1)); });
    }
    // The loop leaves t one step past the sixteenth click. Stepping back makes it the time of that
    // click, 1500 + 15 * kMoveTime, from which the times below are counted.
    t -= harness::kMoveTime;
    run.At(t + 5, [&] { run.fake.Click(Centre(Form1->OutlookBtn5)); });
    run.At(t + 400, [&] {
      EXPECT_TRUE(frmRules->Visible());
      // Both windows are open, but the level-solved window is the one that takes input. Rules is
      // modal again only once that one has closed, as the next step checks.
      EXPECT_TRUE(frmWin->Modal());
      run.fake.Click(Centre(frmWin->Image1));
    });
    run.At(t + 1000, [&] {
      EXPECT_FALSE(frmWin->Visible());
      EXPECT_EQ(LevelNo, 2);
      EXPECT_TRUE(frmRules->Modal());
      run.fake.Click(Centre(frmRules->imgEng));
    });
    run.At(t + 1600, [&] { EXPECT_FALSE(frmRules->Visible()); });
    run.Close(t + 1700);
    run.Program();
  });
}

TEST(Play, MinimisedTheGameGoesOnAndComesBackInPlace) {
  InOwnProcess([] {
    program::Run run;
    run.At(200, [&] {
      run.fake.Click(FieldCell(1, 5));
      run.fake.After(20, [&] { run.fake.Click(Centre(Form1->OutlookBtn1)); });
    });
    run.At(800, [&] {
      EXPECT_TRUE(run.MainWindow().minimized);
      EXPECT_EQ(Inner(WorkGrid), kAcrossRow5);
      // The test plays the desktop's part here: it pushes the event that reports the window
      // restored, addressed by its handle.
      host::Event restored;
      restored.type = host::EventType::Restored;
      restored.window = Form1->Handle();
      run.fake.Push(restored);
    });
    run.At(900, [&] {
      EXPECT_FALSE(run.MainWindow().minimized);
      // Nothing dragged the window in this run, so it must return to the place where it started.
      EXPECT_EQ(run.MainWindow().position, harness::kFormAt);
    });
    run.Close(1000);
    run.Program();
  });
}

TEST(Play, CloseDuringAMoveEndsTheProgramAtOnce) {
  InOwnProcess([] {
    program::Run run;
    // There is no run.Close here: the nested click at 220 ms is what ends the program. The single
    // action given to At has run by then, so the count in Program still agrees.
    run.At(200, [&] {
      run.fake.Click(FieldCell(1, 5));
      run.fake.After(20, [&] { run.fake.Click(Centre(Form1->OutlookBtn2)); });
    });
    run.Program();
    // Virtual time, read after the program has returned. The close click came at 220 ms, so less
    // than 80 ms may pass before the end; the program must not wait for the move to finish.
    EXPECT_LT(run.fake.Now(), run.start + 300);
  });
}

}  // namespace
