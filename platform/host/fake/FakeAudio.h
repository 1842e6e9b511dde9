#pragma once
// The scripted audio for tests: no device, a log of the sounds with their
// lengths (the last ones and a count, or all where a test asks), and a waited sound that moves the scripted host's
// virtual clock on by what is left of it, as a real wait holds the program that long.

#include <cstddef>
#include <cstdint>

#include "platform/host/audio.h"
#include "platform/host/fake/FakeHost.h"
#include "platform/host/fake/RecentLog.h"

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

  // The last RecentLog::kKept sounds, oldest first, and how many played in all.
  const std::deque<Sound>& Sounds() const { return sounds_.Entries(); }
  std::uint64_t Played() const { return sounds_.Count(); }
  void KeepAllSounds() { sounds_.KeepWhole(); }

 private:
  FakeHost& clock_;
  RecentLog<Sound> sounds_;
};

}  // namespace host
