#pragma once
// A seeded random player of the whole program on the scripted host. Each
// step looks at what the screen offers (the main window, a side window, the
// taskbar, a button still held), sends one input event (a click, a press or a
// release, a drag, a restore, a key), and schedules the next step a random 0 to
// 400 ms later; before that it checks the program's invariants and what the
// last event should have done. Now and then it sets out to solve the level by
// its stored solution, with detours on the way, so that a run goes through
// every level and round to level 1 again. After the given number of events it
// winds any open window down and clicks the close button. A failing check
// ends the program and reports the seed, the event number and what broke.

#include <array>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/rules/LevelTable.h"
#include "game/rules/Rules.h"
#include "platform/host/fake/FakeAudio.h"
#include "platform/host/fake/FakeHost.h"
#include "tests/soak/Solutions.h"

class TControl;
class TForm;

namespace soak {

class Player {
 public:
  Player(host::FakeHost& fake, const host::FakeAudio& audio, std::uint64_t seed, int events,
         const Solutions& solutions);

  // The first step, `delay` ms from now; the program then has to be run.
  void Start(std::uint64_t delay);

  bool Failed() const { return failed_; }
  bool CloseSent() const { return closeSent_; }
  int Sent() const { return sent_; }
  int LevelsSolved() const { return solved_; }
  // What the run never did of what it should cover.
  std::vector<std::string> Missing() const;
  void PrintSummary(std::FILE* out) const;

 private:
  // What the last event must have done, checked at the next step.
  struct Expect {
    std::optional<host::Point> formAt;
    TForm* open = nullptr;
    TForm* closed = nullptr;
    std::optional<bool> soundOn;
    std::optional<bool> minimized;
    std::optional<std::uint64_t> links;
    const char* link = nullptr;
    std::optional<int> freshLevel;  // a bare field on this level
    bool wrap = false;              // the final window closed: level 1 again
    bool noLaunch = false;
  };
  // One thing the player may do on the main window, and how likely it is
  // while nothing flies and while a cube flies.
  struct Action {
    int still;
    int flying;
    bool keepsField;  // the field stays as it is, so a solution being followed goes on
    void (*play)(Player&);
  };
  // The stored solution of the level being followed: the field before each
  // of its clicks and after the last, and the next click.
  struct Route {
    int level;
    std::vector<Rules::Board> boards;
    std::size_t next = 0;
    int restarts = 0;
  };
  static const Action kMainActions[];
  // A click made while nothing flew: the field once its move has ended.
  struct Move {
    Rules::Cell cell;
    Rules::Board before;
    Rules::Board after;
    bool maybeDropped;  // the press may have been the second of a double click
    int level;
  };
  // A button pressed on one step and released on a later one.
  struct Held {
    host::MouseButton button;
    host::Point press;
    bool strip;  // on the title strip: the window follows the pointer
    host::Point formAtPress;
  };

  void Step();
  std::string Verify();
  void Fail(const std::string& what);
  void Play();
  void PlayMain();
  void PlayAction(bool flying, bool keepField);
  void StartRoute();
  void FollowRoute(bool flying);
  void PlayModal(TForm* form);
  void PlayHeld();
  void PlayMinimized();
  void SendClose();
  std::uint64_t Delay();

  // Main window events.
  Rules::Cell Draw(std::vector<Rules::Cell>& deck);
  void ClickFieldCell(bool greedy);
  void ClickRouteCell();
  void ClickCell(int x, int y, host::Point p);
  void ClickSampleCell();
  void OtherButtonOnCell();
  void PressCell();
  void Hover();
  void ClickButton(int which);
  void Drag();
  void PressStrip();
  void StrayClick(const char* kind);
  void PressKeys();
  // Side windows.
  void PlayAbout();
  void PlayOptions();

  // Input with its bookkeeping.
  void MoveTo(host::Point p);
  void Press(host::Point p, host::MouseButton button);
  void Release(host::Point p, host::MouseButton button);
  void Click(host::Point p, host::MouseButton button = host::MouseButton::Left);
  void LeftClick(host::Point p);
  void Key(std::uint16_t key, unsigned shift = 0, bool repeat = false);
  bool MaybeDouble(host::Point p) const;
  std::optional<host::Point> SingleClickInCell(TControl* panel, int x, int y);
  void NoteLeftPress(host::Point p);
  void PredictClick(int x, int y, host::Point p);
  bool Uncovered(host::Point p) const;
  bool OnBackground(host::Point p) const;
  host::Point RandomOnMain();

  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Chance(int percent) { return Uniform(0, 99) < percent; }
  host::MouseButton AnyButton();
  // An event of the given kind begins: counted, and kept for a failure's report.
  void Note(const std::string& kind);
  void Log(const std::string& line);

  host::FakeHost& fake_;
  const host::FakeAudio& audio_;
  std::mt19937_64 rng_;
  std::uint64_t seed_;
  int events_;
  const Solutions& solutions_;
  int sent_ = 0;
  int solved_ = 0;
  int looks_ = 0;
  int lookedAt_ = 0;  // the event count at the last look
  bool failed_ = false;
  bool closeSent_ = false;
  bool endsWithMove_ = false;  // the last host event sent is a move
  std::string last_ = "the start";
  static constexpr std::size_t kHistory = 24;
  std::deque<std::string> history_;

  Expect expect_;
  std::optional<Move> move_;
  std::optional<Held> held_;
  bool soundOnBefore_ = true;
  std::uint64_t soundsBefore_ = 0;
  // A spell of clicks towards the sample: how many are left, on which level,
  // the closest the field came and for how many clicks it has not come closer.
  int focus_ = 0;
  int focusLevel_ = 0;
  int focusBest_ = 0;
  int focusStale_ = 0;
  std::optional<Route> route_;
  int wraps_ = 0;
  std::array<std::uint64_t, LevelCount + 1> levelEvents_ = {};  // events sent on each level
  struct LeftPress {
    std::uint64_t time;
    host::Point at;
  };
  std::vector<LeftPress> leftPresses_;  // those of the last double-click time

  std::vector<Rules::Cell> fieldDeck_;
  std::vector<Rules::Cell> sampleDeck_;
  std::map<std::string, int> counts_;
  bool fieldCells_[11][11] = {};
  bool sampleCells_[11][11] = {};
  std::uint64_t hostEvents_ = 0;
};

}  // namespace soak
