// The toolkit on a high-density screen: the forms keep their own pixels and
// places, the player's screen shows each pixel as a 2 x 2 block, and the
// pointer's physical positions reach the controls as they would at scale 1.

#include "tests/vcl/VclFixture.h"

namespace {

class ScaledTest : public ::testing::Test {
 protected:
  ScaledTest() {
    host::SetHost(&fake);
    app = std::make_unique<TApplication>();
    Application->CreateForm(main);
    main->SetBounds(100, 50, 200, 150);
    main->SetColor(clWhite);
    box = new Box(main, {10, 10, 40, 40}, clRed, &log, "box");
    box->LogMouse();
    main->Show();
    Application->ProcessMessages();
  }
  ~ScaledTest() override {
    app.reset();
    host::SetHost(nullptr);
  }

  host::FakeHost fake{{0, 0, 2560, 2048}, 2};
  std::unique_ptr<TApplication> app;
  TForm* main = nullptr;
  Box* box = nullptr;
  Log log;
};

TEST_F(ScaledTest, EachPixelIsATwoByTwoBlockAndPhysicalPointsReachTheControlsPixels) {
  // The box's corner at client (10, 10): physical (2 * 110, 2 * 60) on.
  struct Case {
    host::Point at;
    TColor colour;
  } cases[] = {
      {{220, 120}, clRed},   {{221, 121}, clRed},   {{219, 120}, clWhite}, {{220, 119}, clWhite},
      {{279, 179}, clRed},   {{280, 179}, clWhite},  // the box's last column of blocks, and past it
      {{200, 100}, clWhite}, {{599, 399}, clWhite},  // the form's corners
  };
  for (const Case& c : cases) EXPECT_EQ(fake.ScreenPixel(c.at, 7), Px(c.colour)) << c.at.x << "," << c.at.y;
  EXPECT_EQ(fake.ScreenPixel({600, 400}, 7), 7u);

  fake.Click({231, 131});  // physical (11, 11) into the box: its pixel (5, 5)
  Application->ProcessMessages();
  EXPECT_EQ(log, (Log{"box:down@5,5", "box:click", "box:up@5,5", "box:enter"}));
  log.clear();
  fake.MoveMouse({280, 180});  // just off the box's last block
  Application->ProcessMessages();
  EXPECT_EQ(log, Log{"box:leave"});
}

TEST_F(ScaledTest, ASideWindowIsCentredOnTheMainWindowAndTheDesktopIsTheProgramsPixels) {
  auto* centred = new TForm(Application);
  centred->SetBounds(0, 0, 280, 24);
  centred->SetPosition(poDesktopCenter);
  centred->Show();
  EXPECT_EQ((TPoint{centred->Left(), centred->Top()}), (TPoint{(1280 - 280) / 2, (1024 - 24) / 2}));
  centred->Hide();
  auto* side = new TForm(Application);
  side->SetBounds(0, 0, 100, 50);
  side->SetPosition(poMainFormCenter);
  side->Show();
  EXPECT_EQ((TPoint{side->Left(), side->Top()}), (TPoint{150, 100}));
  side->SetColor(kBlue);
  side->Invalidate();
  Application->ProcessMessages();
  EXPECT_EQ(fake.ScreenPixel({300, 200}), Px(kBlue));
  EXPECT_EQ(fake.ScreenPixel({299, 200}), Px(clWhite));
}

}  // namespace
