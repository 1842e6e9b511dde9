// The flight: launch, steps, hand-over, border refill and the sounds of each.

#include "tests/game/Harness.h"

namespace {

using harness::GameTest;
using harness::Inner;
using harness::SoundNames;
using Rows = std::vector<std::string>;
using Names = std::vector<std::string>;

const Rows kEmpty(8, "........");

struct Click {
  int x, y;
};

struct FlightCase {
  const char* name;
  Rows before;                // inner rows Y = 2 .. 9
  std::vector<Click> clicks;  // each once the move before it has ended
  Rows after;
  Names sounds;
  int newCubes;  // border cubes made to refill the ring
};

const FlightCase kFlights[] = {
    {"across an empty row to the cell before the far border",
     kEmpty,
     {{1, 5}},
     {"........", "........", "........", ".......#", "........", "........", "........", "........"},
     {"START", "FLY", "CLUCK"},
     1},
    {"a corner cannot move", kEmpty, {{1, 1}}, kEmpty, {}, 0},
    {"a border cube whose way in is blocked",
     {"........", "........", "........", "#.......", "........", "........", "........", "........"},
     {{1, 5}},
     {"........", "........", "........", "#.......", "........", "........", "........", "........"},
     {},
     0},
    {"an inner cube closed on three sides flies out the fourth",
     {"........", "........", "#.......", "#.......", "#.......", "........", "........", "........"},
     {{2, 5}},
     {"........", "........", "#.......", ".......#", "#.......", "........", "........", "........"},
     {"START", "FLY", "CLUCK"},
     0},
    {"the hit cube travels on to the next obstacle",
     {"........", "........", "........", "...#....", "........", "........", "........", "........"},
     {{1, 5}},
     {"........", "........", "........", "..#....#", "........", "........", "........", "........"},
     {"START", "FLY", "CLUCK", "CLUCK"},
     1},
    {"the hit cube has a cube right in front: the second knock is silent",
     {"........", "........", "........", "...##...", "........", "........", "........", "........"},
     {{1, 5}},
     {"........", "........", "........", "..###...", "........", "........", "........", "........"},
     {"START", "FLY", "CLUCK"},
     1},
    {"the hit cube has one cell to go: each knock is heard to its end",
     {"........", "........", "........", "......#.", "........", "........", "........", "........"},
     {{1, 5}},
     {"........", "........", "........", ".....#.#", "........", "........", "........", "........"},
     {"START", "FLY", "CLUCK", "CLUCK"},
     1},
    {"the hit cube stands before the border: it stays, silently",
     {"........", "........", "........", ".......#", "........", "........", "........", "........"},
     {{1, 5}},
     {"........", "........", "........", "......##", "........", "........", "........", "........"},
     {"START", "FLY", "CLUCK"},
     1},
    {"an inner cube hands its motion over after one cell",
     {"........", "........", "#.......", "#.#.....", "#.......", "........", "........", "........"},
     {{2, 5}},
     {"........", "........", "#.......", ".#.....#", "#.......", "........", "........", "........"},
     {"START", "FLY", "CLUCK", "CLUCK"},
     0},
    {"down from the top edge",
     kEmpty,
     {{4, 1}},
     {"........", "........", "........", "........", "........", "........", "........", "..#....."},
     {"START", "FLY", "CLUCK"},
     1},
    {"up from the bottom edge",
     kEmpty,
     {{6, 10}},
     {"....#...", "........", "........", "........", "........", "........", "........", "........"},
     {"START", "FLY", "CLUCK"},
     1},
    {"left from the right edge",
     kEmpty,
     {{10, 7}},
     {"........", "........", "........", "........", "........", "#.......", "........", "........"},
     {"START", "FLY", "CLUCK"},
     1},
    {"an inner cube flies up out of its pocket",
     {"........", "........", "........", "........", ".###....", "..#.....", "........", "........"},
     {{4, 6}},
     {"..#.....", "........", "........", "........", ".#.#....", "..#.....", "........", "........"},
     {"START", "FLY", "CLUCK"},
     0},
    {"an inner cube flies left out of its pocket",
     {"......#.", "......##", "......#.", "........", "........", "........", "........", "........"},
     {{8, 3}},
     {"......#.", "#......#", "......#.", "........", "........", "........", "........", "........"},
     {"START", "FLY", "CLUCK"},
     0},
    {"three cubes: the hit cube moves on and its own collision is heard too",
     {"........", "........", "........", "..#..#..", "........", "........", "........", "........"},
     {{1, 5}},
     {"........", "........", "........", ".#..##..", "........", "........", "........", "........"},
     {"START", "FLY", "CLUCK", "CLUCK"},
     1},
    {"three cubes upwards: the hit cube cannot move, the third is not heard",
     {"........", "...#....", "...#....", "........", "........", "........", "........", "........"},
     {{5, 10}},
     {"........", "...#....", "...#....", "...#....", "........", "........", "........", "........"},
     {"START", "FLY", "CLUCK"},
     1},
    {"leftwards, the hit cube flies on to the far border",
     {"........", "........", "........", "........", "........", "........", "....#...", "........"},
     {{10, 8}},
     {"........", "........", "........", "........", "........", "........", "#....#..", "........"},
     {"START", "FLY", "CLUCK", "CLUCK"},
     1},
    {"the cube that refilled the border flies in next and stops on the first, silently",
     kEmpty,
     {{5, 1}, {5, 1}},
     {"........", "........", "........", "........", "........", "........", "...#....", "...#...."},
     {"START", "FLY", "CLUCK", "START", "FLY", "CLUCK"},
     2},
    {"a cube flies back and stops before the cube that refilled its border",
     {"........", "........", ".......#", "........", ".......#", "........", "........", "........"},
     {{1, 5}, {9, 5}},
     {"........", "........", ".......#", "#.......", ".......#", "........", "........", "........"},
     {"START", "FLY", "CLUCK", "START", "FLY", "CLUCK"},
     1},
};

TEST_F(GameTest, FlightsEndWhereTheRulesSay) {
  for (const FlightCase& c : kFlights) {
    SCOPED_TRACE(c.name);
    Form1->BuildWorkField(10);
    Lay(c.before);
    const int cubes = harness::CubesOn(Form1->pnlWork);
    const std::size_t heard = audio.Sounds().size();
    for (const Click& click : c.clicks) ClickCell(click.x, click.y);
    EXPECT_EQ(FlyingCube, nullptr);
    EXPECT_EQ(Inner(WorkGrid), c.after);
    EXPECT_EQ(harness::SoundNamesSince(audio, heard), c.sounds);
    // START and CLUCK hold the game: nothing is heard before they have ended.
    const auto& sounds = audio.Sounds();
    const Names names = SoundNames(audio);
    for (std::size_t i = heard; i + 1 < sounds.size(); ++i) {
      if (names[i] != "FLY") {
        EXPECT_GE(sounds[i + 1].start, sounds[i].start + sounds[i].length) << names[i] << " cut short";
      }
    }
    EXPECT_EQ(harness::CubesOn(Form1->pnlWork) - cubes, c.newCubes);
    // The ring stays full, and every cube stands on the pixels of its cell.
    for (int k = 1; k <= 10; ++k) {
      for (TKwado* cube : {WorkGrid[1][k], WorkGrid[10][k], WorkGrid[k][1], WorkGrid[k][10]}) {
        ASSERT_NE(cube, nullptr);
        EXPECT_EQ(cube->Left(), Geometry::CellEdge(cube->X()));
      }
    }
  }
}

TEST_F(GameTest, NothingMovesBeforeTheNextTick) {
  SoundOn = false;  // a waited sound would let the clock reach the tick
  fake.Click(harness::FieldCell(1, 5));
  Application->ProcessMessages();  // handles the click; no timer is due yet
  ASSERT_NE(FlyingCube, nullptr);
  EXPECT_EQ(FlyingCube->X(), 1);
  EXPECT_EQ(HitsLeft, 1);
  EXPECT_EQ(FlyDirection, fdRight);
  Run(harness::kTick);
  EXPECT_EQ(FlyingCube->X(), 2);
}

// START is heard to its end before anything moves; FLY starts as it ends, and
// the click does not wait for FLY.
TEST_F(GameTest, StartIsWaitedForAndFlyIsNot) {
  TKwado* cube = WorkGrid[1][5];
  fake.Click(harness::FieldCell(1, 5));
  Run(harness::kMoveTime);
  const auto& sounds = audio.Sounds();
  ASSERT_EQ(harness::SoundNames(audio), (Names{"START", "FLY", "CLUCK"}));
  EXPECT_EQ(sounds[1].start, sounds[0].start + sounds[0].length);
  EXPECT_GT(sounds[0].length, 0u);
  EXPECT_EQ(cube->X(), 9);
}

TEST_F(GameTest, AClickDuringAMoveIsIgnored) {
  fake.Click(harness::FieldCell(1, 5));
  fake.After(3 * harness::kTick, [&] { fake.Click(harness::FieldCell(1, 7)); });
  Run(harness::kMoveTime);
  EXPECT_EQ(Inner(WorkGrid),
            (Rows{"........", "........", "........", ".......#", "........", "........", "........", "........"}));
  EXPECT_EQ(SoundNames(audio), (Names{"START", "FLY", "CLUCK"}));
}

TEST_F(GameTest, WithSoundOffNothingIsRequested) {
  SoundOn = false;
  Lay({"........", "........", "........", "...#....", "........", "........", "........", "........"});
  ClickCell(1, 5);
  fake.Click(harness::Centre(Form1->OutlookBtn3));
  Run(harness::kMoveTime);
  EXPECT_TRUE(audio.Sounds().empty());
}

TEST_F(GameTest, ArrowsFollowTheBoardWithinOneTick) {
  TKwado* cube = WorkGrid[1][5];
  Run(harness::kTick);
  ASSERT_TRUE(cube->Picture()->SharesPixelsWith(*Form1->imRight->Picture()));
  NewCube(WorkPanel, 2, 5);  // blocks its way in, with no pointer moving
  Run(harness::kTick);
  Application->ProcessMessages();  // paints what the tick changed
  EXPECT_TRUE(cube->Picture()->SharesPixelsWith(*Form1->imSource->Picture()));
  EXPECT_TRUE(harness::Shows(fake, cube, Form1->imSource->Picture())) << "and the window shows it";
}

// The arrows follow the board while a cube flies, too: once the flying cube
// has left the cell in front of it, the cube that took its place on the
// border shows its way in.
TEST_F(GameTest, ArrowsFollowTheBoardDuringAMove) {
  SoundOn = false;
  TKwado* flying = WorkGrid[1][5];
  fake.Click(harness::FieldCell(1, 5));
  for (int ticks = 0; ticks < 20 && flying->X() < 5; ++ticks) Run(harness::kTick);
  ASSERT_EQ(FlyingCube, flying);
  ASSERT_EQ(flying->X(), 5);
  TKwado* refill = WorkGrid[1][5];
  ASSERT_NE(refill, flying);
  EXPECT_TRUE(refill->Picture()->SharesPixelsWith(*Form1->imRight->Picture()));
}

// A field made anew looks as the old one, but its cubes are new and start
// plain; the first tick after gives each its arrow all the same. So does the
// tick after a move, and after a level was solved.
TEST_F(GameTest, EveryArrowIsRightAfterTheTickThatFollowsAChange) {
  Run(harness::kTick);
  ASSERT_EQ(harness::WrongArrowsOn(Form1->pnlWork), 0);
  fake.Click(harness::Centre(Form1->OutlookBtn3));
  Run(harness::kTick);
  EXPECT_EQ(harness::WrongArrowsOn(Form1->pnlWork), 0) << "after Clear";
  ClickCell(1, 5);
  EXPECT_EQ(harness::WrongArrowsOn(Form1->pnlWork), 0) << "after a move";
  Form1->BuildWorkField(10);
  Form1->BuildSample(10, 2);
  ActiveGrid = &WorkGrid;
  Run(harness::kTick);
  EXPECT_EQ(harness::WrongArrowsOn(Form1->pnlWork), 0) << "after a new level";
}

// Clear during a move: NEW is heard to its end with nothing moving, then the
// field is the bare ring and the move is over; the level and sample stay.
TEST_F(GameTest, ClearDuringAMoveEndsIt) {
  for (bool sound : {true, false}) {
    SCOPED_TRACE(sound ? "sound on" : "sound off");
    Form1->BuildWorkField(10);
    SoundOn = sound;
    const std::size_t heard = audio.Sounds().size();
    fake.Click(harness::FieldCell(1, 5));
    fake.After(4 * harness::kTick, [&] { fake.Click(harness::Centre(Form1->OutlookBtn3)); });
    Run(5 * harness::kTick);
    EXPECT_EQ(FlyingCube, nullptr);
    EXPECT_EQ(Inner(WorkGrid), kEmpty);
    EXPECT_EQ(harness::CubesOn(Form1->pnlWork), 40);
    const Names expected = sound ? Names{"START", "FLY", "NEW"} : Names{};
    EXPECT_EQ(harness::SoundNamesSince(audio, heard), expected);
    Run(harness::kMoveTime);
    EXPECT_EQ(Inner(WorkGrid), kEmpty);
    EXPECT_EQ(harness::SoundNamesSince(audio, heard), expected);
    EXPECT_EQ(LevelNo, 1);
    EXPECT_EQ(harness::CubesOn(Form1->pnlDemo), 36 + 16);
  }
}

}  // namespace
