#include "platform/host/sdl/EndBound.h"

#include <unistd.h>

#include <cerrno>
#include <initializer_list>

#include "platform/host/sdl/SignalChain.h"

namespace host {

timer_t EndBound::timer_;
bool EndBound::timerMade_ = false;
struct sigaction EndBound::chained_[2];
struct sigaction EndBound::hangUp_;

namespace {

int Index(int signal) { return signal == SIGINT ? 0 : 1; }

}  // namespace

EndBound::EndBound() {
  if (!timerMade_) {
    sigevent at{};
    at.sigev_notify = SIGEV_SIGNAL;
    at.sigev_signo = SIGALRM;
    timerMade_ = timer_create(CLOCK_MONOTONIC, &at, &timer_) == 0;
  }
  for (int signal : {SIGINT, SIGTERM}) ChainInFront(signal, &OnEnd, chained_[Index(signal)]);
  // Left alone where it is ignored (nohup): the player asked to play on.
  hangUpMine_ = ChainInFront(SIGHUP, &OnHangUp, hangUp_, true);
}

EndBound::~EndBound() {
  for (int signal : {SIGINT, SIGTERM}) Unchain(signal, &OnEnd, chained_[Index(signal)]);
  if (hangUpMine_) Unchain(SIGHUP, &OnHangUp, hangUp_);
}

// Only async-signal-safe calls from here on: sigaction, timer_settime, alarm, kill, _exit.
void EndBound::Start() {
  struct sigaction bound {};
  bound.sa_handler = &OnBound;
  sigemptyset(&bound.sa_mask);
  sigaction(SIGALRM, &bound, nullptr);
  if (!timerMade_) {
    alarm(1);
    return;
  }
  itimerspec once{};
  once.it_value.tv_sec = kBoundMs / 1000;
  once.it_value.tv_nsec = (kBoundMs % 1000) * 1'000'000;
  itimerspec running{};
  timer_gettime(timer_, &running);
  // A second signal does not put the end off.
  if (running.it_value.tv_sec == 0 && running.it_value.tv_nsec == 0) timer_settime(timer_, 0, &once, nullptr);
}

void EndBound::OnEnd(int signal) {
  const int saved = errno;
  Start();
  CallChained(signal, chained_[Index(signal)]);
  errno = saved;
}

// The way SIGTERM goes, through SDL's handler and every wait it must wake.
void EndBound::OnHangUp(int /*signal*/) {
  const int saved = errno;
  Start();
  kill(getpid(), SIGTERM);
  errno = saved;
}

void EndBound::OnBound(int /*signal*/) { _exit(0); }

}  // namespace host
