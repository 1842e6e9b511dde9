#include "platform/host/sdl/SdlAudio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>

#include "platform/host/Wav.h"

namespace host {

namespace {

constexpr auto kOpenWait = std::chrono::milliseconds(50);  // for a device opened again after quiet
constexpr auto kExitWait = std::chrono::milliseconds(300);
constexpr auto kCloseWait = std::chrono::milliseconds(20);  // a working device closes within a few buffers

std::atomic<bool> leftStuck{false};

// SDL's name for the samples' encoding; false for one that SDL cannot play.
bool SdlFormatOf(const Wav& wav, SDL_AudioFormat& format) {
  const bool pcm = wav.encoding == Wav::kPcm;
  if (wav.encoding == Wav::kFloat && wav.bits == 32)
    format = AUDIO_F32LSB;
  else if (pcm && wav.bits == 8)
    format = AUDIO_U8;
  else if (pcm && wav.bits == 16)
    format = AUDIO_S16LSB;
  else if (pcm && wav.bits == 32)
    format = AUDIO_S32LSB;
  else
    return false;
  return true;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// alsa-lib reports on stderr whatever it cannot find (eight lines on every
// start of a machine without a sound card), which the player can do nothing
// about. SDL loads the library when it needs it; setting the library's error
// handler first, in the copy that SDL will share, keeps it quiet.
void QuietAlsa() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Left loaded for the program's life, as SDL leaves it.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&IgnoreAlsaError);
  });
}

// Runs `work` on a thread of SDL's, whose own per-thread state SDL frees when
// it ends (not so on a thread it did not make). Null when there is none.
SDL_Thread* StartThread(const char* name, std::function<void()> work) {
  auto* job = new std::function<void()>(std::move(work));
  SDL_Thread* thread = SDL_CreateThread(
      [](void* data) {
        std::unique_ptr<std::function<void()>> owned(static_cast<std::function<void()>*>(data));
        (*owned)();
        return 0;
      },
      name, job);
  if (!thread) delete job;
  return thread;
}

}  // namespace

struct SdlAudio::Shared {
  std::mutex mutex;
  std::condition_variable changed;
  bool openWanted = false;
  bool opening = false;
  bool stop = false;
  bool done = false;                       // the worker has ended
  bool subsystem = false;                  // SDL's audio is up
  bool started = false;                    // the first opening has ended
  bool available = false;                  // and found a device
  Format format;                           // of the device opened last
  std::unique_ptr<SdlAudioDevice> opened;  // not yet taken by the caller
  Clock::time_point openedAt;
  std::vector<std::unique_ptr<SdlAudioDevice>> closing;  // handed over to be closed
  int closers = 0;                                       // devices being closed on threads of their own
  bool quitWhenClosed = false;                           // SDL's audio goes once they are: none opened since
};

SdlAudio::SdlAudio(std::uint64_t quietMs) : shared_(std::make_shared<Shared>()), quietMs_(quietMs) {
  shared_->openWanted = true;
  worker_ = StartThread("qz-audio", [shared = shared_, quietMs] { Serve(shared, quietMs); });
  if (!worker_) {
    std::fprintf(stderr, "qz: no thread for the sound device (%s); playing silently\n", SDL_GetError());
    shared_->openWanted = false;
    shared_->started = shared_->done = true;
  }
}

