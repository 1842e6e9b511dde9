// The cube: where it may fly, the arrow it shows, and how it takes its cell.

#include <set>

#include "tests/game/Harness.h"

namespace {

using harness::GameTest;

using Rows = std::vector<std::string>;
// Dots are free cells and # marks a cube. It must stay above kDirections, which copies it while
// the file's constants are set up in order.
const Rows kEmpty(8, "........");

// One board and the cube asked about. Row and column of `inner` are the field's cell less 2: the #
// in "...#...." at index 3 stands at X = 3 + 2 = 5, Y = 3 + 2 = 5.
struct DirectionCase {
  const char* name;
  Rows inner;  // rows Y = 2 .. 9, columns X = 2 .. 9
  // Field coordinates, 1 to 10, so they can name a border cube that `inner` does not draw. The
  // cell must hold a cube.
  int x, y;
  TFlyDirection expected;
};

// An edge cube may only fly inwards, and only if the cell before it is free; a corner has no way
// at all. An inner cube flies only when exactly one of its four neighbours is free, so two, three
// or four free sides give fdNone just as none does. In "only up free", cubes at 4,5 and 6,5 and
// 5,6 leave 5,4 as the one way out. Beside the border the ring's own cube counts as a neighbour:
// at 2,5 the cube at 1,5 closes the left side.
const DirectionCase kDirections[] = {
    {"top-left corner", kEmpty, 1, 1, fdNone},
    {"top-right corner", kEmpty, 10, 1, fdNone},
    {"bottom-left corner", kEmpty, 1, 10, fdNone},
    {"bottom-right corner", kEmpty, 10, 10, fdNone},
    {"left edge, free", kEmpty, 1, 5, fdRight},
    {"right edge, free", kEmpty, 10, 5, fdLeft},
    {"top edge, free", kEmpty, 5, 1, fdDown},
    {"bottom edge, free", kEmpty, 5, 10, fdUp},
    {"left edge, blocked",
     {"........", "........", "........", "#.......", "........", "........", "........", "........"},
     1,
     5,
     fdNone},
    {"right edge, blocked",
     {"........", "........", "........", ".......#", "........", "........", "........", "........"},
     10,
     5,
     fdNone},
    {"top edge, blocked",
     {"...#....", "........", "........", "........", "........", "........", "........", "........"},
     5,
     1,
     fdNone},
    {"bottom edge, blocked",
     {"........", "........", "........", "........", "........", "........", "........", "...#...."},
     5,
     10,
     fdNone},
    {"inner, four free",
     {"........", "........", "........", "...#....", "........", "........", "........", "........"},
     5,
     5,
     fdNone},
    {"inner, three free",
     {"........", "........", "........", "...##...", "........", "........", "........", "........"},
     5,
     5,
     fdNone},
    {"inner, two free",
     {"........", "........", "........", "..###...", "........", "........", "........", "........"},
     5,
     5,
     fdNone},
    {"inner, only up free",
     {"........", "........", "........", "..###...", "...#....", "........", "........", "........"},
     5,
     5,
     fdUp},
    {"inner, only down free",
     {"........", "........", "...#....", "..###...", "........", "........", "........", "........"},
     5,
     5,
     fdDown},
    {"inner, only right free",
     {"........", "........", "...#....", "..##....", "...#....", "........", "........", "........"},
     5,
     5,
     fdRight},
    {"inner, only left free",
     {"........", "........", "...#....", "...##...", "...#....", "........", "........", "........"},
     5,
     5,
     fdLeft},
    {"inner, none free",
     {"........", "........", "...#....", "..###...", "...#....", "........", "........", "........"},
     5,
     5,
     fdNone},
    {"beside the left border, right free",
     {"........", "........", "#.......", "#.......", "#.......", "........", "........", "........"},
     2,
     5,
     fdRight},
    {"beside the left border, enclosed",
     {"........", "........", "#.......", "##......", "#.......", "........", "........", "........"},
     2,
     5,
     fdNone},
    {"beside the bottom border, up free",
     {"........", "........", "........", "........", "........", "........", "........", "..###..."},
     5,
     9,
     fdUp},
    {"beside the bottom border, enclosed",
     {"........", "........", "........", "........", "........", "........", "...#....", "..###..."},
     5,
     9,
     fdNone},
    {"beside the right border, left free",
     {"........", "........", ".......#", ".......#", ".......#", "........", "........", "........"},
     9,
     5,
     fdLeft},
    {"beside the top border, down free",
     {"..###...", "........", "........", "........", "........", "........", "........", "........"},
     5,
     2,
     fdDown},
};

TEST_F(GameTest, DirectionAndArrowFollowTheNeighbours) {
  for (const DirectionCase& c : kDirections) {
    SCOPED_TRACE(c.name);
    WorkPanel = Form1->pnlWork;
    // Each case starts from a fresh ring, or the cubes laid for the case before would still count
    // as neighbours.
    Form1->BuildWorkField(10);
    Lay(c.inner);
    TKwado* cube = WorkGrid[c.x][c.y];
    // Stops the whole test, not just this case, because the pointer is used right below.
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->GetDirection(), c.expected);
    // No tick is run here, so the picture has to be brought up to date by hand before it is
    // compared.
    cube->ShowDirection();
    EXPECT_TRUE(cube->Picture()->SharesPixelsWith(*PictureFor(c.expected)->Picture()));
  }
}

