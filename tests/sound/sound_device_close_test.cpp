// The sound device's closings on SDL's disk audio driver: the quiet close
// while a sound still plays, the device opened again at another rate, a
// device that stalls before its quiet close, and one still stuck at exit.
#include <gtest/gtest.h>

#include <SDL.h>
#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/host/Wav.h"
#include "platform/host/sdl/SdlAudio.h"
#include "resources/embedded.h"
#include "tests/sound/DiskAudio.h"

namespace {

using disk_audio::Bytes;
using disk_audio::Find;
using disk_audio::ReadFile;
using disk_audio::Silent;
using disk_audio::StuckSink;
using Clock = std::chrono::steady_clock;

// The rate that opening a device gives in place of the one the game asks
// for, as a sound server set to another rate does; 0 gives what was asked.
std::atomic<int> givenRate{0};

}  // namespace

// In front of SDL's own, which the game's calls reach through this one.
extern "C" SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int capture, const SDL_AudioSpec* desired,
                                                 SDL_AudioSpec* obtained, int allowedChanges) {
  using Open = SDL_AudioDeviceID (*)(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*, int);
  static const auto sdlOpen = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "SDL_OpenAudioDevice"));
  SDL_AudioSpec asked = *desired;
  if (givenRate != 0) asked.freq = givenRate;
  return sdlOpen(device, capture, &asked, obtained, allowedChanges);
}

