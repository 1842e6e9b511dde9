// Levels: the builders, the solved test, the level-solved and final windows,
// and the level display across the tens.

#include "game/rules/LevelTable.h"
#include "tests/game/Harness.h"
#include "tests/game/Screen.h"

namespace {

using harness::GameTest;
using harness::Inner;
using Rows = std::vector<std::string>;

const Rows kEmpty(8, "........");

Rows LevelRows(int level) {
  Rows rows(8, std::string(8, '.'));
  for (int x = 2; x <= 9; ++x)
    for (int y = 2; y <= 9; ++y)
      if (LevelLayout(level)[LayoutIndex(x, y)]) rows[y - 2][x - 2] = '#';
  return rows;
}

struct Display {
  int tens, units;
  bool operator==(const Display&) const = default;
};
Display Shown() { return {Form1->bmpLevelNumbersD->ImageNum(), Form1->bmpLevelNumbers->ImageNum()}; }

TEST_F(GameTest, StartsOnLevelOneWithItsSample) {
  EXPECT_EQ(LevelNo, 1);
  EXPECT_EQ(Shown(), (Display{0, 1}));
  EXPECT_EQ(Inner(SampleGrid), (Rows(8, "...##...")));
  EXPECT_EQ(Inner(WorkGrid), kEmpty);
  EXPECT_EQ(ActiveGrid, &WorkGrid);
  EXPECT_TRUE(Form1->Timer1->Enabled());
  EXPECT_EQ(harness::CubesOn(Form1->pnlDemo), 36 + 16);
}

// The level-1 walkthrough, click by click: each launch from (5, 1) stops on
// the stack below it, then column 6 the same; the tick after the last move
// finds the level solved.
TEST_F(GameTest, LevelOneWalkthroughOpensTheLevelSolvedWindow) {
  int shown = 0;
  for (int column : {5, 6}) {
    for (int k = 1; k <= 8; ++k) {
      if (column == 6 && k == 8) WatchModal(frmWin, frmWin->Image1, &shown, 10);
      ClickCell(column, 1);
      if (column == 6 && k == 8) break;
      Rows expected = kEmpty;
      for (int y = 9; y > 9 - k; --y) expected[y - 2][column - 2] = '#';
      if (column == 6)
        for (int y = 2; y <= 9; ++y) expected[y - 2][3] = '#';
      ASSERT_EQ(Inner(WorkGrid), expected) << "column " << column << ", click " << k;
    }
  }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(harness::SoundNames(audio).back(), "WIN");
  EXPECT_EQ(LevelNo, 2);
  EXPECT_EQ(Shown(), (Display{0, 2}));
  EXPECT_EQ(Inner(WorkGrid), kEmpty);
  EXPECT_EQ(Inner(SampleGrid), LevelRows(2));
  EXPECT_EQ(ActiveGrid, &WorkGrid);
  EXPECT_TRUE(Form1->Timer1->Enabled());
}

struct Progression {
  int solved;
  bool final;  // the final window instead of the level-solved one
  int next;
  Display display;
};

const Progression kProgressions[] = {
    {1, false, 2, {0, 2}},   {9, false, 10, {1, 0}}, {19, false, 20, {2, 0}},
    {29, false, 30, {3, 0}}, {30, true, 1, {0, 1}},
};

TEST_F(GameTest, ASolvedLevelLeadsToTheNext) {
  for (const Progression& p : kProgressions) {
    SCOPED_TRACE(p.solved);
    LevelNo = p.solved;
    Form1->BuildSample(10, LevelNo);
    ActiveGrid = &WorkGrid;
    Form1->BuildWorkField(10);
    Lay(LevelRows(p.solved));
    int shown = 0;
    if (p.final)
      WatchModal(frmFinish, frmFinish->Image1, &shown, 4);
    else
      WatchModal(frmWin, frmWin->Image1, &shown, 4);
    Run(harness::kMoveTime);  // also keeps the clicks on the window from pairing as a double click
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(LevelNo, p.next);
    EXPECT_EQ(Shown(), p.display);
    // And the window shows those digits alone, with nothing left of the old ones.
    harness::Expected screen;
    screen.PutLevelDisplay(p.next);
    EXPECT_EQ(screen.Mismatches(fake.FindWindow(Form1->Handle())->frame, harness::kLevelDisplay), 0);
    EXPECT_EQ(Inner(WorkGrid), kEmpty);
    EXPECT_EQ(Inner(SampleGrid), LevelRows(p.next));
  }
}

// Level 1's sample with one inner cell turned: a cube taken away, or one
// added. Every inner row and column counts, the first and the last too.
struct NearMiss {
  const char* name;
  int x, y;
};

const NearMiss kNearMisses[] = {
    {"a cube missing in the top inner row", 5, 2},        {"a cube missing in the bottom inner row", 6, 9},
    {"a cube added in the left inner column", 2, 5},      {"a cube added in the right inner column", 9, 5},
    {"a cube added in the top left inner corner", 2, 2},  {"a cube added in the bottom right inner corner", 9, 9},
    {"a cube added in the top right inner corner", 9, 2}, {"a cube added in the bottom left inner corner", 2, 9},
};

TEST_F(GameTest, AFieldOneCellOffTheSampleIsNotSolved) {
  for (const NearMiss& c : kNearMisses) {
    SCOPED_TRACE(c.name);
    Form1->BuildWorkField(10);
    Rows rows = LevelRows(1);
    char& cell = rows[c.y - 2][c.x - 2];
    cell = cell == '#' ? '.' : '#';
    int shown = 0;
    WatchModal(frmWin, frmWin->Image1, &shown, 10);  // closes it, should it open
    Lay(rows);
    Run(harness::kMoveTime);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(LevelNo, 1);
  }
  // The sample itself is, however its cubes were made.
  int shown = 0;
  WatchModal(frmWin, frmWin->Image1, &shown, 4);
  Form1->BuildWorkField(10);
  Lay(LevelRows(1));
  Run(harness::kMoveTime);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(LevelNo, 2);
}

TEST_F(GameTest, AnUnsolvedFieldOnlyGetsItsArrowsRefreshed) {
  Lay(LevelRows(2));  // not the sample of level 1
  TKwado* cube = WorkGrid[1][2];
  cube->SetPicture(Form1->imSource->Picture());
  Form1->CheckSolved();
  EXPECT_EQ(LevelNo, 1);
  EXPECT_TRUE(Form1->Timer1->Enabled());
  EXPECT_FALSE(frmWin->Visible());
  EXPECT_TRUE(cube->Picture()->SharesPixelsWith(*Form1->imRight->Picture()));
}

// The game is held while NEW plays: the field is laid anew once it has ended.
TEST_F(GameTest, ClearHoldsTheGameForItsSound) {
  Lay(LevelRows(3));
  fake.Click(harness::Centre(Form1->OutlookBtn3));
  Application->ProcessMessages();  // handles the click; no timer is due yet
  ASSERT_EQ(harness::SoundNames(audio), (std::vector<std::string>{"NEW"}));
  const host::FakeAudio::Sound& sound = audio.Sounds().back();
  EXPECT_GT(sound.length, 0u);
  EXPECT_GE(fake.Now(), sound.start + sound.length);
  EXPECT_EQ(Inner(WorkGrid), kEmpty);
}

// The solved test looks only while nothing flies: a move that passes through
// the sample's layout and goes on does not solve the level. Here the launched
// cube fills the one gap of column 5, hands its motion to column 6's cube
// beside it, which flies on to the border.
TEST_F(GameTest, AMoveThatOnlyPassesThroughTheSampleDoesNotSolveIt) {
  Rows rows = LevelRows(1);
  rows[5 - 2][5 - 2] = '.';
  Lay(rows);
  int shown = 0;
  WatchModal(frmWin, frmWin->Image1, &shown, 10);  // closes it, should it open
  ClickCell(1, 5);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(LevelNo, 1);
  Rows expected = LevelRows(1);
  expected[5 - 2][6 - 2] = '.';
  expected[5 - 2][9 - 2] = '#';
  EXPECT_EQ(Inner(WorkGrid), expected);
}

TEST_F(GameTest, ClearKeepsTheLevelAndTheSample) {
  Lay(LevelRows(3));
  fake.Click(harness::Centre(Form1->OutlookBtn3));
  Run(harness::kMoveTime);
  EXPECT_EQ(Inner(WorkGrid), kEmpty);
  EXPECT_EQ(harness::CubesOn(Form1->pnlWork), 40);
  EXPECT_EQ(LevelNo, 1);
  EXPECT_EQ(Inner(SampleGrid), LevelRows(1));
  EXPECT_EQ(ActiveGrid, &WorkGrid);
  EXPECT_EQ(harness::SoundNames(audio), (std::vector<std::string>{"NEW"}));
}

}  // namespace
