// Every level played by its stored solution through real clicks on the
// screen, the level-solved windows and the final window closed by a click,
// three times round; each move must end as the plain rules say, and the
// program must hold no more memory after the third round than after the first.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "game/rules/LevelTable.h"
#include "tests/program/Program.h"
#include "tests/soak/Checks.h"
#include "tests/soak/Solutions.h"

namespace {

using harness::Centre;

constexpr int kRounds = 3;
constexpr long kMemorySlackKb = 1024;

// The resident memory of this process, in kB.
long ResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

std::string Where(int level, std::size_t click) {
  return "level " + std::to_string(level) + ", click " + std::to_string(click);
}

// Plays the levels one click at a time, each after the last move has ended.
class Replay {
 public:
  Replay(host::FakeHost& fake, const soak::Solutions& solutions) : fake_(fake), solutions_(solutions) {}

  void Start() {
    fake_.After(100, [this] { SoundOff(); });
  }
  bool Done() const { return done_; }
  int Clicks() const { return clicks_; }
  const std::vector<long>& Memory() const { return memory_; }

 private:
  // Without sound, so that the host's log of sounds does not grow with the
  // rounds and count as the program's memory.
  void SoundOff() {
    fake_.Click(Centre(Form1->OutlookBtn7));
    WaitFor([] { return frmOption->Modal(); }, "Options to open",
            [this] {
              fake_.Click(Centre(frmOption->imCheck));
              WaitFor([] { return !SoundOn; }, "the sound to go off",
                      [this] {
                        fake_.Click(Centre(frmOption->OutlookBtn1));
                        WaitFor([] { return !frmOption->Visible(); }, "Options to close", [this] { NextClick(); });
                      });
            });
  }

  void NextClick() {
    if (const std::string broken = soak::Broken(fake_); !broken.empty())
      return Fail(Where(level_, next_) + ": " + broken);
    const std::vector<Rules::Cell>& clicks = solutions_.at(level_);
    if (frmWin->Visible() || frmFinish->Visible())
      return Fail(Where(level_, next_) + ": solved before the last of its " + std::to_string(clicks.size()) +
                  " clicks");
    if (LevelNo != level_) return Fail(Where(level_, next_) + ": the program is on level " + std::to_string(LevelNo));
    if (next_ == clicks.size()) {
      TForm* window = level_ == LevelCount ? static_cast<TForm*>(frmFinish) : static_cast<TForm*>(frmWin);
      return WaitFor([window] { return window->Modal(); }, "the window of the solved level",
                     [this] { CloseSuccess(); });
    }
    const Rules::Cell cell = clicks[next_++];
    const Rules::Board before = BoardOf(WorkGrid);
    const Rules::Board after = Rules::Click(before, cell.X, cell.Y);
    if (after == before) return Fail(Where(level_, next_) + ": a click on a cube that cannot move");
    fake_.Click(harness::FieldCell(cell.X, cell.Y));
    ++clicks_;
    WaitFor([] { return FlyingCube == nullptr; }, "the move to end",
            [this, after] {
              if (BoardOf(WorkGrid) != after)
                return Fail(Where(level_, next_) + ": the move ended elsewhere than the rules say");
              NextClick();
            });
  }

  void CloseSuccess() {
    TImage* picture = level_ == LevelCount ? frmFinish->Image1 : frmWin->Image1;
    fake_.Click(Centre(picture));
    const int following = level_ % LevelCount + 1;
    WaitFor([picture, following] { return !picture->Parent()->Visible() && LevelNo == following; },
            "the next level after the solved one's window",
            [this, following] {
              level_ = following;
              next_ = 0;
              if (level_ == 1) memory_.push_back(ResidentKb());
              if (memory_.size() < kRounds) return NextClick();
              fake_.Click(Centre(Form1->OutlookBtn2));
              done_ = true;
            });
  }

  // Looks every tick, for at most a minute of virtual time, for `ready`.
  void WaitFor(const std::function<bool()>& ready, const std::string& what, const std::function<void()>& then,
               int polls = 6000) {
    fake_.After(harness::kTick, [=, this] {
      if (ready()) return then();
      if (polls == 0) return Fail(Where(level_, next_) + ": waited in vain for " + what);
      WaitFor(ready, what, then, polls - 1);
    });
  }

  void Fail(const std::string& what) {
    ADD_FAILURE() << what;
    Application->Terminate();
  }

  host::FakeHost& fake_;
  const soak::Solutions& solutions_;
  int level_ = 1;
  std::size_t next_ = 0;
  int clicks_ = 0;
  bool done_ = false;
  std::vector<long> memory_;  // kB, each time level 1 comes round again
};

TEST(Levels, EveryLevelThreeTimesByItsStoredSolution) {
  // QZ_SOLUTIONS may name another file, such as the solver's fresh report.
  const char* other = std::getenv("QZ_SOLUTIONS");
  soak::Solutions solutions = Solver::StoredSolutions();
  if (other && *other) {
    ASSERT_TRUE(std::filesystem::exists(other)) << other << " is missing";
    solutions.clear();
    std::string error;
    ASSERT_TRUE(soak::ReadSolutions(other, solutions, error)) << error;
  }
  program::InOwnProcess([&] {
    program::Run run;
    Replay replay(run.fake, solutions);
    replay.Start();
    EXPECT_EQ(RunProgram(), 0);
    ASSERT_TRUE(replay.Done());
    const std::vector<long>& kb = replay.Memory();
    std::printf("levels: %d rounds, %d clicks; resident after each round: %ld, %ld, %ld kB\n", kRounds, replay.Clicks(),
                kb[0], kb[1], kb[2]);
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer holds freed memory back for a while, so resident
    // memory says nothing here; its leak check at the end of the run does.
    std::printf("levels: resident memory not compared under the address sanitizer\n");
#else
    EXPECT_LE(kb[2] - kb[0], kMemorySlackKb) << "the program grew by " << kb[2] - kb[0] << " kB in two rounds";
#endif
  });
}

}  // namespace
