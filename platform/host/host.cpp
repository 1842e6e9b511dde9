/*
 * Holds the one process-wide host pointer, which must be set before it is asked for.
 */
#include "platform/host/host.h"

#include <cstdio>
#include <cstdlib>

namespace host {

namespace {
Host* current = nullptr;
}

Host& TheHost() {
  if (!current) {
    std::fputs("qz: no host set before the first window-system call\n", stderr);
    std::abort();
  }
  return *current;
}

// Borrowed, never deleted here; passing null makes TheHost abort again.
void SetHost(Host* host) { current = host; }

}  // namespace host
