// The game's sounds through the real host to SDL's disk audio driver, which
// writes what reaches the device into a file.
#include <gtest/gtest.h>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>

#include "platform/host/sdl/SdlAudio.h"
#include "platform/host/sdl/SdlHost.h"
#include "resources/embedded.h"
#include "sound/PlayResourceSound.h"
#include "tests/sound/DiskAudio.h"

namespace {

using disk_audio::Bytes;
using disk_audio::Find;
using disk_audio::ReadFile;
using disk_audio::Samples;
using disk_audio::Silent;
using disk_audio::StuckSink;

class SoundDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = std::filesystem::temp_directory_path() / ("qz-disk-audio-" + std::to_string(getpid()));
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    std::string error;
    host_ = host::SdlHost::Open(error);
    ASSERT_TRUE(host_) << error;
    audio_ = std::make_unique<host::SdlAudio>();
    ASSERT_TRUE(audio_->WaitUntilSettled(5000));
    ASSERT_TRUE(audio_->Available());
    const auto& f = audio_->DeviceFormat();
    ASSERT_EQ(f.rate, 44100);
    ASSERT_EQ(f.channels, 2);
    ASSERT_EQ(f.format, AUDIO_S16LSB);
    host::SetHost(host_.get());
    host::SetAudio(audio_.get());
  }
  void TearDown() override {
    host::SetAudio(nullptr);
    host::SetHost(nullptr);
    std::filesystem::remove(file_);
  }

  // Closes the device and returns everything it was given.
  Bytes Played() {
    host::SetAudio(nullptr);
    audio_.reset();
    return ReadFile(file_);
  }

  std::filesystem::path file_;
  std::unique_ptr<host::SdlHost> host_;
  std::unique_ptr<host::SdlAudio> audio_;
};

TEST_F(SoundDevice, ALaunchAndAStopReachTheDeviceWholeAndInOrder) {
  PlayResourceSound("START", true);
  PlayResourceSound("FLY", false);
  PlayResourceSound("CLUCK", true);
  Bytes out = Played();

  Bytes start = Samples("START"), fly = Samples("FLY"), cluck = Samples("CLUCK");
  std::size_t s = Find(out, start);
  ASSERT_NE(s, std::string::npos) << "the launch sound was heard to its end";
  EXPECT_TRUE(Silent(out.begin(), out.begin() + static_cast<long>(s)));
  std::size_t c = Find(out, cluck, s + start.size());
  ASSERT_NE(c, std::string::npos) << "the waited stop sound was written before the call returned";
  EXPECT_TRUE(Silent(out.begin() + static_cast<long>(c + cluck.size()), out.end()))
      << "nothing of the flight sound after the stop sound replaced it";

  // Between the two: silence and at most the beginning of the flight sound.
  auto from = out.begin() + static_cast<long>(s + start.size());
  auto to = out.begin() + static_cast<long>(c);
  auto loud = [](std::uint8_t b) { return b != 0; };
  auto first = std::find_if(from, to, loud);
  if (first != to) {
    auto last = std::find_if(std::make_reverse_iterator(to), std::make_reverse_iterator(first), loud).base();
    auto flyFirst = std::find_if(fly.begin(), fly.end(), loud);
    // The stop came right after the flight began, far less than the flight's length.
    ASSERT_LT(last - first, (fly.end() - flyFirst) / 2) << "the flight sound was cut off";
    EXPECT_TRUE(std::equal(first, last, flyFirst)) << "only a beginning of the flight sound";
  }
}

TEST_F(SoundDevice, ANewSoundCutsTheVictoryTuneOff) {
  PlayResourceSound("WIN", false);
  PlayResourceSound("NEW", true);
  Bytes out = Played();
  Bytes fresh = Samples("NEW");
  std::size_t n = Find(out, fresh);
  ASSERT_NE(n, std::string::npos);
  EXPECT_TRUE(Silent(out.begin() + static_cast<long>(n + fresh.size()), out.end()));
}

TEST(SoundWithoutDevice, RequestsPlayNothingAndTheGameGoesOn) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::string error;
  auto h = host::SdlHost::Open(error);
  ASSERT_TRUE(h) << error;
  host::SdlAudio audio;
  ASSERT_TRUE(audio.WaitUntilSettled(5000));
  EXPECT_FALSE(audio.Available());
  host::SetHost(h.get());
  host::SetAudio(&audio);
  PlayResourceSound("START", true);
  PlayResourceSound("WIN", false);
  host::SetAudio(nullptr);
  host::SetHost(nullptr);
}

}  // namespace

