#pragma once
// One open SDL audio device, fed by a callback from the sound that plays, so
// that it knows when a sound really began and when the device last took
// samples. Opening and closing can block for good on a device that does not
// answer (closing joins SDL's audio thread), so its owner does both off the
// GUI thread; every other call returns at once or within its deadline.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace host {

class SdlAudioDevice {
 public:
  using Clock = std::chrono::steady_clock;
  using Samples = std::shared_ptr<const std::vector<std::uint8_t>>;

  struct Format {
    int rate = 0;
    std::uint16_t format = 0;  // an SDL_AudioFormat
    int channels = 0;
    int bufferFrames = 0;  // frames the device takes at a time
    int FrameBytes() const;
  };

  // Opens the default device, asking for buffers of `frames`, and starts it
  // playing silence; null with SDL's reason in `error`. May block.
  static std::unique_ptr<SdlAudioDevice> Open(int frames, std::string& error);
  // Closes the device; blocks while its audio thread is stuck.
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  const Format& DeviceFormat() const { return format_; }

  // Plays `samples` (in the device format) from the device's next buffer on,
  // in place of whatever plays. A sound the device has not begun by `latest`
  // is dropped: a late sound is never played.
  void Start(Samples samples, Clock::time_point latest);
  // Waits until the sound started last has played for `length` from the
  // moment the device began it, or until `deadline`; true when it was heard.
  bool WaitPlayed(Clock::duration length, Clock::time_point deadline);
  // Whether the device has taken no samples for `limit` by `now`; an open
  // device takes silence between sounds, so only a stuck one goes quiet.
  bool Stalled(Clock::time_point now, Clock::duration limit);

 private:
  SdlAudioDevice() = default;
  static void Feed(void* self, std::uint8_t* stream, int length);
  void Fill(std::uint8_t* stream, std::size_t length);

  std::uint32_t id_ = 0;
  Format format_;
  std::uint8_t silence_ = 0;  // the byte of a silent sample
  std::mutex mutex_;          // guards what follows, shared with SDL's audio thread
  std::condition_variable begun_;
  Samples next_;              // waiting for the device's next buffer
  Clock::time_point latest_;  // when `next_` is too late to begin
  Samples playing_;
  std::size_t position_ = 0;     // bytes of `playing_` handed to the device
  bool started_ = false;         // the sound started last has begun
  bool dropped_ = false;         // the sound started last came too late to begin
  Clock::time_point startedAt_;  // when the device took its first samples
  Clock::time_point fedAt_;      // when the device last took samples
};

}  // namespace host
