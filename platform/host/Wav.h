#pragma once
// The one reader of RIFF WAVE images: what a sound holds and how long it
// plays, for every host that plays sounds from memory.

#include <cstddef>
#include <cstdint>

namespace host {

struct Wav {
  static constexpr std::uint16_t kPcm = 1;
  static constexpr std::uint16_t kFloat = 3;

  std::uint16_t encoding = 0;  // kPcm, kFloat or another format tag
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;                 // frames per second
  std::uint16_t bits = 0;                 // per sample
  const std::uint8_t* samples = nullptr;  // the data chunk, where the image lies
  std::size_t bytes = 0;                  // of it, as far as the image holds it

  int FrameBytes() const { return channels * bits / 8; }
  // How long the samples play, in ms rounded up.
  std::uint64_t LengthMs() const;
};

// The size of a RIFF WAVE image from its 12-byte header; 0 when the bytes are
// no RIFF WAVE image.
std::size_t RiffSize(const void* image);

// Reads the format and finds the samples of the image of `size` bytes, walking
// its chunks; false when there is no format before the data or no data, or
// the format plays no frames (no rate, no channels, no bits).
bool ReadWav(const std::uint8_t* image, std::size_t size, Wav& wav);

}  // namespace host
