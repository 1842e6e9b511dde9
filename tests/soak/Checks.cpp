/*
 * Checks the program's global state against itself and against the fake host, and gives the
 * problems found as text that is empty when there are none. Broken goes from the field to the
 * sample to the window and stops after the first of these that fails. ScreenBroken works out from
 * the two grids which picture belongs on each cell, then compares both panels pixel by pixel with
 * the frame the host holds. Each call collects into its own Report, so nothing is kept between
 * calls.
 */
#include "tests/soak/Checks.h"

#include <algorithm>
#include <array>
#include <map>
#include <sstream>
#include <vector>

#include "game/Geometry.h"
#include "game/Kwado.h"
#include "game/rules/LevelTable.h"
#include "game/rules/Rules.h"
#include "main/main.h"
#include "tests/game/Harness.h"
#include "tests/gdi/read_pixels.h"
#include "windows/finish.h"
#include "windows/win.h"

namespace soak {

namespace {

// Cells count from 1 to kSize, so grids and arrays have kSize + 1 entries each way, and index 0
// must stay empty.
constexpr int kSize = Rules::FieldHigh;
constexpr int kCube = Geometry::CubeSize;
constexpr int kMargin = Geometry::Margin;

std::vector<TKwado*> CubesOf(TWinControl* panel) {
  std::vector<TKwado*> cubes;
  for (int i = 0; i < panel->ControlCount(); ++i)
    if (auto* cube = dynamic_cast<TKwado*>(panel->Controls(i))) cubes.push_back(cube);
  return cubes;
}

// Compares addresses without following them, so it can be asked about a pointer whose cube is
// gone.
bool Has(const std::vector<TKwado*>& cubes, const TKwado* cube) {
  return std::find(cubes.begin(), cubes.end(), cube) != cubes.end();
}

// The problems found, in the order found.
class Report {
 public:
  bool Ok() const { return ok_; }
  std::ostringstream& Fail() {
    // The separator goes in before the second and later problems only, while ok_ still tells
    // whether one came earlier.
    if (!ok_) text_ << "; ";
    ok_ = false;
    return text_;
  }
  std::string Text() const { return text_.str(); }

 private:
  bool ok_ = true;
  std::ostringstream text_;
};

bool AtCellPixels(const TKwado* cube, int x, int y) {
  return cube->Left() == Geometry::CellEdge(x) && cube->Top() == Geometry::CellEdge(y) && cube->Width() == kCube &&
         cube->Height() == kCube;
}

// One board: its grid against the cubes on its panel. `spares` is how many
// cubes may stand on a corner under the one its grid entry names.
void CheckBoard(Report& r, const char* name, const TCubeGrid& grid, TWinControl* panel, int spares) {
  // The loops below index up to kSize both ways, so a wrong size has to end the check here.
  if (grid.size() != kSize + 1 ||
      std::any_of(grid.begin(), grid.end(), [](const auto& column) { return column.size() != kSize + 1; })) {
    r.Fail() << name << ": the grid is not 11 x 11";
    return;
  }
  const std::vector<TKwado*> cubes = CubesOf(panel);
  for (int x = 0; x <= kSize; ++x) {
    for (int y = 0; y <= kSize; ++y) {
      TKwado* entry = grid[x][y];
      if (!entry) {
        if (x >= 1 && y >= 1 && Rules::IsBorder(x, y))
          r.Fail() << name << ": border cell (" << x << ", " << y << ") is empty";
        continue;
      }
      // The order of these tests matters: entry is followed only once Has has found it among the
      // panel's cubes.
      if (x == 0 || y == 0) {
        r.Fail() << name << ": cell (" << x << ", " << y << ") off the board holds a cube";
      } else if (!Has(cubes, entry)) {
        r.Fail() << name << ": cell (" << x << ", " << y << ") names a cube that is not on " << panel->Name();
      } else if (entry->X() != x || entry->Y() != y) {
        r.Fail() << name << ": cell (" << x << ", " << y << ") names the cube of (" << entry->X() << ", " << entry->Y()
                 << ")";
      } else if (!AtCellPixels(entry, x, y)) {
        r.Fail() << name << ": the cube of (" << x << ", " << y << ") stands at " << entry->Left() << ", "
                 << entry->Top() << " size " << entry->Width() << " x " << entry->Height();
      }
      if (!r.Ok()) return;
    }
  }
  int spare = 0;
  bool spareAt[kSize + 1][kSize + 1] = {};
  for (TKwado* cube : cubes) {
    const int x = cube->X(), y = cube->Y();
    // Has to come before grid[x][y], which the cube's own coordinates index.
    if (x < 1 || x > kSize || y < 1 || y > kSize) {
      r.Fail() << name << ": a cube on " << panel->Name() << " stands on (" << x << ", " << y << ")";
      return;
    }
    if (grid[x][y] == cube) continue;
    // A cube the grid does not name passes only as a spare: on a corner, exactly in place, and the
    // first such cube there.
    if (!Rules::IsCorner(x, y) || spareAt[x][y] || !AtCellPixels(cube, x, y)) {
      r.Fail() << name << ": the cube on (" << x << ", " << y << ") is not in the grid";
      return;
    }
    spareAt[x][y] = true;
    ++spare;
  }
  if (spare != spares) r.Fail() << name << ": " << spare << " spare corner cubes, not " << spares;
}

void CheckField(Report& r) {
  CheckBoard(r, "WorkGrid", WorkGrid, Form1->pnlWork, 4);
  const std::vector<TKwado*> cubes = CubesOf(Form1->pnlWork);
  // One cube for each of the 10 x 10 cells and the four corner spares make 104.
  if (cubes.size() > 104) r.Fail() << cubes.size() << " cubes on pnlWork";
  if (FlyingCube && !Has(cubes, FlyingCube)) r.Fail() << "FlyingCube is not a cube of pnlWork";
  if (ActiveGrid != &WorkGrid) r.Fail() << "ActiveGrid is not WorkGrid";
}

void CheckSample(Report& r) {
  // Comes first because LevelLayout and the two digits below depend on LevelNo.
  if (LevelNo < 1 || LevelNo > LevelCount) {
    r.Fail() << "LevelNo is " << LevelNo;
    return;
  }
  CheckBoard(r, "SampleGrid", SampleGrid, Form1->pnlDemo, 0);
  if (!r.Ok()) return;
  for (int x = 1; x <= kSize; ++x)
    for (int y = 1; y <= kSize; ++y)
      if ((SampleGrid[x][y] != nullptr) != (LevelLayout(LevelNo)[LayoutIndex(x, y)] != 0)) {
        r.Fail() << "the sample differs from level " << LevelNo << " at (" << x << ", " << y << ")";
        return;
      }
  // Tens and units are separate pictures: level 12 needs numbers 1 and 2, level 7 needs 0 and 7.
  if (Form1->bmpLevelNumbersD->ImageNum() != LevelNo / 10 || Form1->bmpLevelNumbers->ImageNum() != LevelNo % 10)
    r.Fail() << "the level display shows " << Form1->bmpLevelNumbersD->ImageNum() << Form1->bmpLevelNumbers->ImageNum()
             << " on level " << LevelNo;
}

void CheckWindow(Report& r, const host::FakeHost& fake) {
  const bool success = frmWin->Visible() || frmFinish->Visible();
  // The timer must be on exactly when no success window is visible, so equal values are the broken
  // case.
  if (Form1->Timer1->Enabled() == success)
    r.Fail() << "Timer1 is " << (success ? "on behind a success window" : "off with no success window up");
  const host::FakeHost::Window* window = fake.FindWindow(Form1->Handle());
  if (!window) {
    r.Fail() << "the main window has no host window";
  } else if (window->position != host::Point{Form1->Left(), Form1->Top()}) {
    r.Fail() << "the main window stands at " << window->position.x << ", " << window->position.y << " but Form1 says "
             << Form1->Left() << ", " << Form1->Top();
  }
}

// The pictures looked at, each read once per look.
class PictureReader {
 public:
  const std::vector<std::uint32_t>* Of(TImage* image) {
    auto [it, fresh] = read_.try_emplace(image);
    // Only a new entry is filled. A std::map keeps its elements in place as it grows, so the
    // pointers handed out earlier stay valid while this reader lives.
    if (fresh) it->second = testing_pixels::PixelsOf(*image->Picture()->Handle());
    return &it->second;
  }

