#pragma once
// What the game and program tests share: the game started on the scripted
// host as the program entry starts it, screen positions of cells and
// controls, the field as text, and the names of the sounds heard.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/Geometry.h"
#include "game/Kwado.h"
#include "game/rules/Rules.h"
#include "main/main.h"
#include "platform/host/fake/FakeAudio.h"
#include "platform/host/fake/FakeHost.h"
#include "platform/vcl/Application.h"
#include "platform/win/Resources.h"
#include "windows/SideWindows.h"
#include "windows/about.h"
#include "windows/finish.h"
#include "windows/option.h"
#include "windows/rules.h"
#include "windows/win.h"

namespace harness {

// The main window on the scripted host's 1280 x 1024 desktop.
constexpr host::Point kFormAt{(1280 - Geometry::FormWidth) / 2, (1024 - Geometry::FormHeight) / 2};
// A timer never fires more often than this.
constexpr std::uint64_t kTick = 10;
// Long enough for any move to end, and for a second click on the same cube
// not to count as a double click.
constexpr std::uint64_t kMoveTime = 600;

inline host::Point ScreenOf(TControl* control, int x, int y) {
  const TPoint p = control->ClientToScreen({x, y});
  return {p.x, p.y};
}
inline host::Point Centre(TControl* control) { return ScreenOf(control, control->Width() / 2, control->Height() / 2); }
// The centre of cell (x, y) of a board's panel.
inline host::Point CellOn(TControl* panel, int x, int y) {
  return ScreenOf(panel, Geometry::CellMiddle(x), Geometry::CellMiddle(y));
}
inline host::Point FieldCell(int x, int y) { return CellOn(Form1->pnlWork, x, y); }

// Whether the screen shows `picture` where `control` stands.
inline bool Shows(const host::FakeHost& fake, TControl* control, TBitmap* picture) {
  const gdi::GdiBitmap& pixels = *picture->Handle();
  for (int y = 0; y < picture->Height(); ++y)
    for (int x = 0; x < picture->Width(); ++x)
      if (fake.ScreenPixel(ScreenOf(control, x, y)) != pixels.Pixel(x, y)) return false;
  return true;
}

// The inner 8 x 8 cells of a grid, one text row per Y, '#' for a cube.
inline std::vector<std::string> Inner(const TCubeGrid& grid) {
  std::vector<std::string> rows;
  for (int y = 2; y <= 9; ++y) {
    std::string row;
    for (int x = 2; x <= 9; ++x) row += grid[x][y] ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}
inline std::vector<std::string> Inner(const Rules::Board& board) {
  std::vector<std::string> rows;
  for (int y = 2; y <= 9; ++y) {
    std::string row;
    for (int x = 2; x <= 9; ++x) row += board.Occupied(x, y) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

inline int CubesOn(TWinControl* panel) {
  int count = 0;
  for (int i = 0; i < panel->ControlCount(); ++i) count += dynamic_cast<TKwado*>(panel->Controls(i)) != nullptr;
  return count;
}

// The cubes of a panel whose picture is not the arrow of their direction.
inline int WrongArrowsOn(TWinControl* panel) {
  int wrong = 0;
  for (int i = 0; i < panel->ControlCount(); ++i) {
    auto* cube = dynamic_cast<TKwado*>(panel->Controls(i));
    if (cube && !cube->Picture()->SharesPixelsWith(*PictureFor(cube->GetDirection())->Picture())) ++wrong;
  }
  return wrong;
}

// The sounds heard so far, by resource name.
inline std::vector<std::string> SoundNames(const host::FakeAudio& audio) {
  static const char* const kNames[] = {"START", "FLY", "CLUCK", "NEW", "WIN"};
  std::vector<std::string> names;
  for (const host::FakeAudio::Sound& sound : audio.Sounds()) {
    std::string name = "?";
    for (const char* candidate : kNames) {
      if (sound.data == LockResource(LoadResource(HInstance, FindResourceA(HInstance, candidate, RT_RCDATA))))
        name = candidate;
    }
    names.push_back(name);
  }
  return names;
}

// The sounds heard after the first `skip`.
inline std::vector<std::string> SoundNamesSince(const host::FakeAudio& audio, std::size_t skip) {
  std::vector<std::string> names = SoundNames(audio);
  names.erase(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(std::min(skip, names.size())));
  return names;
}

// The game started as the program entry starts it, shown, with its loop
// driven by the test in virtual time.
class GameTest : public ::testing::Test {
 protected:
  GameTest() {
    host::SetHost(&fake);
    host::SetAudio(&audio);
    app = std::make_unique<TApplication>();
    Application->Initialize();
    Application->CreateForm(Form1);
    CreateSideWindows();
    Application->RunFor(0);
  }
  ~GameTest() override {
    app.reset();
    host::SetAudio(nullptr);
    host::SetHost(nullptr);
  }

  void Run(std::uint64_t ms) { Application->ProcessMessagesUntil(fake.Now() + ms); }
  void ClickCell(int x, int y) {
    fake.Click(FieldCell(x, y));
    Run(kMoveTime);
  }
  // Looks every 50 ms, at most `polls` times, for `form` up as a modal window;
  // the first time it is, counts the showing and clicks `target` on it, which
  // closes it, and stops looking.
  void WatchModal(TForm* form, TControl* target, int* shown, int polls) {
    fake.After(50, [=, this] {
      if (form->Modal() && form->Visible()) {
        ++*shown;
        fake.Click(Centre(target));
      } else if (polls > 1) {
        WatchModal(form, target, shown, polls - 1);
      }
    });
  }
  // Puts a cube on each '#' of 8 rows of the inner field, the way the game makes one.
  void Lay(const std::vector<std::string>& rows) {
    for (int y = 2; y <= 9; ++y)
      for (int x = 2; x <= 9; ++x)
        if (rows[y - 2][x - 2] == '#') NewCube(WorkPanel, x, y);
  }

  host::FakeHost fake;
  host::FakeAudio audio{fake};
  std::unique_ptr<TApplication> app;
};

}  // namespace harness
