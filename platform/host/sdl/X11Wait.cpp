#include "platform/host/sdl/X11Wait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/host/sdl/SignalChain.h"

namespace host {

namespace {

// The pipe a signal is written to, and the handlers it was chained to; one
// set for the process, installed while a wait on a display lives.
int wakePipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGINT, SIGTERM};
struct sigaction chained[2];
int installed = 0;  // waits that use the handlers

int Index(int signal) { return signal == SIGINT ? 0 : 1; }

void OnSignal(int signal) {
  const int saved = errno;
  CallChained(signal, chained[Index(signal)]);
  const char byte = 1;
  if (wakePipe[1] >= 0) (void)!write(wakePipe[1], &byte, 1);
  errno = saved;
}

// Chains to SDL's handlers; where a signal is ignored or left to its default
// (SDL installs none then), it stays so.
bool InstallSignals() {
  if (installed++ > 0) return true;
  if (pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) {
    --installed;
    return false;
  }
  for (int signal : kSignals) ChainInFront(signal, &OnSignal, chained[Index(signal)]);
  return true;
}

// Puts SDL's handlers back where this one still stands, so that SDL, when it
// ends, finds its own and leaves the signals as it found them.
void RemoveSignals() {
  if (--installed > 0) return;
  for (int signal : kSignals) Unchain(signal, &OnSignal, chained[Index(signal)]);
  for (int& fd : wakePipe) {
    close(fd);
    fd = -1;
  }
}

void Drain(int fd) {
  char bytes[64];
  while (read(fd, bytes, sizeof bytes) > 0) {
  }
}

}  // namespace

X11Wait::X11Wait(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) display_ = info.info.x11.display;
#else
  (void)window;
#endif
  if (!display_) return;
  livelyUntil_ = SDL_GetTicks64() + kLively;  // the window was just made
  signals_ = InstallSignals();
}

X11Wait::~X11Wait() {
  if (signals_) RemoveSignals();
}

bool X11Wait::Stirred(std::uint64_t now) {
  livelyUntil_ = now + kLively;
  return false;
}

bool X11Wait::Sleep(std::uint64_t now, int ms) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (!display_ || ms <= 0) return false;
  const bool lively = now < livelyUntil_;
  if (lively && now >= sdlTurnDue_) {
    sdlTurnDue_ = now + kSdlTurn;
    return false;
  }
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return Stirred(now);
  // Sends what is still buffered, and takes in what has come already; an
  // event that Xlib read along with a reply is in its queue, not on the socket.
  if (XPending(display_) > 0) return Stirred(now);
  pollfd fds[2] = {{ConnectionNumber(display_), POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
  const int count = signals_ ? 2 : 1;
  const int wait =
      lively ? static_cast<int>(std::min<std::uint64_t>(static_cast<std::uint64_t>(ms), sdlTurnDue_ - now)) : ms;
  const int ready = poll(fds, count, wait);
  if (ready == 0) return true;
  if (signals_) Drain(wakePipe[0]);
  return Stirred(SDL_GetTicks64());
#else
  (void)now;
  (void)ms;
  return false;
#endif
}

}  // namespace host
