#pragma once
// The bound on the program's end once a signal asked for it. SIGINT and
// SIGTERM end the game as its close button does (SDL turns them into a quit
// event), and SIGHUP, its terminal closed, the same way; but closing windows
// asks the display server, and one that does not answer (a stopped X server,
// a dead ssh -X link) would hold the end in a call that never returns. From
// the first such signal on, the process therefore exits with status 0 after
// kBoundMs at the latest, whatever it is doing.

#include <signal.h>
#include <time.h>

namespace host {

class EndBound {
 public:
  static constexpr long kBoundMs = 800;

  // In front of SDL's handlers, which must be there already; one at a time.
  EndBound();
  // Gives the signals back to SDL's handlers; a bound already running stays.
  ~EndBound();
  EndBound(const EndBound&) = delete;
  EndBound& operator=(const EndBound&) = delete;

 private:
  static void OnEnd(int signal);
  static void OnHangUp(int signal);
  static void OnBound(int signal);
  static void Start();

  static timer_t timer_;  // one for the process, made by the first
  static bool timerMade_;
  static struct sigaction chained_[2];  // SIGINT's and SIGTERM's
  static struct sigaction hangUp_;      // SIGHUP's before
  bool hangUpMine_ = false;
};

}  // namespace host
