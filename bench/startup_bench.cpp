// Start to first presented frame on the real host. Each iteration starts this
// executable again as a new process that does what the program's entry does
// (opens the SDL host and runs the program) on a host that passes every call
// through and, when the first frame has been presented, reports over a pipe
// and ends. The time runs from just before the process is spawned to that
// report, so it holds the exec, the dynamic loading, SDL's start-up, the
// window and every form built, the first paint and its present (which on X11
// ends with a round trip to the server, so the pixels are on the screen).
// Budget: 200 ms, under Xvfb; the dummy video driver is timed beside it.
//
// No audio device is assumed: the child plays on SDL's dummy audio driver
// unless SDL_AUDIODRIVER names another.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "main/program.h"
#include "platform/host/sdl/SdlAudio.h"
#include "platform/host/sdl/SdlHost.h"

extern char** environ;

namespace {

constexpr const char* kReportFd = "QZ_FIRST_FRAME_FD";

// The real host with one addition: the first Present is reported, and the
// process ends right after it.
class FirstFrameHost : public host::Host {
 public:
  FirstFrameHost(host::Host& inner, int reportFd) : inner_(inner), reportFd_(reportFd) {}

  host::WindowId CreateWindow(int w, int h, host::WindowId owner) override { return inner_.CreateWindow(w, h, owner); }
  void DestroyWindow(host::WindowId window) override { inner_.DestroyWindow(window); }
  void MoveWindow(host::WindowId window, host::Point screen) override { inner_.MoveWindow(window, screen); }
  void ResizeWindow(host::WindowId window, int w, int h) override { inner_.ResizeWindow(window, w, h); }
  void ShowWindow(host::WindowId window) override { inner_.ShowWindow(window); }
  void HideWindow(host::WindowId window) override { inner_.HideWindow(window); }
  void MinimizeWindow(host::WindowId window) override { inner_.MinimizeWindow(window); }
  void RaiseWindow(host::WindowId window) override { inner_.RaiseWindow(window); }
  void SetCursor(host::WindowId window, host::Cursor cursor) override { inner_.SetCursor(window, cursor); }
  void SetWindowIcon(host::WindowId window, const host::PixelView& icon) override {
    inner_.SetWindowIcon(window, icon);
  }
  void Present(host::WindowId window, const host::PixelView& pixels, host::Rect area) override {
    inner_.Present(window, pixels, area);
    const char done = 1;
    _exit(write(reportFd_, &done, 1) == 1 ? 0 : 1);
  }
  host::WindowStore LendStore(host::WindowId window) override { return inner_.LendStore(window); }
  bool WaitEvent(host::Event& event, std::uint64_t deadline) override { return inner_.WaitEvent(event, deadline); }
  bool PollEvent(host::Event& event) override { return inner_.PollEvent(event); }
  host::Point MousePosition() override { return inner_.MousePosition(); }
  void CaptureMouse(bool on) override { inner_.CaptureMouse(on); }
  std::uint64_t Now() override { return inner_.Now(); }
  host::Rect Desktop() override { return inner_.Desktop(); }
  void OpenUrl(const std::string& url) override { inner_.OpenUrl(url); }

 private:
  host::Host& inner_;
  int reportFd_;
};

// The child: the program entry, on the reporting host.
int RunToFirstFrame(int reportFd) {
  std::string error;
  std::unique_ptr<host::SdlHost> desktop = host::SdlHost::Open(error);
  if (!desktop) {
    std::fprintf(stderr, "startup_bench: %s\n", error.c_str());
    return 1;
  }
  host::SdlAudio audio;
  desktop->SetWaitWork([&audio](std::uint64_t now) { return audio.CloseWhenQuiet(now); });
  FirstFrameHost reporting(*desktop, reportFd);
  host::SetHost(&reporting);
  host::SetAudio(&audio);
  RunProgram();
  std::fprintf(stderr, "startup_bench: the program ended without presenting a frame\n");
  return 1;
}

// Starts the child and returns the seconds until its report, or a negative
// number when it ended without one.
double TimeOneStart() {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  setenv(kReportFd, std::to_string(fds[1]).c_str(), 1);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  char self[] = "/proc/self/exe";
  char* argv[] = {self, nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, self, &actions, nullptr, argv, environ);
  close(fds[1]);
  char done = 0;
  const bool reported = spawned == 0 && read(fds[0], &done, 1) == 1;
  const auto end = std::chrono::steady_clock::now();
  close(fds[0]);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned == 0) waitpid(child, nullptr, 0);
  return reported ? std::chrono::duration<double>(end - start).count() : -1;
}

void StartToFirstFrame(benchmark::State& state, const char* driver) {
  if (std::string(driver) == "x11" && !std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY: run it under Xvfb (make bench does)");
    return;
  }
  setenv("SDL_VIDEODRIVER", driver, 1);
  setenv("SDL_AUDIODRIVER", std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "dummy", 1);
  double worst = 0;
  for (auto _ : state) {
    const double seconds = TimeOneStart();
    if (seconds < 0) {
      state.SkipWithError("the program ended before its first frame (see above)");
      break;
    }
    state.SetIterationTime(seconds);
    worst = std::max(worst, seconds);
  }
  state.counters["worst_ms"] = worst * 1000;
}

void BM_StartToFirstFrameX11(benchmark::State& state) { StartToFirstFrame(state, "x11"); }
void BM_StartToFirstFrameDummy(benchmark::State& state) { StartToFirstFrame(state, "dummy"); }

}  // namespace

BENCHMARK(BM_StartToFirstFrameX11)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstFrameDummy)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (const char* fd = std::getenv(kReportFd)) return RunToFirstFrame(std::atoi(fd));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
