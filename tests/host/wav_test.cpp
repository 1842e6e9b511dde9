/*
 * Feeds RIFF images built in memory to the host's WAVE reader: a well-formed image must give back
 * its format and its exact sample bytes, and images without a rate, channels, data or RIFF tag
 * must be refused.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/host/Wav.h"
#include "tests/host/wav.h"

namespace {

TEST(WavReader, FindsTheFormatAndTheSamplesBehindOtherChunks) {
  const auto samples = hosttest::Saw(30);
  // Each value differs from the WavFormat default, so the fields must really come from the image.
  // It is 56 + 30 = 86 bytes long and its size field holds 78; RiffSize has to add the 8 back.
  const auto image = hosttest::Wav({22050, 1, 8}, samples);
  EXPECT_EQ(host::RiffSize(image.data()), image.size());
  host::Wav wav;
  ASSERT_TRUE(host::ReadWav(image.data(), image.size(), wav));
  EXPECT_EQ(wav.encoding, host::Wav::kPcm);
  EXPECT_EQ(wav.rate, 22050u);
  EXPECT_EQ(wav.channels, 1);
  EXPECT_EQ(wav.bits, 8);
  EXPECT_EQ(std::vector<std::uint8_t>(wav.samples, wav.samples + wav.bytes), samples);
}

TEST(WavReader, RefusesWhatHoldsNoPlayableSamples) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> image;
  };
  auto cut = hosttest::Wav({}, hosttest::Saw(8));
  cut.resize(cut.size() - 20);  // into the data chunk's header
  auto noRiff = hosttest::Wav({}, hosttest::Saw(8));
  noRiff[0] = 'X';
  const Case cases[] = {
      {"no rate", hosttest::Wav({0, 2, 16}, hosttest::Saw(8))},
      {"no channels", hosttest::Wav({44100, 0, 16}, hosttest::Saw(8))},
      {"no data chunk", cut},
      {"no RIFF", noRiff},
  };
  for (const Case& c : cases) {
    host::Wav wav;
    EXPECT_FALSE(host::ReadWav(c.image.data(), c.image.size(), wav)) << c.what;
  }
  EXPECT_EQ(host::RiffSize(noRiff.data()), 0u);
}

}  // namespace
