/*
 * Holds the one audio pointer without owning it; TheAudio() aborts unless SetAudio() has supplied
 * one first.
 */
#include "platform/host/audio.h"

#include <cstdio>
#include <cstdlib>

namespace host {

namespace {
Audio* current = nullptr;
}

Audio& TheAudio() {
  if (!current) {
    std::fputs("qz: no audio set before the first sound\n", stderr);
    std::abort();
  }
  return *current;
}

void SetAudio(Audio* audio) { current = audio; }

}  // namespace host
