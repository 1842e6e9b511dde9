// The whole program on the desktops players have: its title, the title strip
// as the drag strip of a desktop that moves windows itself, a move by the
// window manager, and a Minimise that the desktop does not carry out.

#include "tests/program/Program.h"

namespace {

using harness::Centre;
using harness::ScreenOf;
using program::InOwnProcess;

host::Point Plus(host::Point p, int dx, int dy) { return {p.x + dx, p.y + dy}; }

TEST(Desktop, TheMainWindowIsTitledQZAndDraggedByItsStripOutsideItsButtons) {
  InOwnProcess([] {
    program::Run run;
    run.At(200, [&] {
      EXPECT_EQ(run.MainWindow().title, "Q-Z");
      const host::Point at = harness::kFormAt;
      struct Case {
        host::Point client;
        bool drags;
      } cases[] = {
          {{8, 8}, true},
          {{150, 20}, true},
          {{752, 32}, true},  // the strip
          {{7, 20}, false},
          {{150, 33}, false},  // just off it
          {{700 + 11, 14 + 8}, false},
          {{724 + 11, 14 + 8}, false},  // minimise, close
          {{30, 100}, false},           // a cube of the field
      };
      for (const Case& c : cases)
        EXPECT_EQ(run.fake.InDragStrip(Plus(at, c.client.x, c.client.y)), c.drags) << c.client.x << "," << c.client.y;
    });
    run.Close(300);
    run.Program();
  });
}

TEST(Desktop, AfterAMoveByTheWindowManagerAboutOpensCentredOnTheNewPlace) {
  InOwnProcess([] {
    program::Run run;
    run.At(200, [&] { run.fake.MoveByDesktop(Form1->Handle(), {100, 80}); });
    run.At(300, [&] {
      EXPECT_EQ((host::Point{Form1->Left(), Form1->Top()}), (host::Point{100, 80}));
      run.fake.Click(Centre(Form1->OutlookBtn4));
    });
    run.At(500, [&] {
      ASSERT_TRUE(frmAbout->Visible());
      EXPECT_EQ((host::Point{frmAbout->Left(), frmAbout->Top()}),
                (host::Point{100 + (760 - 447) / 2, 80 + (520 - 196) / 2}));
      run.fake.Click(ScreenOf(frmAbout->imAbout, 10, 10));
    });
    // The game's own drag goes on from the new place.
    run.At(700, [&] {
      const host::Point press{100 + 150, 80 + 20};
      run.fake.PressMouse(press);
      run.fake.MoveMouse(Plus(press, 30, -50));
      run.fake.ReleaseMouse(Plus(press, 30, -50));
    });
    run.At(800, [&] {
      EXPECT_EQ((host::Point{Form1->Left(), Form1->Top()}), (host::Point{130, 30}));
      EXPECT_EQ(run.MainWindow().position, (host::Point{130, 30}));
    });
    run.Close(900);
    run.Program();
  });
}

TEST(Desktop, WhereNothingIconifiesMinimiseLeavesTheGameAsItWasAndHoverLights) {
  InOwnProcess([] {
    program::Run run;
    run.fake.SetMinimizeIconifies(false);
    run.At(200, [&] { run.fake.Click(Centre(Form1->OutlookBtn1)); });
    run.At(300, [&] {
      EXPECT_FALSE(Application->Minimized());
      EXPECT_FALSE(run.MainWindow().minimized);
      run.fake.MoveMouse(Centre(Form1->OutlookBtn2));
    });
    run.At(400, [&] {
      EXPECT_EQ(run.fake.ScreenPixel(ScreenOf(Form1->OutlookBtn2, 0, 0)), 0xFFFFFFu) << "the raised frame";
    });
    run.Close(500);
    run.Program();
  });
}

}  // namespace