namespace {

const resources::EmbeddedResource& Sound(const char* name) {
  const resources::EmbeddedResource* r = resources::Find(name);
  if (!r) {
    ADD_FAILURE() << "no sound " << name;
    std::abort();
  }
  return *r;
}

void Play(host::SdlAudio& audio, const char* name, bool wait) {
  const resources::EmbeddedResource& r = Sound(name);
  audio.PlaySound(r.begin, r.size());
  if (wait) audio.WaitSound();
}

// A sound in the device's 16-bit stereo at `rate`, converted by SDL's own
// converter from its image, and how many frames the image holds.
Bytes AtRate(const char* name, int rate, std::size_t& sourceFrames) {
  const resources::EmbeddedResource& r = Sound(name);
  host::Wav wav;
  SDL_AudioCVT cvt;
  if (!host::ReadWav(r.begin, r.size(), wav) ||
      SDL_BuildAudioCVT(&cvt, AUDIO_S16LSB, static_cast<Uint8>(wav.channels), static_cast<int>(wav.rate), AUDIO_S16LSB,
                        2, rate) < 0)
    return {};
  sourceFrames = wav.bytes / static_cast<std::size_t>(wav.FrameBytes());
  Bytes samples(wav.bytes * static_cast<std::size_t>(cvt.len_mult));
  std::memcpy(samples.data(), wav.samples, wav.bytes);
  cvt.buf = samples.data();
  cvt.len = static_cast<int>(wav.bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return {};
  samples.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
  return samples;
}

// Idles as the SDL host's wait does, asking the audio when it wants to be
// asked again, until it hands its quiet device over to be closed.
void IdleUntilClosed(host::SdlAudio& audio) {
  for (std::uint64_t due = audio.CloseWhenQuiet(SDL_GetTicks64()); due != 0;
       due = audio.CloseWhenQuiet(SDL_GetTicks64())) {
    const std::uint64_t now = SDL_GetTicks64();
    if (due > now) SDL_Delay(static_cast<Uint32>(due - now));
  }
}

// The disk driver's file, started afresh at each opening of a device.
class DiskFile {
 public:
  // The next device writes here.
  DiskFile() : path_(std::filesystem::temp_directory_path() / ("qz-close-audio-" + std::to_string(getpid()))) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
  }
  ~DiskFile() { std::filesystem::remove(path_); }
  DiskFile(const DiskFile&) = delete;
  DiskFile& operator=(const DiskFile&) = delete;
  Bytes Read() const { return ReadFile(path_); }

 private:
  std::filesystem::path path_;
};

// The victory tune plays for six seconds while the game goes on; the device
// is closed once it is quiet, and not before the tune has ended. It is the
// one sound recorded at another rate (22.05 kHz mono), and reaches the device
// converted whole: its converted samples, and silence after them.
TEST(SoundDeviceClose, TheVictoryTuneInTheBackgroundIsHeardWholeBeforeTheQuietClose) {
  DiskFile file;
  std::size_t frames = 0;
  const Bytes win = AtRate("WIN", 44100, frames);
  ASSERT_EQ(frames, 135833u);
  ASSERT_EQ(win.size(), 2 * frames * 4) << "twice the frames, in 16-bit stereo";
  Bytes out;
  {
    host::SdlAudio audio(0);
    ASSERT_TRUE(audio.WaitUntilSettled(5000));
    const std::uint64_t before = SDL_GetTicks64();
    Play(audio, "WIN", false);
    const std::uint64_t after = SDL_GetTicks64();
    ASSERT_TRUE(audio.DeviceOpen());
    // Quiet from when its last sample is due, its whole converted length on
    // (a tail cut off would go unheard in the file: the tune ends in silence).
    const std::uint64_t length = win.size() / 4 * 1000 / 44100;
    const std::uint64_t quiet = audio.CloseWhenQuiet(after);
    EXPECT_GE(quiet, before + length);
    EXPECT_LE(quiet, after + length + 1);
    IdleUntilClosed(audio);
    EXPECT_FALSE(audio.DeviceOpen());
    ASSERT_TRUE(audio.WaitUntilSettled(5000));
    out = file.Read();
  }
  const std::size_t w = Find(out, win);
  ASSERT_NE(w, std::string::npos) << "the tune was heard to its end";
  EXPECT_TRUE(Silent(out.begin() + static_cast<long>(w + win.size()), out.end()));
}

// A device closed when quiet and opened again may come at another rate (the
// sound server's was changed meanwhile); each sound then plays converted for
// that rate and is waited for its length there, so the next does not cut it.
TEST(SoundDeviceClose, ADeviceOpenedAgainAtAnotherRatePlaysEachSoundAtItsLength) {
  DiskFile file;
  struct Given {
    ~Given() { givenRate = 0; }
  } given;
  host::SdlAudio audio(0);
  ASSERT_TRUE(audio.WaitUntilSettled(5000));
  Play(audio, "START", true);
  IdleUntilClosed(audio);
  ASSERT_TRUE(audio.WaitUntilSettled(5000));
  for (const int rate : {48000, 22050}) {
    SCOPED_TRACE(rate);
    givenRate = rate;
    Play(audio, "START", true);
    ASSERT_EQ(audio.DeviceFormat().rate, rate);
    Play(audio, "CLUCK", true);
    IdleUntilClosed(audio);
    ASSERT_TRUE(audio.WaitUntilSettled(5000));
    const Bytes out = file.Read();
    std::size_t startFrames = 0, cluckFrames = 0;
    const Bytes start = AtRate("START", rate, startFrames), cluck = AtRate("CLUCK", rate, cluckFrames);
    const double ratio = rate / 44100.0;
    EXPECT_NEAR(static_cast<double>(start.size()) / 4, static_cast<double>(startFrames) * ratio, 1.0);
    EXPECT_NEAR(static_cast<double>(cluck.size()) / 4, static_cast<double>(cluckFrames) * ratio, 1.0);
    const std::size_t s = Find(out, start);
    ASSERT_NE(s, std::string::npos) << "the launch sound was heard whole";
    const std::size_t c = Find(out, cluck, s + start.size());
    ASSERT_NE(c, std::string::npos) << "and then the stop sound";
    EXPECT_TRUE(Silent(out.begin() + static_cast<long>(c + cluck.size()), out.end()));
  }
}

// A device stalls while the game is quiet, and its quiet close comes soon
// after (before the device has been quiet long enough to be found stuck) or
// long after: it is given up either way, and the next sound opens a fresh
// device and is heard there.
TEST(SoundDeviceClose, ADeviceThatStalledBeforeItsQuietCloseIsGivenUpAndTheNextSoundIsHeard) {
  for (const auto stalled : {std::chrono::milliseconds(0), std::chrono::milliseconds(400)}) {
    SCOPED_TRACE(stalled.count());
    StuckSink sink;
    Bytes out;
    {
      host::SdlAudio audio(0);
      ASSERT_TRUE(audio.WaitUntilSettled(5000));
      Play(audio, "CLUCK", false);
      std::this_thread::sleep_for(stalled);
      IdleUntilClosed(audio);
      const DiskFile file;  // where the fresh device writes
      Play(audio, "START", true);
      EXPECT_TRUE(audio.DeviceOpen()) << "a fresh device";
      IdleUntilClosed(audio);
      sink.Drain();  // lets the stuck one close
      ASSERT_TRUE(audio.WaitUntilSettled(5000));
      out = file.Read();
    }
    EXPECT_NE(Find(out, disk_audio::Samples("START")), std::string::npos);
  }
}

// Exits through the program entry's end: the audio closed, then the C
// library's exit, or _Exit when a device was left stuck.
[[noreturn]] void EndAsTheEntryDoes(std::unique_ptr<host::SdlAudio> audio) {
  audio.reset();
  if (host::SdlAudio::DeviceLeftStuck()) std::_Exit(0);
  std::exit(0);
}

// A device stuck at the game's end: still opening, just stopped taking
// samples, or found stuck already. The process ends within its bound all the
// same, and with status 0.
TEST(SoundDeviceClose, AnEndWithTheDeviceStuckExitsWithinItsBound) {
  struct Case {
    const char* name;
    bool opens;  // the sink lets the driver's opening through
    std::chrono::milliseconds stalled;
  };
  for (const Case& c : {Case{"opening", false, {}}, Case{"just stuck", true, {}},
                        Case{"found stuck", true, std::chrono::milliseconds(400)}}) {
    SCOPED_TRACE(c.name);
    StuckSink sink(c.opens);
    int ending[2];
    ASSERT_EQ(pipe(ending), 0);
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto audio = std::make_unique<host::SdlAudio>();
      // The opening has long begun when it has not ended in 200 ms.
      if (audio->WaitUntilSettled(c.opens ? 5000 : 200) != c.opens) std::_Exit(2);
      if (c.opens) Play(*audio, "START", false);
      std::this_thread::sleep_for(c.stalled);
      if (write(ending[1], "e", 1) != 1) std::_Exit(3);
      EndAsTheEntryDoes(std::move(audio));
    }
    close(ending[1]);
    char byte = 0;
    ASSERT_EQ(read(ending[0], &byte, 1), 1) << "the child came to its end";
    close(ending[0]);
    const Clock::time_point end = Clock::now();
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(child, &status, WNOHANG)) == 0 && Clock::now() < end + std::chrono::seconds(1))
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (ended == 0) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      ADD_FAILURE() << "still running a second after its end began";
      continue;
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
}

}  // namespace
