// One idle tick of the real game on the scripted host. The program is started
// as its entry starts it; half a second in, from inside the loop's wait, the
// benchmarks run the loop one tick per iteration: Timer1 fires (the solved
// test and the arrow refresh), then the form paints and presents what
// changed. While nothing changes on the board the refresh finds every arrow
// right and leaves the cubes alone; the "all arrows" variant writes the grid
// before each tick, so that every cube is judged and handed its arrow again.
// Budget: 50 us per tick, and no pixel presented while nothing moves; also
// with the form painting in a store lent by the host, as on the desktop.
// Beside it, one whole flight: the cube's steps, the panels drawing their
// background again under it, the presents.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "game/Geometry.h"
#include "game/Kwado.h"
#include "main/main.h"
#include "main/program.h"
#include "platform/host/fake/FakeAudio.h"
#include "platform/host/fake/FakeHost.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Timer.h"

namespace {

host::FakeHost* Fake = nullptr;
std::uint64_t Ticks = 0;  // Timer1 events seen

// Counts Timer1's events on the way to the game's own handler.
void CountTicks() {
  Form1->Timer1->OnTimer = [handler = Form1->Timer1->OnTimer](TObject* sender) {
    ++Ticks;
    handler(sender);
  };
}

const host::FakeHost::Window& MainWindow() { return *Fake->FindWindow(Form1->Handle()); }

// Each iteration moves the clock on by the timer's 10 ms floor, so that
// Timer1 fires once in it, as it does on the desktop.
[[gnu::noinline]] void Step() { Application->ProcessMessagesUntil(Fake->Now() + 10); }

// What the iterations of one run did, per tick.
class TickCounters {
 public:
  TickCounters() : ticks_(Ticks), pixels_(MainWindow().presentedPixels), presents_(MainWindow().presents) {}
  void Report(benchmark::State& state) const {
    const double n = static_cast<double>(state.iterations());
    state.counters["ticks_per_iteration"] = static_cast<double>(Ticks - ticks_) / n;
    state.counters["presented_px_per_tick"] = static_cast<double>(MainWindow().presentedPixels - pixels_) / n;
    state.counters["presents_per_tick"] = (MainWindow().presents - presents_) / n;
  }

 private:
  std::uint64_t ticks_, pixels_;
  int presents_;
};

// Whether the main form paints in a store that the host lends (as the real
// host lends its window surfaces) or in a buffer of its own. The form takes
// the store, or gives it back, when its window is exposed.
void PaintInLentStore(bool lent) {
  if (Form1->PaintsInHostStore() == lent) return;
  Fake->SetLendsStores(lent);
  Fake->Expose(Form1->Handle(), true);
  Step();
}

void BM_GameIdleTick(benchmark::State& state) {
  PaintInLentStore(false);
  const TickCounters counters;
  for (auto _ : state) Step();
  counters.Report(state);
}
BENCHMARK(BM_GameIdleTick)->Unit(benchmark::kMicrosecond);

void BM_GameIdleTickLentStore(benchmark::State& state) {
  PaintInLentStore(true);
  if (!Form1->PaintsInHostStore()) return state.SkipWithError("the main form took no lent store");
  const TickCounters counters;
  for (auto _ : state) Step();
  counters.Report(state);
}
BENCHMARK(BM_GameIdleTickLentStore)->Unit(benchmark::kMicrosecond);

// An Exposed window: from a buffer of the form's own it is presented again,
// a lent store is taken again and the whole form repainted into it.
void Exposed(benchmark::State& state, bool lent) {
  PaintInLentStore(lent);
  for (auto _ : state) {
    Fake->Expose(Form1->Handle(), false);
    Step();
  }
}
void BM_GameExposed(benchmark::State& state) { Exposed(state, false); }
void BM_GameExposedLentStore(benchmark::State& state) { Exposed(state, true); }
BENCHMARK(BM_GameExposed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameExposedLentStore)->Unit(benchmark::kMicrosecond);

void BM_GameIdleTickAllArrows(benchmark::State& state) {
  PaintInLentStore(false);
  const TickCounters counters;
  for (auto _ : state) {
    WorkGrid.Set(1, 1, WorkGrid[1][1]);  // a write, even of what the cell holds, is a change
    Step();
  }
  counters.Report(state);
}
BENCHMARK(BM_GameIdleTickAllArrows)->Unit(benchmark::kMicrosecond);

// The same tick with the caches emptied first, as after the 10 ms that the
// real game sleeps between ticks while other programs run. Emptying them
// takes far longer than the tick, hence the fixed count.
void BM_GameIdleTickCold(benchmark::State& state) {
  std::vector<std::uint8_t> other(64 << 20);
  PaintInLentStore(false);
  const TickCounters counters;
  for (auto _ : state) {
    state.PauseTiming();
    for (std::size_t i = 0; i < other.size(); i += 64) other[i] += 1;
    benchmark::ClobberMemory();
    state.ResumeTiming();
    Step();
  }
  counters.Report(state);
}
BENCHMARK(BM_GameIdleTickCold)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// One flight across the field's empty fifth row, from the click to the cube
// at rest, with no sound; the field is laid anew before each, untimed. It
// adds no counter: the CSV file takes only those of the first benchmark.
void BM_GameFlight(benchmark::State& state) {
  SoundOn = false;
  const TPoint cell = Form1->pnlWork->ClientToScreen({Geometry::CellMiddle(1), Geometry::CellMiddle(5)});
  for (auto _ : state) {
    state.PauseTiming();
    Form1->Button1Click(nullptr);
    Step();
    state.ResumeTiming();
    Fake->Click({cell.x, cell.y});
    Application->ProcessMessagesUntil(Fake->Now() + 600);
    if (WorkGrid[9][5] == nullptr) state.SkipWithError("the cube did not fly across the row");
  }
}
BENCHMARK(BM_GameFlight)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  host::FakeHost fake;
  Fake = &fake;
  fake.SetHangLimit(UINT64_MAX);  // hours of virtual ticks with no input are expected here
  host::FakeAudio audio(fake);
  host::SetHost(&fake);
  host::SetAudio(&audio);
  // Half a second in, the window is up and the first frames are out.
  fake.After(500, [] {
    // The idle tick itself is timed here, so every tick is delivered, also
    // those that the loop leaves out when nothing would change.
    TTimer::SetSkipQuiet(false);
    CountTicks();
    benchmark::RunSpecifiedBenchmarks();
    Application->Terminate();
  });
  const int status = RunProgram();
  host::SetAudio(nullptr);
  host::SetHost(nullptr);
  benchmark::Shutdown();
  return status;
}
