// How long a waited sound holds the game, against the sound's own length, on
// the real host's audio with SDL's disk driver, which takes its samples in
// real time (and writes them to /dev/null here). Each iteration starts the
// sound and waits for it, as the game does for a launch or a stop; a short
// pause before it, outside the timing, puts the start at another point of the
// device's buffer each time. The "after quiet" rows let the device close
// first, as it does after a second without sound, so they hold its opening.
// Budget: the sound's length plus 5 ms.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "platform/host/Wav.h"
#include "platform/host/sdl/SdlAudio.h"
#include "resources/embedded.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The length of a WAV image in milliseconds, from its header and data size.
double LengthMs(const resources::EmbeddedResource& r) {
  host::Wav wav;
  if (!host::ReadWav(r.begin, r.size(), wav)) return 0;
  return static_cast<double>(wav.bytes) / wav.FrameBytes() * 1000.0 / wav.rate;
}

void BM_SoundHold(benchmark::State& state, const char* name, bool afterQuiet) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  const resources::EmbeddedResource* r = resources::Find(name);
  const std::uint64_t quietMs = afterQuiet ? 20 : 1000;
  host::SdlAudio audio(quietMs);
  if (!r || !audio.WaitUntilSettled(2000) || !audio.Available()) {
    state.SkipWithError("no disk audio device");
    return;
  }
  const double length = LengthMs(*r);
  audio.PlaySound(r->begin, r->size());  // converted once, as in the game
  audio.WaitSound();
  std::vector<double> holds;
  unsigned phase = 0;
  for (auto _ : state) {
    if (afterQuiet) {
      SDL_Delay(static_cast<Uint32>(quietMs) + 10);
      audio.CloseWhenQuiet(SDL_GetTicks64());
      audio.WaitUntilSettled(1000);  // closed long before the next sound, as in the game
    }
    phase = (phase + 7) % 13;
    SDL_Delay(phase);
    const auto begin = Clock::now();
    audio.PlaySound(r->begin, r->size());
    audio.WaitSound();
    const double hold = Ms(Clock::now() - begin);
    state.SetIterationTime(hold / 1000.0);
    holds.push_back(hold);
  }
  const double mean = std::accumulate(holds.begin(), holds.end(), 0.0) / static_cast<double>(holds.size());
  state.counters["length_ms"] = length;
  state.counters["hold_ms"] = mean;
  state.counters["worst_ms"] = *std::max_element(holds.begin(), holds.end());
  state.counters["over_ms"] = mean - length;
}

}  // namespace

BENCHMARK_CAPTURE(BM_SoundHold, START, "START", false)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoundHold, CLUCK, "CLUCK", false)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoundHold, NEW, "NEW", false)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoundHold, START_after_quiet, "START", true)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
