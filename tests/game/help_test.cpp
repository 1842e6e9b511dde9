// The main window's help: moves taken back and made again, the hint and its
// mark, dead ends, the keys and the cell cursor.

#include <random>

#include "game/CellMark.h"
#include "game/solver/Solutions.h"
#include "tests/game/Harness.h"

namespace {

using harness::FieldCell;
using harness::GameTest;
using harness::kMoveTime;
using harness::SoundNames;
using harness::SoundNamesSince;

constexpr unsigned kCtrl = host::kCtrl;
constexpr unsigned kShift = host::kShift;

class HelpTest : public GameTest {
 protected:
  // A key pressed and released in the main window, or held for `repeats`
  // auto-repeats before its release.
  void Press(WORD key, unsigned shift = 0, int repeats = 0) {
    fake.KeyDown(key, shift);
    for (int i = 0; i < repeats; ++i) fake.KeyDown(key, shift, true);
    fake.KeyUp(key, shift);
  }
  // And the game left to finish what it started.
  void Key(WORD key, unsigned shift = 0, int repeats = 0) {
    Press(key, shift, repeats);
    Run(kMoveTime);
  }
  Rules::Board Field() const { return BoardOf(WorkGrid); }
  Rules::Board Sample() const { return BoardOf(SampleGrid); }
  // The first cell of the field whose click changes it, and that click.
  Rules::Cell FirstActive() const { return Rules::ActiveClicks(Field()).Cells[0]; }
  // The field as a player finds it: every border cell a cube, each cube's
  // arrow its own.
  void ExpectWhole(const Rules::Board& board) {
    EXPECT_EQ(Field(), board);
    EXPECT_EQ(harness::WrongArrowsOn(Form1->pnlWork), 0);
    for (int k = Rules::FieldLow; k <= Rules::FieldHigh; ++k) {
      for (const auto& [x, y] : {std::pair{k, 1}, {k, 10}, {1, k}, {10, k}})
        EXPECT_NE(WorkGrid[x][y], nullptr) << x << "," << y;
    }
  }
  Rules::Cell EmptyCell() const {
    for (int x = 2; x <= 9; ++x)
      for (int y = 2; y <= 9; ++y)
        if (!Field().Occupied(x, y)) return {x, y};
    return {};
  }
  // The cell under the middle of the hint's mark.
  Rules::Cell MarkedCell() const {
    const TCellMark* mark = Form1->HintMark;
    return {(mark->Left() + mark->Width() / 2 - Geometry::Margin) / Geometry::CubeSize + 1,
            (mark->Top() + mark->Height() / 2 - Geometry::Margin) / Geometry::CubeSize + 1};
  }
  // H, and the search let run to its answer.
  void Hint() {
    Key('H');
    RunSearch();
  }
  void RunSearch() {
    for (int i = 0; i < 1000 && Form1->HintTimer->Enabled(); ++i) Run(10);
    ASSERT_FALSE(Form1->HintTimer->Enabled()) << "the search never ended";
  }
  // Clicks each hint's cell until the level is solved; the clicks made, or
  // -1 where a hint marked no cell.
  int SolveByHints() {
    int won = 0;
    WatchModal(frmWin, frmWin->Image1, &won, 4000);
    const int level = LevelNo;
    int clicks = 0;
    while (LevelNo == level && clicks < 60) {
      Hint();
      if (!MarksCell()) return -1;
      const Rules::Cell cell = MarkedCell();
      ClickCell(cell.X, cell.Y);
      ++clicks;
    }
    Run(1000);
    EXPECT_EQ(won, 1);
    return clicks;
  }
  bool MarksCell() const { return Form1->HintMark->Parent() == Form1->pnlWork; }
  bool MarksClear() const { return Form1->HintMark->Parent() == Form1; }
};

// ---- Undo and redo.

struct UndoCase {
  const char* name;
  // c clicks the field's first active cell, C clears, b is Backspace, z
  // Ctrl+Z, y Ctrl+Y, Z Ctrl+Shift+Z, m the right button on a cube, e on an
  // empty cell.
  std::string steps;
};

const UndoCase kUndoCases[] = {
    {"backspace takes moves back one at a time", "cccbb"},
    {"ctrl+z as backspace, and no further than the start", "cczzz"},
    {"ctrl+y and ctrl+shift+z make them again, up to the last made", "cccbbbyZy"},
    {"a click after an undo drops the moves ahead", "cccbbcyy"},
    {"clear is a move, and taken back", "ccCb"},
    {"clear taken back and made again", "ccCbyb"},
    {"the right button on a cube takes the last move back", "cccmm"},
    {"and on an empty cell", "ccee"},
    {"undo at the start does nothing", "bzmc"},
};

class UndoTest : public HelpTest, public ::testing::WithParamInterface<UndoCase> {};

// The field always equals the rules' replay of the moves still in effect.
TEST_P(UndoTest, TheFieldIsTheReplayOfTheMovesInEffect) {
  std::vector<Rules::Board> model{Rules::Board{}};
  std::size_t at = 0;
  SCOPED_TRACE(GetParam().name);
  auto move = [&](const Rules::Board& after) {
    model.resize(at + 1);
    model.push_back(after);
    ++at;
  };
  for (const char step : GetParam().steps) {
    switch (step) {
      case 'c': {
        const Rules::Cell cell = FirstActive();
        move(Rules::Click(model[at], cell.X, cell.Y));
        ClickCell(cell.X, cell.Y);
        break;
      }
      case 'C':
        move(Rules::Board{});
        fake.Click(harness::Centre(Form1->OutlookBtn3));
        Run(kMoveTime);
        break;
      case 'm':
      case 'e': {
        // On a cube, or on an empty cell: the panel.
        const Rules::Cell cell = step == 'm' ? Rules::Cell{1, 1} : EmptyCell();
        at -= at > 0;
        fake.Click(FieldCell(cell.X, cell.Y), host::MouseButton::Right);
        Run(kMoveTime);
        break;
      }
      case 'b': at -= at > 0, Key(VK_BACK); break;
      case 'z': at -= at > 0, Key('Z', kCtrl); break;
      case 'y': at += at + 1 < model.size(), Key('Y', kCtrl); break;
      case 'Z': at += at + 1 < model.size(), Key('Z', kCtrl | kShift); break;
    }
    ExpectWhole(model[at]);
  }
}

INSTANTIATE_TEST_SUITE_P(Sequences, UndoTest, ::testing::ValuesIn(kUndoCases),
                         [](const auto& param) { return "case" + std::to_string(param.index); });

// Seeded random clicks mixed with undos, redos and clears; the field is
// compared after each with an independent replay through the rules.
TEST_F(HelpTest, RandomPlayWithUndoAndRedoAlwaysEqualsTheReplay) {
  std::mt19937 random(20270102);
  std::vector<std::vector<Rules::Cell>> moves{{}};  // the clicks of each field in the history
  std::vector<Rules::Cell> present;                 // replayed: the clicks since the last clear
  std::vector<std::vector<Rules::Cell>> made{present};
  std::size_t at = 0;
  auto replay = [](const std::vector<Rules::Cell>& clicks) {
    Rules::Board board;
    for (const Rules::Cell& c : clicks) board = Rules::Click(board, c.X, c.Y);
    return board;
  };
  for (int i = 0; i < 150; ++i) {
    const int what = static_cast<int>(random() % 10);
    if (what < 6) {
      const Rules::Clicks clicks = Rules::ActiveClicks(Field());
      const Rules::Cell cell = clicks.Cells[random() % static_cast<unsigned>(clicks.Count)];
      std::vector<Rules::Cell> next = made[at];
      next.push_back(cell);
      if (Rules::Solved(replay(next), Sample())) continue;  // a new level would start
      made.resize(at + 1);
      made.push_back(next);
      ++at;
      ClickCell(cell.X, cell.Y);
    } else if (what < 8) {
      at -= at > 0;
      Key(VK_BACK);
    } else if (what < 9) {
      at += at + 1 < made.size();
      Key('Y', kCtrl);
    } else if (!made[at].empty()) {
      made.resize(at + 1);
      made.push_back({});
      ++at;
      fake.Click(harness::Centre(Form1->OutlookBtn3));
      Run(kMoveTime);
    }
    ASSERT_EQ(harness::Inner(Field()), harness::Inner(replay(made[at]))) << "after step " << i;
  }
}

TEST_F(HelpTest, UndoWhileACubeFliesDoesNothingAndIsSilent) {
  ClickCell(FirstActive().X, FirstActive().Y);
  const Rules::Board first = Field();
  const Rules::Cell cell = FirstActive();
  const Rules::Board after = Rules::Click(Field(), cell.X, cell.Y);
  fake.Click(FieldCell(cell.X, cell.Y));
  Run(30);
  ASSERT_NE(FlyingCube, nullptr);
  const std::size_t heard = audio.Sounds().size();
  Press(VK_BACK);
  Press('Z', kCtrl);
  Run(1);
  EXPECT_NE(FlyingCube, nullptr);
  Run(kMoveTime);
  EXPECT_EQ(Field(), after) << "the move went on to its end";
  EXPECT_TRUE(Form1->History().CanUndo());
  Key(VK_BACK);
  EXPECT_EQ(Field(), first);
  EXPECT_EQ(SoundNamesSince(audio, heard), std::vector<std::string>{"CLUCK"}) << "undo is silent";
}

// Held keys repeat undo and redo only.
TEST_F(HelpTest, HeldKeysRepeatOnlyUndoAndRedo) {
  for (int i = 0; i < 3; ++i) ClickCell(FirstActive().X, FirstActive().Y);
  const Rules::Board third = Field();
  Key(VK_BACK, 0, 2);
  EXPECT_EQ(Field(), Rules::Board{});
  // The hint's mark stays through a repeat of H.
  fake.KeyDown('H');
  Run(1);
  RunSearch();
  ASSERT_TRUE(MarksCell());
  fake.KeyDown('H', 0, true);
  Run(1);
  EXPECT_TRUE(MarksCell());
  fake.KeyUp('H');
  Key('Y', kCtrl, 2);
  EXPECT_EQ(Field(), third);
  Key(VK_RIGHT);
  const Rules::Cell cursor = Form1->CursorCell();
  Key(VK_RIGHT, 0, 3);
  EXPECT_EQ(Form1->CursorCell(), (Rules::Cell{cursor.X + 1, cursor.Y}));
  // A repeat that comes once what the press did is done: the cube under the
  // cursor is clicked once.
  Key(VK_UP);
  const Rules::Cell cell = Form1->CursorCell();
  fake.KeyDown(VK_RETURN);
  Run(kMoveTime);
  const Rules::Board once = Field();
  fake.KeyDown(VK_RETURN, 0, true);
  Run(kMoveTime);
  fake.KeyUp(VK_RETURN);
  EXPECT_EQ(Field(), once);
  EXPECT_EQ(once, Rules::Click(third, cell.X, cell.Y));
}

// ---- The hint.

// Followed from the start, the hints solve level 1 in as few clicks as can
// be: one launch per cube of its sample, since every launch adds one.
TEST_F(HelpTest, FollowedHintsSolveLevelOneInTheFewestClicks) {
  const int fewest = Sample().Cubes();
  EXPECT_EQ(SolveByHints(), fewest);
  EXPECT_EQ(LevelNo, 2);
}

// On the levels whose start the search alone cannot decide within its
// limits, the hints know the level's proved solution and lead along it.
TEST_F(HelpTest, FollowedHintsSolveTheHardestLevelsByTheirStoredSolutions) {
  for (int level : {17, 23, 28}) {
    SCOPED_TRACE(level);
    LevelNo = level;
    Form1->BuildSample(10, LevelNo);
    ActiveGrid = &WorkGrid;
    Form1->BuildWorkField(10);
    Run(kMoveTime);
    EXPECT_EQ(SolveByHints(), static_cast<int>(Solver::StoredSolution(level).size()));
  }
}

// The mark is drawn around the cell in the button's raised frame, above the
// cubes, and the cube keeps its clicks.
TEST_F(HelpTest, TheMarkShowsTheRaisedFrameOverTheCellAndLeavesTheClickToTheCube) {
  Hint();
  ASSERT_TRUE(MarksCell());
  const Rules::Cell cell = MarkedCell();
  TKwado* cube = WorkGrid[cell.X][cell.Y];
  const host::Point corner = harness::ScreenOf(cube, -1, -1);
  const host::Point far = harness::ScreenOf(cube, Geometry::CubeSize, Geometry::CubeSize);
  EXPECT_EQ(fake.ScreenPixel(corner), ColorToPixel(ColorToRGB(clBtnHighlight)));
  EXPECT_EQ(fake.ScreenPixel(far), ColorToPixel(ColorToRGB(clBtnShadow)));
  const Rules::Board after = Rules::Click(Field(), cell.X, cell.Y);
  ClickCell(cell.X, cell.Y);
  EXPECT_EQ(Field(), after);
  EXPECT_FALSE(Form1->HintMark->Shown());
  EXPECT_TRUE(harness::Shows(fake, WorkGrid[cell.X][cell.Y], WorkGrid[cell.X][cell.Y]->Picture()));
}

class HintDropTest : public HelpTest, public ::testing::WithParamInterface<int> {};

// The mark goes at the next click, key or Clear; a search still running is
// given up by the same.
TEST_P(HintDropTest, TheMarkAndTheSearchGoAtTheNextClickKeyOrClear) {
  const std::function<void()> acts[] = {
      [&] { fake.Click(FieldCell(1, 1)); },
      [&] { Key(VK_LEFT); },
      [&] { fake.Click(harness::Centre(Form1->OutlookBtn3)); },
      [&] { fake.Click(FieldCell(5, 5), host::MouseButton::Right); },
      [&] { Key(VK_ESCAPE); },
  };
  Hint();
  ASSERT_TRUE(Form1->HintMark->Shown());
  acts[GetParam()]();
  Run(kMoveTime);
  EXPECT_FALSE(Form1->HintMark->Shown());
  // Off the level's stored solution, so that the hint has to search.
  ClickCell(2, 1);
  Press('H');
  Run(1);
  ASSERT_TRUE(Form1->HintTimer->Enabled()) << "the search runs";
  acts[GetParam()]();
  Run(kMoveTime);
  EXPECT_FALSE(Form1->HintTimer->Enabled());
  EXPECT_FALSE(Form1->HintMark->Shown());
}

INSTANTIATE_TEST_SUITE_P(Acts, HintDropTest, ::testing::Values(0, 1, 2, 3, 4));

struct DeadEndCase {
  const char* name;
  std::vector<std::string> rows;  // laid on level 1's bare field, whose sample has 16 cubes
};

const DeadEndCase kDeadEnds[] = {
    {"more inner cubes than the sample: known at once",
     {"########", "########", "########", "########", "........", "........", "........", "........"}},
    {"as many, none walled on three sides: every board tried",
     {"#.#.#.#.", "........", "#.#.#.#.", "........", "#.#.#.#.", "........", "#.#.#.#.", "........"}},
};

class DeadEndTest : public HelpTest, public ::testing::WithParamInterface<DeadEndCase> {};

// No way is left: the hint marks Clear, whose click still goes to it.
TEST_P(DeadEndTest, MarksClear) {
  Lay(GetParam().rows);
  Run(kMoveTime);
  Hint();
  ASSERT_TRUE(MarksClear());
  const TRect around = Form1->HintMark->BoundsRect();
  const TRect button = Form1->OutlookBtn3->BoundsRect();
  EXPECT_TRUE(around.left < button.left && around.top < button.top && around.right > button.right &&
              around.bottom > button.bottom);
  fake.Click(harness::Centre(Form1->OutlookBtn3));
  Run(kMoveTime);
  EXPECT_EQ(Field(), Rules::Board{});
  EXPECT_FALSE(Form1->HintMark->Shown());
}

INSTANTIATE_TEST_SUITE_P(Fields, DeadEndTest, ::testing::ValuesIn(kDeadEnds),
                         [](const auto& param) { return "case" + std::to_string(param.index); });

// A new level starts with nothing to take back.
TEST_F(HelpTest, ANewLevelHasNoHistory) {
  ASSERT_GT(SolveByHints(), 0);
  ASSERT_EQ(LevelNo, 2);
  EXPECT_FALSE(Form1->History().CanUndo());
  EXPECT_FALSE(Form1->History().CanRedo());
  Key(VK_BACK);
  EXPECT_EQ(Field(), Rules::Board{});
  Key(VK_DOWN);
  EXPECT_TRUE(Form1->CursorMark->Shown()) << "the keys reach the main window again";
}

// ---- The keys.

// The arrow keys move a cursor over the cells, and Enter or Space clicks the
// cube under it as the mouse would: the same flight, the same sounds.
TEST_F(HelpTest, TheCursorKeysAndEnterLaunchTheSameCubeAsAClick) {
  for (const WORD click : {VK_RETURN, VK_SPACE}) {
    Key(VK_DOWN);  // shows the cursor on the first cube that can move
    ASSERT_TRUE(Form1->CursorMark->Shown());
    ASSERT_EQ(Form1->CursorCell(), FirstActive());
    Key(VK_DOWN);
    Key(VK_DOWN);
    Key(VK_RIGHT);
    Key(VK_LEFT);
    Key(VK_UP);
    const Rules::Cell cell = Form1->CursorCell();
    ASSERT_EQ(cell.Y, FirstActive().Y + 1);
    const Rules::Board before = Field();
    std::size_t heard = audio.Sounds().size();
    Key(click);
    const Rules::Board byKey = Field();
    const std::vector<std::string> keySounds = SoundNamesSince(audio, heard);
    EXPECT_NE(byKey, before);
    EXPECT_TRUE(Form1->CursorMark->Shown()) << "the cursor stays for the next move";
    Key(VK_BACK);
    ASSERT_EQ(Field(), before);
    heard = audio.Sounds().size();
    ClickCell(cell.X, cell.Y);
    EXPECT_EQ(Field(), byKey);
    EXPECT_EQ(SoundNamesSince(audio, heard), keySounds);
    EXPECT_FALSE(Form1->CursorMark->Shown()) << "the mouse took the field back";
    Key(VK_BACK);
  }
}

TEST_F(HelpTest, TheCursorStaysOnTheFieldAndAboveTheCubes) {
  Key(VK_UP);
  for (int i = 0; i < 12; ++i) Key(VK_LEFT);
  for (int i = 0; i < 12; ++i) Key(VK_UP);
  EXPECT_EQ(Form1->CursorCell(), (Rules::Cell{1, 1}));
  for (int i = 0; i < 12; ++i) Key(VK_RIGHT);
  Key(VK_DOWN);
  EXPECT_EQ(Form1->CursorCell(), (Rules::Cell{10, 2}));
  // A launch from the border refills the cell beneath the cursor.
  Key(VK_RETURN);
  TWinControl* field = Form1->pnlWork;
  EXPECT_EQ(field->Controls(field->ControlCount() - 1), Form1->CursorMark);
  const host::Point corner = harness::ScreenOf(Form1->CursorMark, 0, 0);
  EXPECT_EQ(fake.ScreenPixel(corner), ColorToPixel(ColorToRGB(clBtnShadow)));
}

TEST_F(HelpTest, F1OpensRules) {
  int shown = 0;
  WatchModal(frmRules, frmRules->imgEng, &shown, 10);
  Key(VK_F1);
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(frmRules->Visible());
}

}  // namespace
