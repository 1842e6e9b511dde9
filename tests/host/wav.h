#pragma once
// Builds RIFF WAVE images in memory for the host tests.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace hosttest {

struct WavFormat {
  std::uint32_t rate = 44100;
  std::uint16_t channels = 2;
  std::uint16_t bits = 16;
};

// A PCM image holding `samples` as its data chunk; an extra chunk before the
// data makes sure readers walk the chunks instead of assuming a fixed header.
inline std::vector<std::uint8_t> Wav(WavFormat f, const std::vector<std::uint8_t>& samples) {
  std::vector<std::uint8_t> w(56 + samples.size(), 0);
  std::size_t at = 0;
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) w[at++] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  auto tag = [&](const char* t) {
    std::memcpy(w.data() + at, t, 4);
    at += 4;
  };
  std::uint16_t block = static_cast<std::uint16_t>(f.channels * f.bits / 8);
  tag("RIFF");
  put(static_cast<std::uint32_t>(w.size() - 8), 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);
  put(f.channels, 2);
  put(f.rate, 4);
  put(f.rate * block, 4);
  put(block, 2);
  put(f.bits, 2);
  tag("LIST");
  put(3, 4);
  put(0, 4);  // three bytes of body and one pad byte
  tag("data");
  put(static_cast<std::uint32_t>(samples.size()), 4);
  std::copy(samples.begin(), samples.end(), w.begin() + static_cast<std::ptrdiff_t>(at));
  return w;
}

// `bytes` bytes of a sawtooth, so that the samples are easy to find again.
inline std::vector<std::uint8_t> Saw(std::size_t bytes) {
  std::vector<std::uint8_t> s(bytes);
  for (std::size_t i = 0; i < bytes; ++i) s[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return s;
}

}  // namespace hosttest
