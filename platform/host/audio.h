#pragma once
// The program's door to sound, a seam of its own beside the host: sounds
// played from memory, one at a time. Without a device every call returns at
// once and the program is silent.

#include <cstddef>
#include <cstdint>

namespace host {

class Audio {
 public:
  virtual ~Audio() = default;

  // Plays a RIFF WAVE image from memory, replacing whatever plays; an image
  // that cannot be read stops the sound and plays nothing. The bytes must
  // stay valid while the sound plays.
  virtual void PlaySound(const std::uint8_t* wav, std::size_t size) = 0;
  // Returns when the sound started last has been heard to its end, and never
  // later than its length and a small margin after it was asked for, whatever
  // the device does.
  virtual void WaitSound() = 0;
};

// The audio the program plays on; set once by the program entry or a test.
Audio& TheAudio();
void SetAudio(Audio* audio);

}  // namespace host
