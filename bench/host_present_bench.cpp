// What a full-window present costs on the real host, beside the plain copy of
// the same bytes that it cannot beat.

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

void BM_PresentFullFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "none", 1);  // no device: the benchmark needs none
  std::string error;
  auto h = host::SdlHost::Open(error);
  if (!h) {
    state.SkipWithError(error.c_str());
    return;
  }
  host::WindowId w = h->CreateWindow(kWidth, kHeight, 0);
  h->ShowWindow(w);
  std::vector<std::uint32_t> frame(kWidth * kHeight, 0x00FCD54C);
  for (auto _ : state) {
    h->Present(w, {frame.data(), kWidth, kHeight, kWidth}, {0, 0, kWidth, kHeight});
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
BENCHMARK(BM_PresentFullFrame);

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