// The worker: opens a device when asked, closes what it is handed, and closes
// a device opened at the start that no sound has taken when it has been quiet.
void SdlAudio::Serve(const std::shared_ptr<Shared>& shared, std::uint64_t quietMs) {
  Shared& s = *shared;
  // No sooner than a caller waiting for the device can take it.
  const auto untaken = std::max<Clock::duration>(std::chrono::milliseconds(quietMs), 2 * kOpenWait);
  std::unique_lock lock(s.mutex);
  for (;;) {
    if (s.opened && (s.stop || Clock::now() >= s.openedAt + untaken)) s.closing.push_back(std::move(s.opened));
    if (!s.closing.empty()) {
      // A close can block for good, on a device that stopped taking samples
      // (perhaps only just, too soon to be found stuck), and would keep this
      // thread from every later opening: each runs on a thread of its own.
      // It is waited for as long as a working device takes, so that the next
      // opening comes after it (a sound card may take one user at a time).
      std::unique_ptr<SdlAudioDevice> device = std::move(s.closing.back());
      s.closing.pop_back();
      s.quitWhenClosed = true;
      const std::shared_ptr<const bool> closed = CloseApart(shared, std::move(device));
      s.changed.wait_for(lock, kCloseWait, [&closed] { return *closed; });
      continue;
    }
    if (s.stop) break;
    if (s.openWanted) {
      s.openWanted = false;
      s.quitWhenClosed = false;
      s.opening = true;
      const bool init = !s.subsystem;
      const bool first = !s.started;
      lock.unlock();
      std::string error;
      if (init) QuietAlsa();
      bool up = !init || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
      if (!up) error = SDL_GetError();
      std::unique_ptr<SdlAudioDevice> device = up ? SdlAudioDevice::Open(SdlAudio::kBufferFrames, error) : nullptr;
      // No device at the start means none for good; SDL's audio would keep a
      // thread of its own awake for nothing (ALSA's looks for new cards ten
      // times a second).
      if (up && !device && first) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        up = false;
      }
      lock.lock();
      s.subsystem = up;
      s.opening = false;
      if (device) s.format = device->DeviceFormat();
      if (!s.started) {
        s.started = true;
        s.available = device != nullptr;
        if (!device) std::fprintf(stderr, "qz: no sound device (%s); playing silently\n", error.c_str());
      }
      s.opened = std::move(device);
      s.openedAt = Clock::now();
      s.changed.notify_all();
      continue;
    }
    // With no device left SDL's audio goes too, whose own thread may wake
    // while it is up (ALSA's looks for new cards ten times a second); the
    // next sound brings it back.
    if (s.quitWhenClosed && s.closers == 0) {
      lock.unlock();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      lock.lock();
      s.subsystem = false;
      s.quitWhenClosed = false;
      s.changed.notify_all();
      continue;
    }
    if (s.opened)
      s.changed.wait_until(lock, s.openedAt + untaken);
    else
      s.changed.wait(lock);
  }
  // SDL's audio ends by closing every device, which a stuck one would not let
  // it do; the closes under way end at once unless one is.
  s.changed.wait_for(lock, kCloseWait, [&s] { return s.closers == 0; });
  if (s.subsystem && s.closers == 0) {
    lock.unlock();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    lock.lock();
  }
  s.done = true;
  s.changed.notify_all();
}

SdlAudio::~SdlAudio() {
  Adopt();
  if (device_) Release();
  std::unique_lock lock(shared_->mutex);
  shared_->stop = true;
  shared_->changed.notify_all();
  // A worker stuck in opening or closing a device is left to the exit.
  const bool done = shared_->changed.wait_for(lock, kExitWait, [this] { return shared_->done; });
  if (!done || shared_->closers > 0) leftStuck = true;
  lock.unlock();
  if (!worker_) return;
  if (done)
    SDL_WaitThread(worker_, nullptr);
  else
    SDL_DetachThread(worker_);
}

bool SdlAudio::DeviceLeftStuck() { return leftStuck; }

bool SdlAudio::Available() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->available;
}

SdlAudio::Format SdlAudio::DeviceFormat() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->format;
}

bool SdlAudio::DeviceOpen() const {
  std::lock_guard lock(shared_->mutex);
  return device_ || shared_->opened;
}

bool SdlAudio::WaitUntilSettled(std::uint64_t ms) const {
  std::unique_lock lock(shared_->mutex);
  return shared_->changed.wait_for(lock, std::chrono::milliseconds(ms), [this] {
    const Shared& s = *shared_;
    return !s.openWanted && !s.opening && s.closing.empty() && s.closers == 0 && !s.quitWhenClosed;
  });
}

// Takes a device that the worker has opened.
void SdlAudio::Adopt() {
  std::lock_guard lock(shared_->mutex);
  if (!device_ && shared_->opened) device_ = std::move(shared_->opened);
}

// Hands the device over to the worker to be closed.
void SdlAudio::Release() {
  std::lock_guard lock(shared_->mutex);
  shared_->closing.push_back(std::move(device_));
  shared_->changed.notify_all();
}

// Gives up a device found stuck; a fresh one is tried after a while.
void SdlAudio::Abandon(Clock::time_point now) {
  waitable_ = false;
  retryAt_ = now + kRetry;
  std::lock_guard lock(shared_->mutex);
  CloseApart(shared_, std::move(device_));
}

