/*
 * Checks PlaySoundA and ShellExecuteA against a fake host and fake audio. The fixture installs
 * both fakes globally, the calls reach them from there, and the tests read back the recorded
 * sounds and links and the fake clock. No real time passes: a waited sound shows as a jump of that
 * clock.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/host/fake/FakeAudio.h"
#include "platform/host/fake/FakeHost.h"
#include "platform/win/Shell.h"
#include "platform/win/Sound.h"
#include "tests/host/wav.h"

namespace {

// `frames` stereo 16-bit frames at 44.1 kHz.
std::vector<std::uint8_t> Wav(std::uint32_t frames) { return hosttest::Wav({}, hosttest::Saw(frames * 4)); }

class WinCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    host::SetHost(&fake);
    host::SetAudio(&audio);
  }
  // Undone in reverse order, and before the fakes die with the fixture, so no global pointer
  // outlives them.
  void TearDown() override {
    host::SetAudio(nullptr);
    host::SetHost(nullptr);
  }
  host::FakeHost fake;
  // Built from fake, so it must be declared after it.
  host::FakeAudio audio{fake};
};

TEST_F(WinCalls, WaitedSoundReturnsAfterItsLengthBackgroundSoundAtOnce) {
  auto wav = Wav(4410);  // 100 ms
  std::uint64_t t0 = fake.Now();
  PlaySoundA(wav.data(), nullptr, SND_MEMORY);
  EXPECT_EQ(fake.Now(), t0 + 100);
  PlaySoundA(wav.data(), nullptr, SND_MEMORY | SND_ASYNC);
  EXPECT_EQ(fake.Now(), t0 + 100);
  ASSERT_EQ(audio.Sounds().size(), 2u);
  EXPECT_EQ(audio.Sounds()[0].size, wav.size());
  EXPECT_EQ(audio.Sounds()[1].data, wav.data()) << "played where it lies, not copied";
}

TEST_F(WinCalls, WhatIsNoSoundFromMemoryIsNotPlayed) {
  auto wav = Wav(10);
  std::vector<std::uint8_t> junk(64, 7);
  EXPECT_EQ(PlaySoundA(nullptr, nullptr, SND_MEMORY), 0);
  // Without SND_MEMORY the pointer does not stand for sound data, even if it points to a valid
  // sound.
  EXPECT_EQ(PlaySoundA(wav.data(), nullptr, SND_ASYNC), 0);
  EXPECT_EQ(PlaySoundA(junk.data(), nullptr, SND_MEMORY), 0);
  EXPECT_TRUE(audio.Sounds().empty());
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
  // Counts the links opened so far, so a refused case must leave the number unchanged.
  std::size_t expected = 0;
  for (const Case& c : cases) {
    auto result =
        reinterpret_cast<std::uintptr_t>(ShellExecuteA(nullptr, c.operation, c.file, nullptr, nullptr, SW_SHOWNORMAL));
    // ShellExecute reports success by a value above 32.
    EXPECT_EQ(result > 32, c.opened) << c.file;
    if (c.opened) ++expected;
    ASSERT_EQ(fake.Links().size(), expected) << c.file;
    if (c.opened) {
      EXPECT_EQ(fake.Links().back(), c.file);
    }
  }
}

}  // namespace
