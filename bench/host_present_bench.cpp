// What a full-window present and a one-cell present cost on the real host, at
// scale 1 and 2, beside the plain copy of the same bytes that it cannot beat.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/sdl/SdlHost.h"

namespace {

constexpr int kWidth = 760;
constexpr int kHeight = 520;

// The real host on the dummy driver at the scale of the benchmark's argument.
std::unique_ptr<host::SdlHost> OpenAt(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "none", 1);  // no device: the benchmark needs none
  std::string error;
  auto h = host::SdlHost::Open(error, static_cast<int>(state.range(0)));
  if (!h) state.SkipWithError(error.c_str());
  return h;
}

// Presents `area` of a whole frame in each iteration, at scale 1 and 2 (each
// pixel then a 2 x 2 block: four times the bytes).
void PresentArea(benchmark::State& state, host::Rect area) {
  auto h = OpenAt(state);
  if (!h) return;
  host::WindowId w = h->CreateWindow(kWidth, kHeight, 0);
  h->ShowWindow(w);
  std::vector<std::uint32_t> frame(kWidth * kHeight, 0x00FCD54C);
  for (auto _ : state) {
    h->Present(w, {frame.data(), kWidth, kHeight, kWidth}, area);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * area.w * area.h * 4 * state.range(0) * state.range(0));
}

void BM_PresentFullFrame(benchmark::State& state) { PresentArea(state, {0, 0, kWidth, kHeight}); }
BENCHMARK(BM_PresentFullFrame)->ArgName("scale")->Arg(1)->Arg(2);

// One cell of the field, as a cube's flight presents it.
void BM_PresentOneCell(benchmark::State& state) { PresentArea(state, {69, 101, 32, 32}); }
BENCHMARK(BM_PresentOneCell)->ArgName("scale")->Arg(1)->Arg(2);

void BM_MemcpyFullFrame(benchmark::State& state) {
  std::vector<std::uint32_t> from(kWidth * kHeight, 0x00FCD54C), to(kWidth * kHeight);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * 4);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
BENCHMARK(BM_MemcpyFullFrame);

}  // namespace

BENCHMARK_MAIN();
