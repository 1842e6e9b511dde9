/*
 * Logs each sound with its start and end on the fake host's clock instead of playing it.
 */
#include "platform/host/fake/FakeAudio.h"

#include <string>

#include "platform/host/Wav.h"

namespace host {

void FakeAudio::PlaySound(const std::uint8_t* wav, std::size_t size) {
  const std::uint64_t now = clock_.Now();
  // A sound still playing is cut when its successor starts; one already over keeps its end.
  if (sounds_.Count() > 0 && sounds_.Last().end > now) sounds_.Last().end = now;
  Sound s;
  s.data = wav;
  s.size = size;
  s.start = now;
  // A sound the platform cannot read is not heard at all.
  Wav read;
  s.length = ReadWav(wav, size, read) ? read.LengthMs() : 0;
  s.end = s.start + s.length;
  sounds_.Add(s);
  clock_.Note("sound " + std::to_string(size) + " " + std::to_string(s.length));
}

void FakeAudio::WaitSound() {
  // A sound already over leaves the clock where it is, since AdvanceTo does not go back.
  if (sounds_.Count() > 0) clock_.AdvanceTo(sounds_.Entries().back().end);
}

}  // namespace host
