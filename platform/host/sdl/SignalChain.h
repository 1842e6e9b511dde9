#pragma once
// A signal handler placed in front of another one (SDL's), which it calls on.
// SDL's handler puts itself back in place with signal(), so the one in front
// goes back in front of it after each call.

#include <signal.h>

namespace host {

// Installs `handler` for `signal` in front of what is there, kept in
// `chained`; false, and nothing installed, where the signal is ignored, left
// to its default or handled with its details (SA_SIGINFO) unless `always`.
inline bool ChainInFront(int signal, void (*handler)(int), struct sigaction& chained, bool always = false) {
  sigaction(signal, nullptr, &chained);
  if (chained.sa_handler == SIG_IGN || (!always && ((chained.sa_flags & SA_SIGINFO) || chained.sa_handler == SIG_DFL)))
    return false;
  struct sigaction mine {};
  mine.sa_handler = handler;
  sigemptyset(&mine.sa_mask);
  sigaction(signal, &mine, nullptr);
  return true;
}

// Calls the handler behind this one, if it is a plain one, and stays in front.
inline void CallChained(int signal, const struct sigaction& chained) {
  struct sigaction self;
  sigaction(signal, nullptr, &self);
  if (!(chained.sa_flags & SA_SIGINFO) && chained.sa_handler != SIG_DFL && chained.sa_handler != SIG_IGN)
    chained.sa_handler(signal);
  sigaction(signal, &self, nullptr);
}

// Puts the handler behind back where `handler` still stands.
inline void Unchain(int signal, void (*handler)(int), const struct sigaction& chained) {
  struct sigaction now;
  sigaction(signal, nullptr, &now);
  if (!(now.sa_flags & SA_SIGINFO) && now.sa_handler == handler) sigaction(signal, &chained, nullptr);
}

}  // namespace host
