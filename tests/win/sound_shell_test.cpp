/*
 * Runs the Windows-style sound and shell calls against a fake host, which records the sounds and
 * links it is handed and keeps its own clock. The fixture installs that host before each test and
 * removes it afterwards. Sounds are built in memory, so their lengths are known exactly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/host/fake/FakeHost.h"
#include "platform/win/Shell.h"
#include "platform/win/Sound.h"

namespace {

// A canonical 44-byte-header PCM WAV of `frames` silent stereo 16-bit frames at 44.1 kHz.
std::vector<std::uint8_t> Wav(std::uint32_t frames) {
  // A frame is two channels of two bytes. For 4410 frames that gives 17640 data bytes, and the
  // size at offset 4 is 17676, the whole file less its first eight bytes.
  std::uint32_t data = frames * 4;
  std::vector<std::uint8_t> w(44 + data, 0);
  // WAV numbers are little-endian, so the lowest byte goes first whatever the machine's own order.
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) w[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  auto put16 = [&](std::size_t at, std::uint16_t v) {
    w[at] = static_cast<std::uint8_t>(v);
    w[at + 1] = static_cast<std::uint8_t>(v >> 8);
  };
  std::copy_n("RIFF", 4, w.begin());
  put32(4, 36 + data);
  std::copy_n("WAVEfmt ", 8, w.begin() + 8);
  put32(16, 16);
  put16(20, 1);
  put16(22, 2);
  put32(24, 44100);
  put32(28, 44100 * 4);
  put16(32, 4);
  put16(34, 16);
  std::copy_n("data", 4, w.begin() + 36);
  put32(40, data);
  return w;
}

class WinCalls : public ::testing::Test {
 protected:
  void SetUp() override { host::SetHost(&fake); }
  // The host pointer is cleared before the fake it points to is destroyed.
  void TearDown() override { host::SetHost(nullptr); }
  host::FakeHost fake;
};

TEST_F(WinCalls, WaitedSoundReturnsAfterItsLengthBackgroundSoundAtOnce) {
  auto wav = Wav(4410);  // 100 ms
  std::uint64_t t0 = fake.Now();
  PlaySoundA(wav.data(), nullptr, SND_MEMORY);
  // 4410 frames at 44100 a second last 100 ms; the background call leaves the clock alone.
  EXPECT_EQ(fake.Now(), t0 + 100);
  PlaySoundA(wav.data(), nullptr, SND_MEMORY | SND_ASYNC);
  EXPECT_EQ(fake.Now(), t0 + 100);
  ASSERT_EQ(fake.Sounds().size(), 2u);
  EXPECT_EQ(fake.Sounds()[0].size, wav.size());
  EXPECT_EQ(fake.Sounds()[1].data, wav.data()) << "played where it lies, not copied";
}

// Null data, a missing memory flag and bytes without a WAV header each return 0 and never reach
// the host.
TEST_F(WinCalls, WhatIsNoSoundFromMemoryIsNotPlayed) {
  auto wav = Wav(10);
  std::vector<std::uint8_t> junk(64, 7);
  EXPECT_EQ(PlaySoundA(nullptr, nullptr, SND_MEMORY), 0);
  EXPECT_EQ(PlaySoundA(wav.data(), nullptr, SND_ASYNC), 0);
  EXPECT_EQ(PlaySoundA(junk.data(), nullptr, SND_MEMORY), 0);
  EXPECT_TRUE(fake.Sounds().empty());
}

TEST_F(WinCalls, ShellHandsOnlyAddressesToTheLinkOpener) {
  struct Case {
    const char* operation;
    const char* file;
    bool opened;
  } cases[] = {
      {nullptr, "https://qz.example.org/", true},
      {nullptr, "mailto:support@qz.example.org", true},
      {nullptr, "/etc/passwd", false},
      {nullptr, "xterm -e sh", false},
      {"edit", "https://qz.example.org/", false},
  };
  std::size_t expected = 0;
  for (const Case& c : cases) {
    auto result = reinterpret_cast<std::uintptr_t>(
        ShellExecuteA(nullptr, c.operation, c.file, nullptr, nullptr, SW_SHOWNORMAL));
    // ShellExecute reports success by a value above 32.
    EXPECT_EQ(result > 32, c.opened) << c.file;
    if (c.opened) ++expected;
    // The running count shows that a refused call added no link.
    ASSERT_EQ(fake.Links().size(), expected) << c.file;
    if (c.opened) {
      EXPECT_EQ(fake.Links().back(), c.file);
    }
  }
}

}  // namespace
