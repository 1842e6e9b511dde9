// The success windows closed by a key in the running game: what the player
// sees from then on, the next level laid out, is what a click shows.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/rules/LevelTable.h"
#include "tests/game/Harness.h"

namespace {

// What a player has of the game after the success window closed.
struct Outcome {
  std::vector<std::string> journal;  // from the close on
  int level = 0;
  std::vector<std::string> sample, field;
};

// One game, started as the program starts it, with `level` laid out solved
// on the field; its success window is closed by `close` once it is up.
class SolvedRun : public harness::GameTest {
 public:
  void TestBody() override {}

  Outcome Play(int level, TForm* window, const std::function<void(host::FakeHost&, host::Point)>& close) {
    LevelNo = level;
    Form1->BuildSample(10, LevelNo);
    ActiveGrid = &WorkGrid;
    Form1->BuildWorkField(10);
    for (int x = 2; x <= 9; ++x)
      for (int y = 2; y <= 9; ++y)
        if (LevelLayout(level)[LayoutIndex(x, y)]) NewCube(WorkPanel, x, y);
    WhenUp(window, [&, window] {
      // The pointer rests where the click will be, so both runs show the same hover.
      const host::Point spot = harness::Centre(window);
      fake.MoveMouse(spot);
      fake.After(300, [&, spot] {
        fake.KeepJournal(true);
        close(fake, spot);
      });
      fake.After(2000, [window] {
        if (window->Visible()) ADD_FAILURE() << window->Name() << " did not close";
        window->Close();
      });
    });
    Run(4000);
    return {fake.Journal(), LevelNo, harness::Inner(SampleGrid), harness::Inner(WorkGrid)};
  }

 private:
  void WhenUp(TForm* window, const std::function<void()>& then) {
    fake.After(harness::kTick, [this, window, then] {
      if (window->Modal() && window->Visible())
        then();
      else
        WhenUp(window, then);
    });
  }
};

struct Success {
  const char* name;
  int level;
  TForm* (*window)();
  int next;
};

const Success kSuccesses[] = {
    {"level solved", 1, [] { return static_cast<TForm*>(frmWin); }, 2},
    {"all levels solved", LevelCount, [] { return static_cast<TForm*>(frmFinish); }, 1},
};

TEST(SuccessWindowByKey, TheNextLevelIsLaidOutAsAfterAClick) {
  for (const Success& s : kSuccesses) {
    SCOPED_TRACE(s.name);
    Outcome byClick;
    {
      SolvedRun run;
      byClick = run.Play(s.level, s.window(), [](host::FakeHost& fake, host::Point spot) { fake.Click(spot); });
    }
    EXPECT_EQ(byClick.level, s.next);
    EXPECT_FALSE(byClick.journal.empty());
    for (WORD key : {VK_RETURN, VK_SPACE, VK_ESCAPE}) {
      SCOPED_TRACE(key);
      SolvedRun run;
      const Outcome byKey =
          run.Play(s.level, s.window(), [key](host::FakeHost& fake, host::Point) { fake.PressKey(key); });
      EXPECT_EQ(byKey.level, byClick.level);
      EXPECT_EQ(byKey.sample, byClick.sample);
      EXPECT_EQ(byKey.field, byClick.field);
      EXPECT_EQ(byKey.journal, byClick.journal);
    }
  }
}

}  // namespace
