// The idle game sleeps: once nothing flies, no sound plays and no input
// comes, the loop makes no timed wake-up at all, at level 1 and after moves;
// a click then launches a cube as before.

#include "tests/program/Program.h"

namespace {

using harness::FieldCell;
using harness::Inner;
using program::InOwnProcess;
using Rows = std::vector<std::string>;

const Rows kAcrossRow5 = {"........", "........", "........", ".......#",
                          "........", "........", "........", "........"};

struct IdleCase {
  const char* name;
  std::function<void(program::Run&)> play;  // at 200 ms; over by 2 s
};

const IdleCase kIdle[] = {
    {"level 1 as it starts", [](program::Run&) {}},
    {"after a move across the field", [](program::Run& run) { run.fake.Click(FieldCell(1, 5)); }},
    // What a move leaves when its second collision is heard: the move is
    // over, and the hit cube had not moved since.
    {"after a heard second collision",
     [](program::Run& run) {
       run.fake.Click(FieldCell(1, 5));
       run.At(1500, [] {
         ASSERT_EQ(FlyingCube, nullptr);
         HitsLeft = -1;
         CubeMoved = false;
       });
     }},
};

TEST(Idle, AfterItsFirstIdleSecondTheGameMakesNoTimedWakeUps) {
  for (const IdleCase& c : kIdle) {
    SCOPED_TRACE(c.name);
    InOwnProcess([&] {
      program::Run run;
      int before = 0;
      run.At(200, [&] { c.play(run); });
      run.At(2000, [&] { before = run.fake.TimedWakeups(); });
      run.At(32000, [&] {
        EXPECT_EQ(run.fake.TimedWakeups() - before, 0) << "timed wake-ups in 30 idle seconds";
        if (Inner(WorkGrid) == Rows(8, "........")) run.fake.Click(FieldCell(1, 5));
      });
      run.At(33000, [&] { EXPECT_EQ(Inner(WorkGrid), kAcrossRow5) << "a click still launches a cube"; });
      run.Close(33100);
      run.Program();
    });
  }
}

}  // namespace
