#include "tests/soak/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <sstream>

#include "game/CellMark.h"
#include "game/Geometry.h"
#include "game/rules/LevelTable.h"
#include "platform/vcl/Mouse.h"
#include "tests/game/Harness.h"
#include "tests/soak/Checks.h"
#include "windows/Links.h"

namespace soak {

namespace {

constexpr int kCube = Geometry::CubeSize;
constexpr int kDoubleClickTime = 500;
constexpr int kDoubleClickDistance = 4;
// The chance in percent that the player, playing freely, sets out to follow
// the level's stored solution, and that it goes on with the next level's once
// one is solved; once on it, the chances in a thousand of a detour that may
// change the field and of any detour; how often it starts over before it
// gives up.
constexpr int kRouteChance = 4;
constexpr int kRouteOn = 70;
constexpr int kRouteStrays = 4;
constexpr int kRouteDetours = 200;
constexpr int kRouteRestarts = 6;
// How often the player looks at the screen, in events, and for how long.
constexpr int kLookEvery = 25;
constexpr std::uint64_t kLookTime = 30;

using harness::ScreenOf;

// The window that takes input: a success window can stand over About, Rules
// or Options, which only the main window opens.
TForm* TopModal() {
  for (TForm* f : {static_cast<TForm*>(frmFinish), static_cast<TForm*>(frmWin), static_cast<TForm*>(frmAbout),
                   static_cast<TForm*>(frmRules), static_cast<TForm*>(frmOption)})
    if (f->Visible() && f->Modal()) return f;
  return nullptr;
}

bool Inside(host::Point p, int left, int top, int width, int height) {
  return p.x >= left && p.y >= top && p.x < left + width && p.y < top + height;
}

int Distance(const Rules::Board& a, const Rules::Board& b) { return std::popcount(a.Inner ^ b.Inner); }

// A pixel of cell (x, y) of a board's panel, on the screen.
host::Point CellPixel(TControl* panel, int x, int y, int dx, int dy) {
  return ScreenOf(panel, Geometry::CellEdge(x) + dx, Geometry::CellEdge(y) + dy);
}

}  // namespace

Player::Player(host::FakeHost& fake, const host::FakeAudio& audio, std::uint64_t seed, int events,
               const Solutions& solutions)
    : fake_(fake), audio_(audio), rng_(seed), seed_(seed), events_(events), solutions_(solutions) {}

void Player::Start(std::uint64_t delay) {
  fake_.After(delay, [this] { Step(); });
}

void Player::Step() {
  if (failed_) return;
  if (const std::string what = Verify(); !what.empty()) {
    Fail(what);
    return;
  }
  expect_ = {};
  soundOnBefore_ = SoundOn;
  soundsBefore_ = audio_.Played();
  if (sent_ >= events_ && !held_ && !Application->Minimized() && !TopModal()) {
    SendClose();
    return;
  }
  // Now and then the player stops and looks: with no input and nothing
  // flying, a few ticks later the screen shows the boards as they are, once
  // no mark of the help stands over them.
  const bool marked = Form1->HintMark->Shown() || Form1->CursorMark->Shown();
  if (!FlyingCube && !held_ && !marked && sent_ >= lookedAt_ + kLookEvery) {
    lookedAt_ = sent_;
    fake_.After(kLookTime, [this] {
      ++looks_;
      if (const std::string what = ScreenBroken(fake_); !what.empty()) return Fail(what);
      Step();
    });
    return;
  }
  ++levelEvents_[LevelNo];
  Play();
  ++sent_;
  // The loop looks one event past a move, for a newer move to merge it with;
  // a step due at once would run in that look, before the move is handled.
  const std::uint64_t delay = Delay();
  fake_.After(endsWithMove_ ? std::max<std::uint64_t>(delay, 1) : delay, [this] { Step(); });
}

// Mostly quick play, so that events land in mid-flight, with pauses now and then.
std::uint64_t Player::Delay() {
  const int r = Uniform(0, 99);
  if (r < 55) return Uniform(0, 30);
  if (r < 90) return Uniform(30, 150);
  return Uniform(150, 400);
}

void Player::Fail(const std::string& what) {
  failed_ = true;
  std::string recent;
  for (const std::string& line : history_) recent += "\n  " + line;
  ADD_FAILURE() << "seed " << seed_ << ", event " << sent_ << " (" << last_ << "): " << what
                << "\nthe last events:" << recent;
  Application->Terminate();
}

void Player::Note(const std::string& kind) {
  last_ = kind;
  ++counts_[kind];
  Log("event " + std::to_string(sent_ + 1) + ": " + kind);
}

void Player::Log(const std::string& line) {
  std::ostringstream o;
  o << fake_.Now() << " ms, window at " << Form1->Left() << ", " << Form1->Top() << ": " << line;
  history_.push_back(o.str());
  if (history_.size() > kHistory) history_.pop_front();
}

std::string Player::Verify() {
  if (std::string broken = Broken(fake_); !broken.empty()) return broken;
  std::ostringstream text;
  auto fail = [&text]() -> std::ostringstream& {
    if (text.tellp() > 0) text << "; ";
    return text;
  };
  const host::Point formAt{Form1->Left(), Form1->Top()};
  if (expect_.formAt && formAt != *expect_.formAt)
    fail() << "the window stands at " << formAt.x << ", " << formAt.y << ", not at " << expect_.formAt->x << ", "
           << expect_.formAt->y << " (the capture is "
           << (GetCaptureControl() ? GetCaptureControl()->Name() : std::string("nowhere")) << ")";
  if (expect_.open && !(expect_.open->Visible() && expect_.open->Modal()))
    fail() << expect_.open->Name() << " is not open";
  if (expect_.closed && expect_.closed->Visible()) fail() << expect_.closed->Name() << " is still open";
  if (expect_.soundOn && SoundOn != *expect_.soundOn) fail() << "SoundOn is " << SoundOn;
  if (frmOption->Visible() && (frmOption->imCheck->Visible() != SoundOn || frmOption->imUncheck->Visible() == SoundOn))
    fail() << "Options shows the " << (frmOption->imCheck->Visible() ? "crossed" : "empty") << " box with SoundOn "
           << SoundOn;
  if (expect_.minimized) {
    const bool hidden = fake_.FindWindow(Form1->Handle())->minimized;
    if (Application->Minimized() != *expect_.minimized || hidden != *expect_.minimized)
      fail() << "minimised: the application says " << Application->Minimized() << ", the host " << hidden;
  }
  if (expect_.links && (fake_.LinksOpened() != *expect_.links || fake_.Links().back() != expect_.link))
    fail() << "the link " << expect_.link << " was not opened once";
  if (expect_.freshLevel &&
      (LevelNo != *expect_.freshLevel || BoardOf(WorkGrid).Cubes() != 0 || harness::CubesOn(Form1->pnlWork) != 40))
    fail() << "not a bare field on level " << *expect_.freshLevel << " but level " << LevelNo << " with "
           << harness::CubesOn(Form1->pnlWork) << " cubes";
  else if (expect_.wrap)
    ++wraps_;
  if (expect_.noLaunch && FlyingCube) fail() << "a cube took off";
  if (!soundOnBefore_ && !SoundOn && audio_.Played() != soundsBefore_) fail() << "a sound played with the sound off";
  if (move_ && !FlyingCube) {
    // A solved level rebuilds the field; the move is then no longer to be seen.
    const Rules::Board now = BoardOf(WorkGrid);
    if (move_->level == LevelNo && now != move_->after && !(move_->maybeDropped && now == move_->before)) {
      fail() << "the move of the click on (" << move_->cell.X << ", " << move_->cell.Y
             << ") ended elsewhere than the rules say; inner rows now, then by the rules:";
      const std::vector<std::string> real = harness::Inner(now), rules = harness::Inner(move_->after);
      for (std::size_t row = 0; row < real.size(); ++row) text << "\n  " << real[row] << "  " << rules[row];
    }
    move_.reset();
  }
  return text.str();
}

void Player::Play() {
  if (held_) {
    PlayHeld();
  } else if (Application->Minimized()) {
    PlayMinimized();
  } else if (TForm* top = TopModal()) {
    PlayModal(top);
  } else {
    PlayMain();
  }
}

void Player::SendClose() {
  Note("the close button");
  closeSent_ = true;
  Click(harness::Centre(Form1->OutlookBtn2));
  fake_.After(2000, [this] { Fail("the close button did not end the program"); });
}

// --- Input with its bookkeeping.

namespace {

const char* ButtonName(host::MouseButton button) {
  switch (button) {
    case host::MouseButton::Left: return "left";
    case host::MouseButton::Right: return "right";
    case host::MouseButton::Middle: return "middle";
  }
  return "?";
}

std::string At(host::Point p) { return " at " + std::to_string(p.x) + ", " + std::to_string(p.y); }

}  // namespace

void Player::MoveTo(host::Point p) {
  fake_.MoveMouse(p);
  ++hostEvents_;
  endsWithMove_ = true;
  Log("move" + At(p));
}

void Player::Press(host::Point p, host::MouseButton button) {
  fake_.PressMouse(p, button);
  ++hostEvents_;
  endsWithMove_ = false;
  Log(std::string(ButtonName(button)) + " press" + At(p));
}

void Player::Release(host::Point p, host::MouseButton button) {
  fake_.ReleaseMouse(p, button);
  ++hostEvents_;
  endsWithMove_ = false;
  Log(std::string(ButtonName(button)) + " release" + At(p));
}

void Player::Click(host::Point p, host::MouseButton button) {
  MoveTo(p);
  Press(p, button);
  Release(p, button);
}

host::MouseButton Player::AnyButton() {
  static const host::MouseButton kButtons[] = {host::MouseButton::Left, host::MouseButton::Right,
                                               host::MouseButton::Middle};
  return kButtons[Uniform(0, 2)];
}

// A left press close in time and place to an earlier one that reached the
// same control is the second of a double click, which is no click at all.
// Which presses reached a control is the toolkit's business; any recent one
// close by is taken as a maybe.
bool Player::MaybeDouble(host::Point p) const {
  return std::any_of(leftPresses_.begin(), leftPresses_.end(), [&](const LeftPress& press) {
    return fake_.Now() - press.time <= kDoubleClickTime && std::abs(p.x - press.at.x) <= kDoubleClickDistance &&
           std::abs(p.y - press.at.y) <= kDoubleClickDistance;
  });
}

void Player::NoteLeftPress(host::Point p) {
  std::erase_if(leftPresses_, [&](const LeftPress& press) { return fake_.Now() - press.time > kDoubleClickTime; });
  leftPresses_.push_back({fake_.Now(), p});
}

void Player::LeftClick(host::Point p) {
  Click(p);
  NoteLeftPress(p);
}

// A press and its release; a held key auto-repeats once in between.
void Player::Key(std::uint16_t key, unsigned shift, bool repeat) {
  fake_.KeyDown(key, shift);
  if (repeat) fake_.KeyDown(key, shift, true);
  fake_.KeyUp(key, shift);
  ++hostEvents_;
  endsWithMove_ = false;
  Log("key " + std::to_string(key) + (repeat ? " held" : ""));
}

bool Player::Uncovered(host::Point p) const {
  for (TForm* f : TForm::Forms())
    if (f != Form1 && f->Visible() && Inside(p, f->Left(), f->Top(), f->Width(), f->Height())) return false;
  return true;
}

host::Point Player::RandomOnMain() {
  return {Form1->Left() + Uniform(0, Form1->Width() - 1), Form1->Top() + Uniform(0, Form1->Height() - 1)};
}

// A left click on a field cell while nothing flies: what the field will be
// once its move has ended.
void Player::PredictClick(int x, int y, host::Point p) {
  const Rules::Board before = BoardOf(WorkGrid);
  move_ = Move{{x, y}, before, Rules::Click(before, x, y), MaybeDouble(p), LevelNo};
}

// --- The main window.

// In the order of the old switch; while a cube flies Clear is likelier, and a
// click towards the sample would be ignored.
const Player::Action Player::kMainActions[] = {
    {30, 30, false, [](Player& p) { p.ClickFieldCell(false); }},
    {20, 0, false, [](Player& p) { p.ClickFieldCell(true); }},
    {6, 6, true, [](Player& p) { p.ClickSampleCell(); }},
    {3, 3, false, [](Player& p) { p.OtherButtonOnCell(); }},
    {3, 3, false, [](Player& p) { p.PressCell(); }},
    {4, 4, true, [](Player& p) { p.Hover(); }},
    {3, 12, false, [](Player& p) { p.ClickButton(0); }},
    {2, 2, true, [](Player& p) { p.ClickButton(1); }},
    {2, 2, true, [](Player& p) { p.ClickButton(2); }},
    {3, 3, true, [](Player& p) { p.ClickButton(3); }},
    {2, 2, true, [](Player& p) { p.ClickButton(4); }},
    {3, 3, true, [](Player& p) { p.Drag(); }},
    {2, 2, true, [](Player& p) { p.PressStrip(); }},
    {2, 2, true, [](Player& p) { p.StrayClick("a click on the background"); }},
    {6, 6, false, [](Player& p) { p.PressKeys(); }},
};

void Player::PlayMain() {
  const bool flying = FlyingCube != nullptr;
  // Now and then the player sets out to solve the level: a clear field, then
  // only clicks towards the sample, until the level is solved or no click helps.
  if (focus_ > 0 && LevelNo != focusLevel_) focus_ = 0;
  if (focus_ > 0) return flying ? Hover() : ClickFieldCell(true);
  if (route_ && route_->level != LevelNo) {
    route_.reset();  // solved
    if (!flying && Chance(kRouteOn)) return StartRoute();
  }
  if (route_) return FollowRoute(flying);
  if (!flying && Chance(1)) {
    focus_ = 40;
    focusLevel_ = LevelNo;
    focusBest_ = 65;
    focusStale_ = 0;
    return ClickButton(0);
  }
  if (!flying && Chance(kRouteChance)) return StartRoute();
  PlayAction(flying, false);
}

// One of the main window's actions, drawn by its weight; with `keepField`
// only those that leave the field as it is.
void Player::PlayAction(bool flying, bool keepField) {
  int total = 0;
  for (const Action& a : kMainActions)
    if (a.keepsField || !keepField) total += flying ? a.flying : a.still;
  int r = Uniform(0, total - 1);
  for (const Action& a : kMainActions) {
    if (keepField && !a.keepsField) continue;
    const int w = flying ? a.flying : a.still;
    if (r < w) return a.play(*this);
    r -= w;
  }
}

// The main window's keys. None launches a cube but Enter or Space on the
// cursor, which clicks as the mouse does there.
void Player::PressKeys() {
  const int r = Uniform(0, 99);
  expect_.noLaunch = !FlyingCube;
  if (r < 25) {
    Note("undo by key");
    Chance(50) ? Key(VK_BACK) : Key('Z', host::kCtrl);
  } else if (r < 35) {
    Note("redo by key");
    Chance(50) ? Key('Y', host::kCtrl) : Key('Z', host::kCtrl | host::kShift);
  } else if (r < 40) {
    Note("undo held");
    Key(VK_BACK, 0, true);
  } else if (r < 55) {
    Note("hint");
    Key('H');
  } else if (r < 80) {
    static const WORD kArrows[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN};
    Note("cursor moved");
    Key(kArrows[Uniform(0, 3)], 0, Chance(10));
  } else if (r < 97) {
    Note("cursor clicked");
    const bool launches = !FlyingCube && Form1->CursorMark->Shown();
    if (launches) {
      const Rules::Cell cell = Form1->CursorCell();
      const Rules::Board before = BoardOf(WorkGrid);
      move_ = Move{cell, before, Rules::Click(before, cell.X, cell.Y), false, LevelNo};
      expect_.noLaunch = false;
    }
    Key(Chance(50) ? VK_RETURN : VK_SPACE);
  } else {
    Note("Rules by key");
    expect_.open = frmRules;
    Key(VK_F1);
  }
}

// The level's stored solution, from a bare field: the player clears the
// field first unless it is bare already.
void Player::StartRoute() {
  Route route{LevelNo, {Rules::Board{}}};
  for (const Rules::Cell& c : solutions_.at(LevelNo))
    route.boards.push_back(Rules::Click(route.boards.back(), c.X, c.Y));
  route_ = std::move(route);
  FollowRoute(false);
}

// The next click of the solution, with detours between the clicks: mostly
// those that leave the field alone, now and then one that does not, after
// which the route starts over from a cleared field.
void Player::FollowRoute(bool flying) {
  const int r = Uniform(0, 999);
  if (r < kRouteStrays) return PlayAction(flying, false);
  if (r < kRouteDetours || flying) return PlayAction(flying, true);
  Route& route = *route_;
  const Rules::Board field = BoardOf(WorkGrid);
  // The last click may have been taken as the second of a double click.
  if (field != route.boards[route.next] && route.next > 0 && field == route.boards[route.next - 1]) --route.next;
  if (field == route.boards[route.next]) {
    // After the last click the field is solved and waits for the tick that
    // opens the level-solved window; anything but the field fills the wait.
    if (route.next + 1 == route.boards.size()) return PlayAction(flying, true);
    return ClickRouteCell();
  }
  if (++route.restarts > kRouteRestarts) {
    route_.reset();
    return PlayAction(flying, false);
  }
  route.next = 0;
  ClickButton(0);
}

void Player::ClickRouteCell() {
  const Rules::Cell cell = solutions_.at(LevelNo)[route_->next];
  const std::optional<host::Point> p = SingleClickInCell(Form1->pnlWork, cell.X, cell.Y);
  if (!p) return Hover();
  ++route_->next;
  Note("field cell, by the stored solution");
  ClickCell(cell.X, cell.Y, *p);
}

// A point of the cell that a left press does not make the second of a double click.
std::optional<host::Point> Player::SingleClickInCell(TControl* panel, int x, int y) {
  for (int tries = 0; tries < 10; ++tries) {
    const host::Point p = CellPixel(panel, x, y, Uniform(0, kCube - 1), Uniform(0, kCube - 1));
    if (!MaybeDouble(p)) return p;
  }
  return std::nullopt;
}

// Cells come from a shuffled deck, so that every cell is clicked within
// each hundred clicks of a board.
Rules::Cell Player::Draw(std::vector<Rules::Cell>& deck) {
  if (deck.empty()) {
    for (int x = 1; x <= 10; ++x)
      for (int y = 1; y <= 10; ++y) deck.push_back({x, y});
    std::shuffle(deck.begin(), deck.end(), rng_);
  }
  const Rules::Cell cell = deck.back();
  deck.pop_back();
  return cell;
}

void Player::ClickFieldCell(bool greedy) {
  int x = 0, y = 0;
  if (!greedy) {
    const Rules::Cell cell = Draw(fieldDeck_);
    x = cell.X;
    y = cell.Y;
  } else {
    // The click that brings the field closest to the sample, ties broken at
    // random; any cell when no click moves anything.
    const Rules::Board board = BoardOf(WorkGrid), sample = BoardOf(SampleGrid);
    x = Uniform(1, 10);
    y = Uniform(1, 10);
    int best = 65, ties = 0;
    for (const Rules::Cell& c : Rules::ActiveClicks(board)) {
      const int d = Distance(Rules::Click(board, c.X, c.Y), sample);
      if (d < best) {
        best = d;
        ties = 0;
      }
      if (d == best && Uniform(0, ties++) == 0) {
        x = c.X;
        y = c.Y;
      }
    }
    if (focus_ > 0) {
      --focus_;
      if (best < focusBest_) {
        focusBest_ = best;
        focusStale_ = 0;
      } else if (++focusStale_ > 8) {
        focus_ = 0;
      }
    }
  }
  Note(greedy ? "field cell, towards the sample" : "field cell");
  fieldCells_[x][y] = true;
  ClickCell(x, y, CellPixel(Form1->pnlWork, x, y, Uniform(0, kCube - 1), Uniform(0, kCube - 1)));
}

void Player::ClickCell(int x, int y, host::Point p) {
  if (!FlyingCube) PredictClick(x, y, p);
  LeftClick(p);
}

void Player::ClickSampleCell() {
  const Rules::Cell cell = Draw(sampleDeck_);
  Note("sample cell");
  sampleCells_[cell.X][cell.Y] = true;
  expect_.noLaunch = !FlyingCube;
  LeftClick(CellPixel(Form1->pnlDemo, cell.X, cell.Y, Uniform(0, kCube - 1), Uniform(0, kCube - 1)));
}

// Right and middle buttons only press and release: no cube takes off (the
// right one takes the last move back).
void Player::OtherButtonOnCell() {
  const host::MouseButton button = Chance(50) ? host::MouseButton::Right : host::MouseButton::Middle;
  Note("right or middle click on a field cell");
  expect_.noLaunch = !FlyingCube;
  Click(CellPixel(Form1->pnlWork, Uniform(1, 10), Uniform(1, 10), Uniform(0, kCube - 1), Uniform(0, kCube - 1)),
        button);
}

// A press held over ticks; a later step releases it, on the cube or away.
void Player::PressCell() {
  Note("held press on a field cell");
  const host::Point p =
      CellPixel(Form1->pnlWork, Uniform(1, 10), Uniform(1, 10), Uniform(0, kCube - 1), Uniform(0, kCube - 1));
  MoveTo(p);
  Press(p, host::MouseButton::Left);
  NoteLeftPress(p);
  move_.reset();  // whether the release clicks depends on what the ticks do meanwhile
  held_ = Held{host::MouseButton::Left, p, false, {}};
}

void Player::Hover() {
  Note("pointer moved");
  MoveTo(RandomOnMain());
}

void Player::ClickButton(int which) {
  static const char* const kNames[] = {"Clear", "About", "Rules", "Options", "minimise"};
  TOutlookBtn* const buttons[] = {Form1->OutlookBtn3, Form1->OutlookBtn4, Form1->OutlookBtn5, Form1->OutlookBtn7,
                                  Form1->OutlookBtn1};
  TForm* const opens[] = {nullptr, frmAbout, frmRules, frmOption, nullptr};
  TOutlookBtn* button = buttons[which];
  Note(which == 0 && FlyingCube ? "Clear in flight" : kNames[which]);
  // A button takes clicks on its whole face, not only on its glyph.
  const host::Point p = ScreenOf(button, Uniform(0, button->Width() - 1), Uniform(0, button->Height() - 1));
  const bool maybeDouble = MaybeDouble(p);
  LeftClick(p);
  if (which == 0) move_.reset();
  if (maybeDouble) return;
  if (which == 0) expect_.freshLevel = LevelNo;
  expect_.open = opens[which];
  if (which == 4) expect_.minimized = true;
}

// A drag in one go: press on the strip, a few moves, the release, perhaps
// away from the window. The window ends where the last move put the pressed point.
void Player::Drag() {
  const host::MouseButton button = AnyButton();
  static const char* const kNames[] = {"drag with the left button", "drag with the right button",
                                       "drag with the middle button"};
  Note(kNames[static_cast<int>(button)]);
  const host::Point from{Form1->Left(), Form1->Top()};
  const int x = Chance(90) ? Uniform(0, 680) : Uniform(740, 744);
  const host::Point press = ScreenOf(Form1->pnlCaption, x, Uniform(0, 24));
  // Somewhere around the desktop, now and then partly off it.
  const host::Point to{Uniform(-200, 900), Uniform(-100, 700)};
  MoveTo(press);
  Press(press, button);
  host::Point last = press;
  for (int moves = Uniform(1, 4); moves > 0; --moves) {
    const int share = moves == 1 ? 100 : Uniform(10, 100);
    last = {press.x + (to.x - from.x) * share / 100, press.y + (to.y - from.y) * share / 100};
    MoveTo(last);
  }
  const host::Point release = Chance(20) ? host::Point{Uniform(-2000, 3000), Uniform(-2000, 3000)} : last;
  Release(release, button);
  expect_.formAt = host::Point{from.x + last.x - press.x, from.y + last.y - press.y};
}

// A drag over several steps, with ticks in between.
void Player::PressStrip() {
  Note("held drag");
  const host::MouseButton button = AnyButton();
  const host::Point press = ScreenOf(Form1->pnlCaption, Uniform(0, 680), Uniform(0, 24));
  MoveTo(press);
  Press(press, button);
  if (button == host::MouseButton::Left) NoteLeftPress(press);
  held_ = Held{button, press, true, {Form1->Left(), Form1->Top()}};
}

void Player::PlayHeld() {
  const Held held = *held_;
  const bool release = sent_ >= events_ || Chance(35);
  const host::Point p = held.strip   ? host::Point{held.press.x + Uniform(-300, 300), held.press.y + Uniform(-200, 200)}
                        : Chance(50) ? held.press
                                     : RandomOnMain();
  if (held.strip && GetCaptureControl() == Form1->pnlCaption)
    expect_.formAt = host::Point{held.formAtPress.x + p.x - held.press.x, held.formAtPress.y + p.y - held.press.y};
  else if (held.strip)
    expect_.formAt = host::Point{Form1->Left(), Form1->Top()};  // the capture went to a window that opened
  if (release) {
    Note("held button released");
    // The strip is released where the pointer stands, which keeps the window where it is.
    if (held.strip) expect_.formAt = host::Point{Form1->Left(), Form1->Top()};
    Release(held.strip ? fake_.MousePosition() : p, held.button);
    held_.reset();
    return;
  }
  Note("held button moved");
  MoveTo(p);
}

// --- Off the screen: the taskbar brings the window back.

void Player::PlayMinimized() {
  if (sent_ >= events_ || Chance(60)) {
    Note("restore");
    host::Event restored;
    restored.type = host::EventType::Restored;
    restored.window = Form1->Handle();
    fake_.Push(restored);
    ++hostEvents_;
    endsWithMove_ = false;
    Log("restored");
    expect_.minimized = false;
    expect_.formAt = host::Point{Form1->Left(), Form1->Top()};
    return;
  }
  StrayClick("a click where the minimised window was");
}

// A click on the main window that launches nothing: on its background, or
// anywhere no other window covers while it is minimised or behind a modal window.
void Player::StrayClick(const char* kind) {
  const bool anywhere = TopModal() || Application->Minimized();
  host::Point p = RandomOnMain();
  for (int tries = 0; tries < 20 && !(anywhere ? Uncovered(p) : OnBackground(p)); ++tries) p = RandomOnMain();
  if (!(anywhere ? Uncovered(p) : OnBackground(p))) return Hover();
  Note(kind);
  expect_.noLaunch = !FlyingCube;
  LeftClick(p);
}

// Off the play field and off every button.
bool Player::OnBackground(host::Point p) const {
  for (TControl* c : {static_cast<TControl*>(Form1->pnlWork), static_cast<TControl*>(Form1->OutlookBtn1),
                      static_cast<TControl*>(Form1->OutlookBtn2), static_cast<TControl*>(Form1->OutlookBtn3),
                      static_cast<TControl*>(Form1->OutlookBtn4), static_cast<TControl*>(Form1->OutlookBtn5),
                      static_cast<TControl*>(Form1->OutlookBtn7)}) {
    const host::Point at = ScreenOf(c, 0, 0);
    if (Inside(p, at.x, at.y, c->Width(), c->Height())) return false;
  }
  return true;
}

// --- The side windows.

void Player::PlayModal(TForm* form) {
  const bool winding = sent_ >= events_;
  if (form == frmAbout) return PlayAbout();
  if (form == frmOption) return PlayOptions();
  if (!winding && Chance(15)) return StrayClick("a click on the main window behind a side window");
  const bool success = form != frmRules;
  Note(!success ? "Rules closed" : form == frmWin ? "level-solved window closed" : "final window closed");
  const host::Point p{form->Left() + Uniform(0, form->Width() - 1), form->Top() + Uniform(0, form->Height() - 1)};
  if (!MaybeDouble(p)) {
    expect_.closed = form;
    if (success) expect_.freshLevel = LevelNo % LevelCount + 1;
    expect_.wrap = form == frmFinish;
  }
  solved_ += success;
  LeftClick(p);
}

void Player::PlayAbout() {
  const int r = sent_ >= events_ ? 50 : Uniform(0, 99);
  if (r >= 90) return StrayClick("a click on the main window behind a side window");
  expect_.open = frmAbout;
  if (r < 45) {
    const bool web = r < 25;
    Note(web ? "the web line of About" : "the mail line of About");
    expect_.links = fake_.LinksOpened() + 1;
    expect_.link = web ? WebPageLink : SupportMailLink;
    // Rows 103 and 104 belong to both areas; the mail area lies on top there.
    const int y = web ? Uniform(68, 102) : Uniform(103, 136);
    const int x = Uniform(48, 392);
    const host::Point p{frmAbout->Left() + x, frmAbout->Top() + y};
    if (MaybeDouble(p)) expect_.links.reset();
    LeftClick(p);
    return;
  }
  Note("About closed");
  int x, y;
  do {
    x = Uniform(0, 446);
    y = Uniform(0, 195);
  } while (Inside({x, y}, 48, 68, 345, 69));
  expect_.open = nullptr;
  const host::Point p{frmAbout->Left() + x, frmAbout->Top() + y};
  if (!MaybeDouble(p)) expect_.closed = frmAbout;
  LeftClick(p);
}

void Player::PlayOptions() {
  const int r = sent_ >= events_ ? 70 : Uniform(0, 99);
  if (r >= 95) return StrayClick("a click on the main window behind a side window");
  if (r < 40) {
    Note(SoundOn ? "sound switched off" : "sound switched on");
    expect_.open = frmOption;
    const host::Point p{frmOption->Left() + 166 + Uniform(0, 30), frmOption->Top() + 57 + Uniform(0, 28)};
    if (!MaybeDouble(p)) expect_.soundOn = !SoundOn;
    return LeftClick(p);
  }
  if (r < 55) {
    Note("Options picture");
    expect_.open = frmOption;
    expect_.soundOn = SoundOn;
    int x, y;
    do {
      x = Uniform(0, 254);
      y = Uniform(0, 166);
    } while (Inside({x, y}, 166, 57, 31, 29) || Inside({x, y}, 88, 112, 89, 30));
    return LeftClick({frmOption->Left() + x, frmOption->Top() + y});
  }
  Note("Options OK");
  const host::Point p{frmOption->Left() + 88 + Uniform(0, 88), frmOption->Top() + 112 + Uniform(0, 29)};
  if (!MaybeDouble(p)) expect_.closed = frmOption;
  LeftClick(p);
}

// --- The report.

std::vector<std::string> Player::Missing() const {
  std::vector<std::string> missing;
  for (const char* kind : {"Clear",
                           "Clear in flight",
                           "About",
                           "Rules",
                           "Options",
                           "minimise",
                           "restore",
                           "drag with the left button",
                           "drag with the right button",
                           "drag with the middle button",
                           "held drag",
                           "the web line of About",
                           "the mail line of About",
                           "About closed",
                           "Rules closed",
                           "sound switched off",
                           "sound switched on",
                           "Options OK",
                           "level-solved window closed",
                           "final window closed",
                           "undo by key",
                           "redo by key",
                           "hint",
                           "cursor moved",
                           "cursor clicked",
                           "Rules by key"})
    if (!counts_.contains(kind)) missing.push_back(kind);
  if (wraps_ == 0) missing.push_back("level 1 again after the final window");
  for (int level = 1; level <= LevelCount; ++level)
    if (levelEvents_[level] == 0) missing.push_back("an event on level " + std::to_string(level));
  for (int x = 1; x <= 10; ++x)
    for (int y = 1; y <= 10; ++y) {
      if (!fieldCells_[x][y]) missing.push_back("field cell " + std::to_string(x) + "," + std::to_string(y));
      if (!sampleCells_[x][y]) missing.push_back("sample cell " + std::to_string(x) + "," + std::to_string(y));
    }
  return missing;
}

void Player::PrintSummary(std::FILE* out) const {
  std::fprintf(out,
               "soak: seed %llu: %d events (%llu host events), %llu s of virtual time, %d success windows, "
               "%d looks at the boards on the screen\n",
               static_cast<unsigned long long>(seed_), sent_, static_cast<unsigned long long>(hostEvents_),
               static_cast<unsigned long long>(fake_.Now() / 1000), solved_, looks_);
  for (const auto& [kind, count] : counts_) std::fprintf(out, "  %6d  %s\n", count, kind.c_str());
  std::fprintf(out, "  events on each level, from level 1 (%d times round to level 1 again):", wraps_);
  for (int level = 1; level <= LevelCount; ++level)
    std::fprintf(out, "%s%llu", level % 10 == 1 ? "\n   " : " ", static_cast<unsigned long long>(levelEvents_[level]));
  std::fprintf(out, "\n");
}

}  // namespace soak
