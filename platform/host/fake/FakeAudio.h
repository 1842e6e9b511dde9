#pragma once
// The scripted audio for tests: no device, a log of every sound with its
// length, and a waited sound that moves the scripted host's virtual clock on
// by what is left of it, as a real wait holds the program that long.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/host/audio.h"
#include "platform/host/fake/FakeHost.h"

namespace host {

class FakeAudio : public Audio {
 public:
  struct Sound {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::uint64_t start = 0;   // clock at PlaySound
    std::uint64_t length = 0;  // ms, from the WAV header (0 if unreadable)
    std::uint64_t end = 0;     // start + length, or the moment a newer sound cut it
  };

  // Plays on the clock of `clock`, and notes each sound in its journal.
  explicit FakeAudio(FakeHost& clock) : clock_(clock) {}

  void PlaySound(const std::uint8_t* wav, std::size_t size) override;
  void WaitSound() override;

  const std::vector<Sound>& Sounds() const { return sounds_; }

 private:
  FakeHost& clock_;
  std::vector<Sound> sounds_;
};

}  // namespace host
