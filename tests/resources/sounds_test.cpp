/*
 * Checks the embedded WAV sounds in three passes over one table: the 44-byte header, whatever
 * follows the samples, and the samples themselves. The later tests rely on the layout the first
 * one checks, as they read samples from byte 44 on and work out their end from the table, not from
 * the header.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "resources/embedded.h"
#include "tests/resources/Bmp.h"

namespace {

using restest::Le;

// A frame is one 16-bit sample per channel, so START is 44 + 1915 * 2 * 2 = 7704 bytes.
struct SoundCase {
  const char* name;
  std::uint32_t channels, rate, frames, size;
};

const SoundCase kSounds[] = {
    {"START", 2, 44100, 1915, 7704}, {"FLY", 2, 44100, 7256, 29068},    {"CLUCK", 2, 44100, 1072, 4332},
    {"NEW", 2, 44100, 1812, 7292},   {"WIN", 1, 22050, 135833, 271916},
};

bool TagIs(const unsigned char* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

TEST(Sounds, EachHasTheCanonicalHeaderAndItsExactLength) {
  for (const SoundCase& c : kSounds) {
    SCOPED_TRACE(c.name);
    const resources::EmbeddedResource* res = resources::Find(c.name);
    ASSERT_NE(res, nullptr);
    const unsigned char* d = res->begin;
    ASSERT_EQ(res->size(), c.size);
    EXPECT_TRUE(TagIs(d, "RIFF"));
    // The RIFF size leaves out its own tag and size field, hence 8 less.
    EXPECT_EQ(Le(d + 4, 4), c.size - 8);
    EXPECT_TRUE(TagIs(d + 8, "WAVE"));
    EXPECT_TRUE(TagIs(d + 12, "fmt "));
    EXPECT_EQ(Le(d + 16, 4), 16u);
    EXPECT_EQ(Le(d + 20, 2), 1u);  // PCM
    EXPECT_EQ(Le(d + 22, 2), c.channels);
    EXPECT_EQ(Le(d + 24, 4), c.rate);
    EXPECT_EQ(Le(d + 28, 4), c.rate * c.channels * 2);
    EXPECT_EQ(Le(d + 32, 2), c.channels * 2);
    EXPECT_EQ(Le(d + 34, 2), 16u);
    EXPECT_TRUE(TagIs(d + 36, "data"));
    EXPECT_EQ(Le(d + 40, 4), c.frames * c.channels * 2);
  }
}

// The effects hold nothing after their samples; the tune carries its text
// chunks there, which must fill the file exactly.
TEST(Sounds, ChunksAfterTheSamples) {
  for (const SoundCase& c : kSounds) {
    SCOPED_TRACE(c.name);
    const resources::EmbeddedResource* res = resources::Find(c.name);
    ASSERT_NE(res, nullptr);
    std::size_t at = 44 + c.frames * c.channels * 2;
    std::string tags;
    while (at + 8 <= res->size()) {
      tags += std::string(reinterpret_cast<const char*>(res->begin + at), 4) + " ";
      // A chunk is an 8-byte header plus data padded to an even length, so 5 bytes take 6. A size
      // that points too far pushes the position past the end, which the check after the loop
      // catches.
      at += 8 + (Le(res->begin + at + 4, 4) + 1) / 2 * 2;
    }
    EXPECT_EQ(at, res->size());
    EXPECT_EQ(tags, std::string(c.name) == "WIN" ? "LIST DISP " : "");
  }
  const resources::EmbeddedResource* win = resources::Find("WIN");
  ASSERT_NE(win, nullptr);
  EXPECT_TRUE(TagIs(win->begin + 44 + 135833 * 2 + 8, "INFO"));
}

// Full-scale samples would be clipping; a loud first or last sample, a click.
TEST(Sounds, NeitherClipNorClick) {
  for (const SoundCase& c : kSounds) {
    SCOPED_TRACE(c.name);
    const resources::EmbeddedResource* res = resources::Find(c.name);
    ASSERT_NE(res, nullptr);
    std::size_t count = c.frames * c.channels;
    // The cast brings back the sign: bytes FF FF read as 65535 and become -1.
    auto sample = [&](std::size_t i) { return static_cast<std::int16_t>(Le(res->begin + 44 + 2 * i, 2)); };
    int peak = 0;
    for (std::size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(int{sample(i)}));
    EXPECT_LT(peak, 32000);
    EXPECT_GT(peak, 8000) << "too quiet to be heard";
    for (std::size_t ch = 0; ch < c.channels; ++ch) {
      EXPECT_LT(std::abs(int{sample(ch)}), 300);
      // Samples interleave by channel, so the last frame of START's 3830 samples sits at 3828 and
      // 3829.
      EXPECT_LT(std::abs(int{sample(count - c.channels + ch)}), 300);
    }
  }
}

}  // namespace
