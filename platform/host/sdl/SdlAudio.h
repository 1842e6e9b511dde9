#pragma once
// The real audio on SDL2: one device, fed from memory. Each WAV image is
// converted once to the device's format and then plays in place of whatever
// plays. Without a device every call does nothing: the game is silent.
//
// A device can block whoever opens or closes it (a sound server that hangs,
// a sink that stops taking samples), so a thread of this class's own opens
// it and leaves each close to a thread of its own (a device may stop just
// before its close, too soon to be found stuck), and the game never waits on
// it for longer than a sound: the device is opened at the start while the
// game comes up (a sound asked for before it is ready is skipped), a waited
// sound ends when it has been heard or its length and a margin have passed,
// and a device that stopped taking samples is given up; a fresh one is tried
// at a later sound, at most once a second.
// An open device keeps a thread feeding it silence, so the device is closed
// once it has been quiet for a while and opened again for the next sound.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/host/audio.h"
#include "platform/host/sdl/SdlAudioDevice.h"

struct SDL_Thread;

namespace host {

class SdlAudio : public Audio {
 public:
  using Format = SdlAudioDevice::Format;
  using Clock = SdlAudioDevice::Clock;

  static constexpr int kBufferFrames = 128;  // about 3 ms at 44.1 kHz: a sound starts at once
  static constexpr Clock::duration kMargin = std::chrono::milliseconds(100);  // a waited sound's most beyond its length
  static constexpr Clock::duration kStall = std::chrono::milliseconds(200);   // no samples taken: the device is stuck
  static constexpr Clock::duration kRetry = std::chrono::seconds(1);          // after a failed or stuck device

  // `quietMs`: how long a quiet device stays open. Starts opening the device.
  explicit SdlAudio(std::uint64_t quietMs = 1000);
  // Closes the device, waiting a few hundred milliseconds at most.
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Whether the device opened at the start; false while that is under way.
  bool Available() const;
  // The format of the device opened last.
  Format DeviceFormat() const;

  // Audio. A sound asked for while no device is ready is skipped; a waited
  // sound holds the caller no longer than its length and kMargin from when it
  // was asked for.
  void PlaySound(const std::uint8_t* wav, std::size_t size) override;
  void WaitSound() override;
  // Hands a device that has been quiet for long enough by `now` (SDL ticks)
  // over to be closed; returns when it wants to be asked again, or 0 for never.
  // Called on the caller's thread while it idles (the SDL host's wait).
  std::uint64_t CloseWhenQuiet(std::uint64_t now);
  bool DeviceOpen() const;

  // Whether a device of this process was left to the exit, stuck. Its
  // driver may hold buffered writes that the C library flushes at exit, which
  // would wait on the device for good: such a process ends without that.
  static bool DeviceLeftStuck();

  // For tests and benchmarks: waits up to `ms` for the openings and closings
  // under way to end; true when none is under way any more.
  bool WaitUntilSettled(std::uint64_t ms) const;

 private:
  struct Clip {
    std::size_t size = 0;             // of the source image, to notice a new image at the same place
    SdlAudioDevice::Samples samples;  // in the device format; empty if unreadable
  };
  struct Shared;  // with the threads that open and close devices

  static void Serve(const std::shared_ptr<Shared>& shared, std::uint64_t quietMs);
  bool Ready(Clock::time_point now);
  void Adopt();
  void Release();
  void Abandon(Clock::time_point now);
  static std::shared_ptr<const bool> CloseApart(const std::shared_ptr<Shared>& shared,
                                                std::unique_ptr<SdlAudioDevice> device);
  const Clip& Converted(const std::uint8_t* wav, std::size_t size);
  std::vector<std::uint8_t> Convert(const std::uint8_t* wav, std::size_t size) const;

  std::shared_ptr<Shared> shared_;
  SDL_Thread* worker_ = nullptr;  // opens and closes devices
  // The rest belongs to the caller's thread.
  std::unique_ptr<SdlAudioDevice> device_;
  Format format_;  // that the clips were converted for
  std::uint64_t quietMs_;
  std::uint64_t quietSince_ = 0;  // SDL ticks when the last sound is over
  Clock::time_point retryAt_;     // no fresh device before
  bool waitable_ = false;         // a sound was started since the last wait
  Clock::time_point askedAt_;     // when it was asked for
  Clock::duration length_{};      // how long it plays
  std::unordered_map<const std::uint8_t*, Clip> clips_;
};

}  // namespace host
