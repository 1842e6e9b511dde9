#include "platform/win/Sound.h"

#include <cstdint>

#include "platform/host/Wav.h"
#include "platform/host/audio.h"

int PlaySoundA(const void* sound, HMODULE /*module*/, unsigned flags) {
  // Only sounds from memory are ever requested; anything else is not played.
  if (!sound || !(flags & SND_MEMORY)) return 0;
  const std::size_t size = host::RiffSize(sound);
  if (size == 0) return 0;
  host::Audio& audio = host::TheAudio();
  audio.PlaySound(static_cast<const std::uint8_t*>(sound), size);
  if (!(flags & SND_ASYNC)) audio.WaitSound();
  return 1;
}
