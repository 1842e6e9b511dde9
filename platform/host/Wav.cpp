/*
 * Reads RIFF WAVE images in place: the 12-byte header is checked, then the chunks are walked until
 * the samples are found. The result points into the image, so the image must outlive the use of
 * its samples.
 */
#include "platform/host/Wav.h"

#include <algorithm>
#include <cstring>

namespace host {

namespace {

std::uint32_t Read32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Read16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

constexpr std::size_t kHeader = 12;  // "RIFF", the body's size, "WAVE"

void ReadFormat(const std::uint8_t* body, Wav& wav) {
  wav.encoding = Read16(body);
  wav.channels = Read16(body + 2);
  wav.rate = Read32(body + 4);
  wav.bits = Read16(body + 14);
}

}  // namespace

std::uint64_t Wav::LengthMs() const {
  const std::uint64_t perSecond = static_cast<std::uint64_t>(rate) * FrameBytes();
  // Rounds up: 100 bytes at 22050 bytes a second last about 4.5 ms and give 5.
  return perSecond == 0 ? 0 : (bytes * 1000 + perSecond - 1) / perSecond;
}

std::size_t RiffSize(const void* image) {
  const auto* bytes = static_cast<const std::uint8_t*>(image);
  if (std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) return 0;
  // The size field leaves out its own four bytes and the four of the tag before it.
  return static_cast<std::size_t>(Read32(bytes + 4)) + 8;
}

bool ReadWav(const std::uint8_t* image, std::size_t size, Wav& wav) {
  wav = Wav{};
  if (!image || size < kHeader || RiffSize(image) == 0) return false;
  bool format = false;
  for (std::size_t at = kHeader; at + 8 <= size;) {
    const std::uint32_t chunk = Read32(image + at + 4);
    const std::uint8_t* body = image + at + 8;
    if (std::memcmp(image + at, "fmt ", 4) == 0 && chunk >= 16 && at + 8 + 16 <= size) {
      ReadFormat(body, wav);
      // One channel of 4 bits makes FrameBytes() 0, so such a format is refused like one without a
      // rate.
      format = wav.FrameBytes() > 0 && wav.rate > 0;
    } else if (std::memcmp(image + at, "data", 4) == 0) {
      if (!format) return false;
      // A data chunk cut short by the image's end plays what is there.
      wav.samples = body;
      wav.bytes = std::min<std::size_t>(chunk, size - at - 8);
      return true;
    }
    // A 5-byte chunk moves the walk on by 8 + 5 + 1 = 14.
    at += 8 + static_cast<std::size_t>(chunk) + (chunk & 1);  // chunks are padded to even sizes
  }
  return false;
}

}  // namespace host
