#pragma once
// The one audio device of the real host, fed from memory. Each WAV image is
// converted once to the device's format and then queued in place of whatever
// plays. Without a device every call does nothing: the game is silent.
// An open device keeps a thread feeding it silence, so the device is closed
// once it has been quiet for a while and opened again for the next sound.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace host {

class SdlAudio {
 public:
  struct Format {
    int rate = 0;
    std::uint16_t format = 0;  // an SDL_AudioFormat
    int channels = 0;
    int bufferFrames = 0;  // frames the device takes at a time
  };

  // `quietMs`: how long a quiet device stays open.
  explicit SdlAudio(std::uint64_t quietMs = 1000);
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool Available() const { return available_; }
  const Format& DeviceFormat() const { return format_; }

  // Replaces what plays with `wav`; an image that cannot be read stops the
  // sound and plays nothing.
  void Play(const std::uint8_t* wav, std::size_t size);
  // Blocks until the last sound played has left the device.
  void Wait();
  // Closes a device that has been quiet for long enough by `now` (SDL
  // ticks); returns when it wants to be asked again, or 0 for never.
  std::uint64_t CloseWhenQuiet(std::uint64_t now);
  bool DeviceOpen() const { return device_ != 0; }

 private:
  struct Clip {
    std::size_t size = 0;               // of the source image, to notice a new image at the same place
    std::vector<std::uint8_t> samples;  // in the device format; empty if unreadable
  };

  bool OpenDevice();
  void CloseDevice();
  const Clip& Converted(const std::uint8_t* wav, std::size_t size);
  std::vector<std::uint8_t> Convert(const std::uint8_t* wav, std::size_t size) const;

  bool subsystem_ = false;
  bool available_ = false;  // a device opened at the start
  std::uint32_t device_ = 0;
  std::uint64_t quietMs_;
  std::uint64_t quietSince_ = 0;  // when the queue was last seen busy
  Format format_;
  bool queued_ = false;  // something was queued since the last wait
  std::unordered_map<const std::uint8_t*, Clip> clips_;
};

}  // namespace host