// Closes a device on a thread of its own, which may never come back if the
// device is stuck; called with the shared mutex held. What it returns turns
// true once the device is closed.
std::shared_ptr<const bool> SdlAudio::CloseApart(const std::shared_ptr<Shared>& shared,
                                                 std::unique_ptr<SdlAudioDevice> device) {
  ++shared->closers;
  auto closed = std::make_shared<bool>(false);
  SdlAudioDevice* raw = device.release();
  SDL_Thread* closer = StartThread("qz-audio-close", [shared, raw, closed] {
    delete raw;
    std::lock_guard lock(shared->mutex);
    --shared->closers;
    *closed = true;
    shared->changed.notify_all();
  });
  // Without a thread the device is left as it is, never waited on.
  if (closer) SDL_DetachThread(closer);
  return closed;
}

// Whether a device is there to play on, opening it again if it was closed
// when quiet (waiting for that a little) or given up a while ago.
bool SdlAudio::Ready(Clock::time_point now) {
  Adopt();
  if (device_ && device_->Stalled(now, kStall)) Abandon(now);
  if (device_) return true;
  std::unique_lock lock(shared_->mutex);
  if (!shared_->available || shared_->opening || now < retryAt_) return false;
  shared_->openWanted = true;
  shared_->changed.notify_all();
  const bool opened = shared_->changed.wait_until(lock, now + kOpenWait, [this] {
    return !shared_->openWanted && !shared_->opening;
  }) && shared_->opened;
  if (!opened) {
    retryAt_ = now + kRetry;
    return false;
  }
  device_ = std::move(shared_->opened);
  return true;
}

std::uint64_t SdlAudio::CloseWhenQuiet(std::uint64_t now) {
  if (!device_) return 0;
  if (now < quietSince_ + quietMs_) return quietSince_ + quietMs_;
  Release();
  return 0;
}

std::vector<std::uint8_t> SdlAudio::Convert(const std::uint8_t* wav, std::size_t size) const {
  Wav read;
  SDL_AudioFormat format = 0;
  if (!ReadWav(wav, size, read) || !SdlFormatOf(read, format)) return {};
  // Whole frames only, as the converter takes them.
  const std::size_t length = read.bytes - read.bytes % static_cast<std::size_t>(read.FrameBytes());
  if (length == 0 || length > INT_MAX) return {};
  // A one-shot converter rather than an audio stream: putting a whole sound
  // into a stream and flushing it loses the end of a resampled sound.
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(read.channels), static_cast<int>(read.rate), format_.format,
                        static_cast<Uint8>(format_.channels), format_.rate) < 0)
    return {};
  std::vector<std::uint8_t> samples(length * static_cast<std::size_t>(cvt.len_mult));
  std::memcpy(samples.data(), read.samples, length);
  cvt.buf = samples.data();
  cvt.len = static_cast<int>(length);
  if (!cvt.needed)
    cvt.len_cvt = cvt.len;
  else if (SDL_ConvertAudio(&cvt) != 0)
    return {};
  // The converter needs room for len_mult times the sound; the clip that
  // stays keeps only what it holds.
  samples.resize(static_cast<std::size_t>(cvt.len_cvt));
  samples.shrink_to_fit();
  return samples;
}

const SdlAudio::Clip& SdlAudio::Converted(const std::uint8_t* wav, std::size_t size) {
  const Format& f = device_->DeviceFormat();
  if (f.rate != format_.rate || f.format != format_.format || f.channels != format_.channels) {
    clips_.clear();  // converted for another format
    format_ = f;
  }
  auto found = clips_.find(wav);
  if (found != clips_.end() && found->second.size == size) return found->second;
  Clip& clip = clips_[wav];
  clip.size = size;
  clip.samples = std::make_shared<const std::vector<std::uint8_t>>(Convert(wav, size));
  return clip;
}

void SdlAudio::PlaySound(const std::uint8_t* wav, std::size_t size) {
  waitable_ = false;
  const Clock::time_point now = Clock::now();
  if (!Ready(now)) return;
  const Clip& clip = Converted(wav, size);
  // An unreadable image stops what plays.
  device_->Start(clip.samples->empty() ? nullptr : clip.samples, now + kMargin);
  const auto frames = clip.samples->size() / static_cast<std::size_t>(format_.FrameBytes());
  length_ = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(static_cast<double>(frames) / format_.rate));
  askedAt_ = now;
  waitable_ = !clip.samples->empty();
  quietSince_ =
      SDL_GetTicks64() + static_cast<std::uint64_t>(frames * 1000 / static_cast<std::size_t>(format_.rate)) + 1;
}

void SdlAudio::WaitSound() {
  if (!waitable_ || !device_) return;
  waitable_ = false;
  if (!device_->WaitPlayed(length_, askedAt_ + length_ + kMargin)) Abandon(Clock::now());
}

}  // namespace host
