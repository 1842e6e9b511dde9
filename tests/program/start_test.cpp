// The program at start: where its window stands, what its first frames show
// region by region, and that nothing moves before a click.

#include "game/Geometry.h"
#include "game/rules/LevelTable.h"
#include "tests/game/Screen.h"
#include "tests/program/Program.h"

namespace {

using program::InOwnProcess;

using harness::Expected;
using harness::Region;

TImage* BorderPicture(int x, int y) {
  if (Rules::IsCorner(x, y)) return Form1->imSource;
  if (x == 1) return Form1->imRight;
  if (x == 10) return Form1->imLeft;
  if (y == 1) return Form1->imDown;
  return Form1->imUp;
}

Expected StartScreen() {
  Expected e;
  for (int x = 1; x <= 10; ++x) {
    for (int y = 1; y <= 10; ++y) {
      const int cx = Geometry::CellEdge(x);
      const int cy = Geometry::BoardsTop + Geometry::CellEdge(y);
      if (Rules::IsBorder(x, y)) e.Put(BorderPicture(x, y)->Picture(), Geometry::FieldLeft + cx, cy);
      if (LevelLayout(1)[LayoutIndex(x, y)]) e.Put(Form1->imSource->Picture(), Geometry::SampleLeft + cx, cy);
    }
  }
  e.PutLevelDisplay(1);
  for (TOutlookBtn* b : {Form1->OutlookBtn1, Form1->OutlookBtn2, Form1->OutlookBtn3, Form1->OutlookBtn4,
                         Form1->OutlookBtn5, Form1->OutlookBtn7})
    e.PutGlyph(b);
  return e;
}

// The frames of the four buttons below the boards are drawn by the button
// itself; the regions take their insides.
const Region kRegions[] = {
    {"field", Geometry::FieldLeft, Geometry::BoardsTop, Geometry::PanelSize, Geometry::PanelSize},
    {"sample", Geometry::SampleLeft, Geometry::BoardsTop, Geometry::PanelSize, Geometry::PanelSize},
    harness::kLevelDisplay,
    {"Clear", 27, 415, 338, 22},
    {"About", 27, 483, 158, 22},
    {"Rule", 207, 483, 158, 22},
    {"Options", 401, 483, 335, 22},
    {"title strip", 8, 8, 745, 25},
    {"left margin", 0, 0, 26, 520},
    {"between the boards", 366, 33, 33, 381},
    {"under the sample", 399, 399, 361, 83},
    {"bottom edge", 0, 506, 760, 14},
};

TEST(Start, WindowCentredShowingTheRingTheSampleAndLevelOne) {
  InOwnProcess([] {
    program::Run run;
    run.At(200, [&] {
      const auto& window = run.MainWindow();
      EXPECT_EQ(window.position, harness::kFormAt);
      EXPECT_EQ(window.width, harness::kFormWidth);
      EXPECT_EQ(window.height, harness::kFormHeight);
      EXPECT_TRUE(window.visible);
      EXPECT_EQ(Form1->Caption(), "Q-Z");
      EXPECT_EQ(LevelNo, 1);
      const Expected expected = StartScreen();
      for (const Region& r : kRegions) EXPECT_EQ(expected.Mismatches(window.frame, r), 0) << r.name;
      // The window carries the program's icon.
      TBitmap icon;
      ASSERT_TRUE(icon.LoadFromResourceName("qz"));
      EXPECT_EQ(window.iconWidth, 32);
      EXPECT_EQ(window.icon, std::vector<std::uint32_t>(icon.Handle()->Pixels(), icon.Handle()->Pixels() + 32 * 32));
    });
    // Nothing moves, and nothing is heard, before the first click.
    std::vector<std::uint32_t> first;
    run.At(300, [&] { first = run.MainWindow().frame; });
    run.At(3000, [&] {
      EXPECT_TRUE(run.MainWindow().frame == first);
      EXPECT_TRUE(run.audio.Sounds().empty());
      EXPECT_EQ(FlyingCube, nullptr);
    });
    run.Close(3100);
    run.Program();
  });
}

}  // namespace