// The one place the other tests take a direction's picture from.
TEST_F(GameTest, EachDirectionHasItsOwnPicture) {
  const std::pair<TFlyDirection, TImage*> pictures[] = {{fdUp, Form1->imUp},
                                                        {fdDown, Form1->imDown},
                                                        {fdLeft, Form1->imLeft},
                                                        {fdRight, Form1->imRight},
                                                        {fdNone, Form1->imSource}};
  // Compares pointers: PictureFor must return the form's own image, not another with the same
  // pixels.
  for (const auto& [direction, image] : pictures) EXPECT_EQ(PictureFor(direction), image) << int{direction};
}

TEST_F(GameTest, FieldStartsAsARingOfFortyCubesWithDoubleCorners) {
  TWinControl* panel = Form1->pnlWork;
  // Four sides of ten cubes each, so each corner cell gets two.
  ASSERT_EQ(harness::CubesOn(panel), 40);
  std::set<TKwado*> registered;
  for (int x = 0; x <= 10; ++x) {
    for (int y = 0; y <= 10; ++y) {
      // The loops also visit index 0, which lies outside the field's cells 1 to 10 and must hold
      // no cube.
      const bool border = Rules::IsBorder(x, y) && x >= 1 && y >= 1;
      EXPECT_EQ(WorkGrid[x][y] != nullptr, border) << x << "," << y;
      if (WorkGrid[x][y]) registered.insert(WorkGrid[x][y]);
    }
  }
  // 40 cubes less one hidden at each of the four corners. The set counts a cube once, so one
  // entered in two cells would make the number too small.
  EXPECT_EQ(registered.size(), 36u);
  // Each cube stands at the pixels of its cell; a corner's grid entry is the
  // later of its two cubes, the earlier one stays beneath it unregistered.
  for (int i = 0; i < panel->ControlCount(); ++i) {
    // The cast is unchecked and relies on the panel holding nothing but cubes, as it does when the
    // field has just been built.
    auto* cube = static_cast<TKwado*>(panel->Controls(i));
    EXPECT_EQ(cube->Left(), Geometry::CellEdge(cube->X()));
    EXPECT_EQ(cube->Top(), Geometry::CellEdge(cube->Y()));
    EXPECT_EQ(cube->Width(), Geometry::CubeSize);
    // A cube missing from the grid is allowed only as the lower one of a corner pair.
    if (!registered.count(cube)) {
      EXPECT_TRUE(Rules::IsCorner(cube->X(), cube->Y()));
      EXPECT_EQ(cube->GetDirection(), fdNone);
      // Controls are searched from i + 1 on, since the later of the pair has the higher index and
      // must be the one the grid names.
      for (int j = i + 1; j < panel->ControlCount(); ++j) {
        auto* later = static_cast<TKwado*>(panel->Controls(j));
        if (later->X() == cube->X() && later->Y() == cube->Y()) {
          EXPECT_EQ(WorkGrid[cube->X()][cube->Y()], later);
        }
      }
    }
  }
  EXPECT_EQ(panel->ControlCount() - static_cast<int>(registered.size()), 4);
}