 private:
  std::map<TImage*, std::vector<std::uint32_t>> read_;
};

// The picture on each cell of a board, nil for an empty cell.
using Pictures = std::array<std::array<const std::vector<std::uint32_t>*, kSize + 1>, kSize + 1>;

// The board's panel as it must look: the background, and over it the
// picture of each occupied cell.
void CheckBoardOnScreen(Report& r, const char* name, const host::FakeHost::Window& window, TControl* panel,
                        const std::vector<std::uint32_t>& background, const Pictures& pictures) {
  const int width = Form1->ImageBk->Picture()->Width();
  for (int py = 0; py < panel->Height(); ++py) {
    for (int px = 0; px < panel->Width(); ++px) {
      const int fx = panel->Left() + px, fy = panel->Top() + py;
      std::uint32_t want = background[fy * width + fx];
      // Pixel kMargin + kCube is the first of cell 2. Left of the margin the division can round
      // towards zero and give cell 1, which is why px and py are tested against kMargin as well.
      const int cx = (px - kMargin) / kCube + 1, cy = (py - kMargin) / kCube + 1;
      if (px >= kMargin && py >= kMargin && cx <= kSize && cy <= kSize && pictures[cx][cy])
        want = (*pictures[cx][cy])[((py - kMargin) % kCube) * kCube + (px - kMargin) % kCube];
      const std::uint32_t shown = window.frame[fy * window.width + fx];
      if (shown != want) {
        // std::hex stays set on the shared stream, so std::dec puts it back for later numbers.
        r.Fail() << name << " on the screen: pixel " << px << ", " << py << " (cell " << cx << ", " << cy << ") is "
                 << std::hex << shown << ", not " << want << std::dec;
        return;
      }
    }
  }
}

}  // namespace

std::string ScreenBroken(const host::FakeHost& fake) {
  Report r;
  PictureReader read;
  // Starts all null, so a cell not filled below is expected to show the background.
  Pictures field{}, sample{};
  const Rules::Board board = BoardOf(WorkGrid);
  for (int x = 1; x <= kSize; ++x)
    for (int y = 1; y <= kSize; ++y) {
      if (board.Occupied(x, y)) field[x][y] = read.Of(PictureFor(Rules::Direction(board, x, y)));
      if (SampleGrid[x][y]) sample[x][y] = read.Of(Form1->imSource);
    }
  // Needs the main window to exist on the host; Broken is what reports a missing one.
  const host::FakeHost::Window& window = *fake.FindWindow(Form1->Handle());
  const std::vector<std::uint32_t>& background = *read.Of(Form1->ImageBk);
  CheckBoardOnScreen(r, "the field", window, Form1->pnlWork, background, field);
  CheckBoardOnScreen(r, "the sample", window, Form1->pnlDemo, background, sample);
  return r.Text();
}

std::string Broken(const host::FakeHost& fake) {
  Report r;
  CheckField(r);
  if (r.Ok()) CheckSample(r);
  if (r.Ok()) CheckWindow(r, fake);
  return r.Text();
}

}  // namespace soak
