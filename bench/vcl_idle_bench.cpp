// The game's worst idle case: a 760 x 520 form with two 340 x 340 panels
// holding 140 windowless 32 x 32 images, whose pictures are all handed out
// again (shared pixels) on every tick of a 10 ms timer. One iteration is one
// tick of the loop on the fake host: the wait, the idle work (hover, paint,
// present) and the timer. Budget: 50 us per tick when nothing visible changes.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/Geometry.h"
#include "platform/host/fake/FakeHost.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/Timer.h"

namespace {

void Fill(TBitmap& bitmap, int w, int h, TColor color) {
  bitmap.SetWidth(w);
  bitmap.SetHeight(h);
  bitmap.Canvas().Brush().SetColor(color);
  bitmap.Canvas().FillRect({0, 0, w, h});
}

struct Board {
  Board(bool oneCubeChanges, bool lentStore) {
    host::SetHost(&fake);
    fake.SetLendsStores(lentStore);
    fake.SetHangLimit(UINT64_MAX);  // hours of virtual ticks with no input are expected here
    app = std::make_unique<TApplication>();
    Application->CreateForm(form);
    form->SetBounds(0, 0, Geometry::FormWidth, Geometry::FormHeight);
    auto* background = new TImage(form);
    background->SetParent(form);
    background->SetAlign(alClient);
    Fill(*background->Picture(), Geometry::FormWidth, Geometry::FormHeight, RGBColor(254, 221, 129));
    for (int i = 0; i < 4; ++i) Fill(arrows[i], Geometry::CubeSize, Geometry::CubeSize, RGBColor(200, 40 * i, 8));
    TPanel* panels[2];
    for (int p = 0; p < 2; ++p) {
      panels[p] = new TPanel(form);
      panels[p]->SetBounds(p == 0 ? Geometry::FieldLeft : Geometry::SampleLeft, Geometry::BoardsTop,
                           Geometry::PanelSize, Geometry::PanelSize);
      panels[p]->SetParent(form);
    }
    panels[1]->SetEnabled(false);
    for (int i = 0; i < 140; ++i) {
      auto* cube = new TImage(nullptr);
      cube->SetAutoSize(true);
      cube->Picture()->Assign(&arrows[i % 4]);
      const int cell = i % 70;
      cube->SetBounds(Geometry::CellEdge(cell % 10 + 1), Geometry::CellEdge(cell / 10 + 1), Geometry::CubeSize,
                      Geometry::CubeSize);
      cube->SetParent(panels[i / 70]);
      cubes.push_back(cube);
    }
    timer = new TTimer(form);
    timer->SetInterval(1);
    timer->OnTimer = [this, oneCubeChanges](TObject*) {
      ++ticks;
      for (std::size_t i = 0; i < cubes.size(); ++i) cubes[i]->Picture()->Assign(&arrows[i % 4]);
      // A flying cube: one picture that really changes.
      if (oneCubeChanges) cubes[75]->Picture()->Assign(&arrows[ticks % 2 ? 1 : 2]);
    };
    form->Show();
    Application->ProcessMessages();
  }
  ~Board() {
    app.reset();
    host::SetHost(nullptr);
  }

  std::uint64_t Presented() { return fake.FindWindow(form->Handle())->presentedPixels; }

  host::FakeHost fake;
  std::unique_ptr<TApplication> app;
  TForm* form = nullptr;
  TBitmap arrows[4];
  std::vector<TImage*> cubes;
  TTimer* timer = nullptr;
  std::uint64_t ticks = 0;
};

void Tick(benchmark::State& state, bool oneCubeChanges, bool lentStore = false) {
  Board board(oneCubeChanges, lentStore);
  const std::uint64_t presented = board.Presented(), ticks = board.ticks;
  for (auto _ : state) Application->ProcessMessagesUntil(board.fake.Now() + 10);
  const double n = static_cast<double>(board.ticks - ticks);
  state.counters["presented_px_per_tick"] = static_cast<double>(board.Presented() - presented) / n;
  state.counters["ticks_per_iteration"] = n / static_cast<double>(state.iterations());
}

void BM_IdleTickNothingChanges(benchmark::State& state) { Tick(state, false); }
void BM_IdleTickOneCubeChanges(benchmark::State& state) { Tick(state, true); }
// The form paints in a store lent by the host, as on the desktop.
void BM_IdleTickOneCubeChangesLentStore(benchmark::State& state) { Tick(state, true, true); }

}  // namespace

BENCHMARK(BM_IdleTickNothingChanges)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleTickOneCubeChanges)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleTickOneCubeChangesLentStore)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
