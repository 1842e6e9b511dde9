// The whole program twice in one process: the second run starts as the first
// did, whatever the first left when it ended (a flight under way, the title
// strip pressed and holding the capture, the pointer over a button).

#include "platform/vcl/Mouse.h"
#include "tests/program/Program.h"

namespace {

using harness::FieldCell;

struct Seen {
  std::vector<std::uint32_t> firstFrame;
  std::vector<std::string> sounds;
  std::vector<std::string> field;
};

// Starts the program, records its first frame, launches the cube at (1, 5)
// and records what is heard and where it lands; then `end` ends the run.
Seen RunOnce(const std::function<void(program::Run&)>& end) {
  Seen seen;
  program::Run run;
  run.At(200, [&] {
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_EQ(FlyingCube, nullptr);
    EXPECT_EQ(LevelNo, 1);
    EXPECT_EQ(TForm::Forms().size(), 6u);
    seen.firstFrame = run.MainWindow().frame;
    run.fake.Click(FieldCell(1, 5));
  });
  run.At(900, [&] {
    seen.sounds = harness::SoundNames(run.audio);
    seen.field = harness::Inner(WorkGrid);
  });
  end(run);
  run.Program();
  return seen;
}

}  // namespace

TEST(Again, ASecondRunInTheSameProcessStartsAsTheFirstDid) {
  program::InOwnProcess([] {
    const Seen first = RunOnce([](program::Run& run) {
      // Ends with a cube in flight, the strip holding the capture and the
      // pointer resting on the Clear button.
      run.At(1000, [&run] {
        run.fake.Click(FieldCell(1, 6));
        run.fake.PressMouse({Form1->Left() + 150, Form1->Top() + 20});
        run.fake.MoveMouse(harness::Centre(Form1->OutlookBtn3));
      });
      run.At(1030, [&run] {
        ASSERT_NE(FlyingCube, nullptr);
        ASSERT_EQ(GetCaptureControl(), Form1->pnlCaption);
        host::Event quit;
        quit.type = host::EventType::Quit;
        run.fake.Push(quit);
      });
    });
    const Seen second = RunOnce([](program::Run& run) { run.Close(1000); });
    EXPECT_FALSE(first.firstFrame.empty());
    EXPECT_TRUE(second.firstFrame == first.firstFrame) << "the second run's first frame differs";
    EXPECT_EQ(second.sounds, first.sounds);
    EXPECT_EQ(second.field, first.field);
  });
}