// Counts its paints, to show that writing the cell it has repaints nothing.
class CountingCube : public TKwado {
 public:
  using TKwado::TKwado;
  void Paint() override {
    ++paints;
    TKwado::Paint();
  }
  // Runs on from the cube's creation, so a test sets it to zero before the step it measures.
  int paints = 0;
};

TEST_F(GameTest, WritingTheCellItHasChangesNothing) {
  auto* cube = new CountingCube(nullptr);
  cube->SetPicture(Form1->imSource->Picture());
  cube->SetX(5);
  cube->SetY(5);
  cube->SetParent(Form1->pnlWork);
  // Lets the tick and the paints owed from setting up pass first, so that they are not counted
  // below.
  Run(harness::kTick);
  cube->paints = 0;

  cube->SetX(5);
  cube->SetY(5);
  EXPECT_EQ(cube->paints, 0);
  EXPECT_EQ(cube->Left(), Geometry::CellEdge(5));
  EXPECT_EQ(WorkGrid[5][5], cube);

  // No messages are handled between here and the check, so the one paint must happen inside SetX
  // itself.
  cube->SetX(6);
  EXPECT_EQ(cube->paints, 1);  // repainted at once, not at the next idle paint
  EXPECT_EQ(cube->Left(), Geometry::CellEdge(6));
  EXPECT_EQ(WorkGrid[5][5], nullptr);
  EXPECT_EQ(WorkGrid[6][5], cube);

  // Only Y changes, so the entry moves straight from 6,5 to 6,7 and the old cell is emptied.
  cube->SetY(7);
  EXPECT_EQ(cube->paints, 2);
  EXPECT_EQ(cube->Top(), Geometry::CellEdge(7));
  EXPECT_EQ(WorkGrid[6][5], nullptr);
  EXPECT_EQ(WorkGrid[6][7], cube);
}

// The arrows are worked out again only after the field changed; a new cube
// made over the border cube of its cell leaves the board as it was, and still
// shows its arrow, on the screen too, once the next tick has come.
TEST_F(GameTest, ACubeMadeOnATakenCellShowsItsArrowAfterTheNextTick) {
  // Works out the arrows for the bare ring first; otherwise the next tick would have a changed
  // field to deal with anyway and the test would prove nothing.
  Run(harness::kTick);
  TKwado* cube = NewCube(WorkPanel, 1, 5);
  ASSERT_EQ(WorkGrid[1][5], cube);
  // The new cube starts with the plain picture, so the arrow seen later can only have come after
  // this point.
  ASSERT_TRUE(cube->Picture()->SharesPixelsWith(*Form1->imSource->Picture()));
  Run(harness::kTick);
  Application->ProcessMessages();  // paints what the tick changed
  // At 1,5 the way in, 2,5, is free, hence the right arrow.
  EXPECT_TRUE(cube->Picture()->SharesPixelsWith(*Form1->imRight->Picture()));
  EXPECT_TRUE(harness::Shows(fake, cube, Form1->imRight->Picture()));
}

// A cube that leaves may empty its old cell only if the grid still names that cube there.
TEST_F(GameTest, LeavingACellKeepsAnotherCubesEntry) {
  TKwado* first = NewCube(WorkPanel, 5, 5);
  // Takes over the grid entry, while the first cube still has 5,5 as its own cell.
  TKwado* second = NewCube(WorkPanel, 5, 5);
  ASSERT_EQ(WorkGrid[5][5], second);
  first->SetY(6);
  EXPECT_EQ(WorkGrid[5][5], second);
  EXPECT_EQ(WorkGrid[5][6], first);
  // A new cube passes column 0 on its way in and leaves it empty.
  for (int k = 0; k <= 10; ++k) {
    EXPECT_EQ(WorkGrid[0][k], nullptr);
    EXPECT_EQ(WorkGrid[k][0], nullptr);
  }
}

TEST_F(GameTest, PointerEnteringACubeShowsItsArrow) {
  TKwado* cube = WorkGrid[1][5];
  // Takes away any arrow it already has, so that the check below depends on the pointer's arrival.
  cube->SetPicture(Form1->imSource->Picture());  // as a fresh cube before any tick
  fake.MoveMouse(harness::Centre(cube));
  // Handles the pointer's move without running the clock on to a tick, which would set the arrow
  // too.
  Application->ProcessMessages();
  EXPECT_TRUE(cube->Picture()->SharesPixelsWith(*Form1->imRight->Picture()));
}

}  // namespace
