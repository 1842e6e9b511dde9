#pragma once
// Whole-program tests: the program started as its entry starts it, on the
// scripted host, each run in a process of its own, so that a run that fails
// half-way (or hangs, which the scripted host ends with an abort) leaves
// nothing in the game's program-wide state for the next. A test scripts input
// and checks at virtual times, and ends the program by a click on the close
// button.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include "main/program.h"
#include "tests/game/Harness.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace program {

using harness::Centre;
using harness::kFormAt;

// Runs `body` in a child process and fails unless it ends with status 0; the
// child's failures are printed as they happen.
inline void InOwnProcess(const std::function<void()>& body) {
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    body();
#if defined(__SANITIZE_ADDRESS__)
    // _exit skips the leak check of a normal exit, so the child runs its own.
    if (__lsan_do_recoverable_leak_check() != 0) ADD_FAILURE() << "the run leaked (see the report above)";
#endif
    std::fflush(nullptr);
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the program died";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "failures above";
}

// The scripted host of one run, and the run itself.
struct Run {
  host::FakeHost fake;
  host::FakeAudio audio{fake};
  std::uint64_t start = fake.Now();
  int scheduled = 0;
  int ran = 0;

  Run() {
    host::SetHost(&fake);
    host::SetAudio(&audio);
  }
  ~Run() {
    host::SetAudio(nullptr);
    host::SetHost(nullptr);
  }

  // `action` at `ms` after the start. Every one must have run by the end.
  void At(std::uint64_t ms, std::function<void()> action) {
    ++scheduled;
    fake.At(start + ms, [this, action = std::move(action)] {
      ++ran;
      action();
    });
  }
  void Close(std::uint64_t ms) {
    At(ms, [this] { fake.Click(Centre(Form1->OutlookBtn2)); });
  }
  // Runs the program to its end and expects it to end well.
  void Program() {
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(ran, scheduled) << "the program ended before all its checks ran";
  }

  const host::FakeHost::Window& MainWindow() const { return *fake.FindWindow(Form1->Handle()); }
};

}  // namespace program