namespace {

// A quiet device is closed, so that no thread feeds it silence while the game
// idles, and the next sound opens it again.
TEST(SoundDeviceQuiet, ClosedWhenQuietAndOpenedAgainForTheNextSound) {
  auto file = std::filesystem::temp_directory_path() / ("qz-quiet-audio-" + std::to_string(getpid()));
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  const resources::EmbeddedResource* start = resources::Find("START");
  const resources::EmbeddedResource* cluck = resources::Find("CLUCK");
  ASSERT_TRUE(start && cluck);
  {
    host::SdlAudio audio(0);
    ASSERT_TRUE(audio.WaitUntilSettled(5000));
    ASSERT_TRUE(audio.DeviceOpen());
    audio.PlaySound(start->begin, start->size());
    audio.WaitSound();
    // Quiet from the moment the sound is over.
    const std::uint64_t due = audio.CloseWhenQuiet(SDL_GetTicks64());
    if (due) {
      EXPECT_EQ(audio.CloseWhenQuiet(due), 0u);
    }
    EXPECT_FALSE(audio.DeviceOpen());
    // SDL's audio goes with its last device, and comes back with the next.
    ASSERT_TRUE(audio.WaitUntilSettled(5000));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    audio.PlaySound(cluck->begin, cluck->size());
    EXPECT_TRUE(audio.DeviceOpen());
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    audio.WaitSound();
  }
  // The disk driver starts its file afresh when the device opens again.
  Bytes out = ReadFile(file);
  std::filesystem::remove(file);
  EXPECT_NE(Find(out, Samples("CLUCK")), std::string::npos);
}

}  // namespace

namespace {

TEST(SoundDeviceStuck, AWaitedSoundEndsAndTheDeviceIsGivenUpAndLaterClosed) {
  StuckSink sink;
  const resources::EmbeddedResource* start = resources::Find("START");
  const resources::EmbeddedResource* cluck = resources::Find("CLUCK");
  ASSERT_TRUE(start && cluck);
  host::SdlAudio audio;
  ASSERT_TRUE(audio.WaitUntilSettled(5000));
  ASSERT_TRUE(audio.Available());
  // The driver writes through a buffer of its own, so the device may take a
  // few more samples before it blocks: the first sound may still begin, and
  // the device is found stuck by a later one.
  for (int sound = 0; sound < 3 && audio.DeviceOpen(); ++sound) {
    const auto begin = std::chrono::steady_clock::now();
    audio.PlaySound(start->begin, start->size());
    audio.WaitSound();
    // Bounded by the sound's length and the margin; this only makes sure of a bound.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(1));
  }
  EXPECT_FALSE(audio.DeviceOpen()) << "a device that takes nothing is given up";
  // Within a second of that no fresh device is tried: silent, and nothing to wait for.
  audio.PlaySound(cluck->begin, cluck->size());
  EXPECT_FALSE(audio.DeviceOpen());
  audio.WaitSound();
  // Its close, left to a thread of its own, ends once the device can write again.
  EXPECT_FALSE(audio.WaitUntilSettled(0));
  sink.Drain();
  EXPECT_TRUE(audio.WaitUntilSettled(5000));
}

TEST(SoundDeviceStuck, AStartWithADeviceStillOpeningSkipsItsSoundsAndNeverWaits) {
  StuckSink sink(false);  // nobody opens it: the driver's opening blocks
  const resources::EmbeddedResource* start = resources::Find("START");
  const resources::EmbeddedResource* cluck = resources::Find("CLUCK");
  ASSERT_TRUE(start && cluck);
  auto audio = std::make_unique<host::SdlAudio>();
  EXPECT_FALSE(audio->WaitUntilSettled(50)) << "the opening is under way";
  EXPECT_FALSE(audio->Available());
  audio->PlaySound(start->begin, start->size());
  audio->WaitSound();
  EXPECT_FALSE(audio->DeviceOpen());
  // Once the FIFO is opened the device opens too and plays the sounds asked
  // for from then on, but nothing of the one asked for before: that was
  // skipped, not kept for later.
  sink.Open(O_RDONLY);
  sink.Drain();
  ASSERT_TRUE(audio->WaitUntilSettled(5000));
  EXPECT_TRUE(audio->Available());
  audio->PlaySound(cluck->begin, cluck->size());
  audio->WaitSound();
  audio.reset();
  const Bytes& out = sink.Read();
  const std::size_t c = Find(out, Samples("CLUCK"));
  ASSERT_NE(c, std::string::npos);
  EXPECT_TRUE(Silent(out.begin(), out.begin() + static_cast<long>(c)));
}

}  // namespace
