#include "platform/win/Sound.h"

#include <cstdint>
#include <cstring>

#include "platform/host/host.h"

namespace {

// The size of a RIFF image from its header; 0 when the bytes are no RIFF WAVE.
std::size_t RiffSize(const void* sound) {
  const auto* bytes = static_cast<const unsigned char*>(sound);
  if (std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) return 0;
  std::uint32_t body = 0;
  std::memcpy(&body, bytes + 4, 4);  // little-endian, as the machine
  return static_cast<std::size_t>(body) + 8;
}

}  // namespace

int PlaySoundA(const void* sound, HMODULE /*module*/, unsigned flags) {
  // Only sounds from memory are ever requested; anything else is not played.
  if (!sound || !(flags & SND_MEMORY)) return 0;
  std::size_t size = RiffSize(sound);
  if (size == 0) return 0;
  host::Host& h = host::TheHost();
  h.PlaySound(static_cast<const std::uint8_t*>(sound), size);
  if (!(flags & SND_ASYNC)) h.WaitSound();
  return 1;
}
