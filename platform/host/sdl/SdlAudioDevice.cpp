/*
 * Hands one sound at a time from the caller to SDL's audio thread. Start leaves it in `next_`;
 * Fill, reached through Feed whenever the device wants a buffer, moves it to `playing_`, notes the
 * time and pads with silence. WaitPlayed and Stalled judge by what Fill noted, all under `mutex_`.
 */
#include "platform/host/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace host {

// 16-bit stereo gives 16 / 8 * 2 = 4 bytes.
int SdlAudioDevice::Format::FrameBytes() const { return SDL_AUDIO_BITSIZE(format) / 8 * channels; }

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(int frames, std::string& error) {
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = static_cast<Uint16>(frames);
  want.callback = &SdlAudioDevice::Feed;
  want.userdata = device.get();
  // Set before the device opens, so that Stalled counts from here and not from the clock's epoch
  // until the first Fill.
  device->fedAt_ = Clock::now();
  device->id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_ANY_CHANGE);
  if (device->id_ == 0) {
    error = SDL_GetError();
    return nullptr;
  }
  device->format_ = {have.freq, have.format, have.channels, have.samples};
  // Fill reads this without setting it, so it must be in place before the device is unpaused.
  device->silence_ = have.silence;
  // The device was opened paused; from here on it takes silence between sounds.
  SDL_PauseAudioDevice(device->id_, 0);
  return device;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (id_) SDL_CloseAudioDevice(id_);
}

void SdlAudioDevice::Feed(void* self, std::uint8_t* stream, int length) {
  static_cast<SdlAudioDevice*>(self)->Fill(stream, static_cast<std::size_t>(std::max(length, 0)));
}

void SdlAudioDevice::Fill(std::uint8_t* stream, std::size_t length) {
  const Clock::time_point now = Clock::now();
  std::lock_guard lock(mutex_);
  fedAt_ = now;
  if (next_) {
    if (now <= latest_) {
      playing_ = std::move(next_);
      position_ = 0;
      started_ = true;
      startedAt_ = now;
    } else {
      dropped_ = true;
    }
    next_.reset();
    // A dropped sound wakes the waiter too, which then returns false without sitting out its
    // deadline.
    begun_.notify_all();
  }
  std::size_t copied = 0;
  if (playing_) {
    // With 100 bytes left and a 512-byte buffer, 100 are copied and 412 become silence.
    copied = std::min(length, playing_->size() - position_);
    std::memcpy(stream, playing_->data() + position_, copied);
    position_ += copied;
    if (position_ == playing_->size()) playing_.reset();
  }
  std::memset(stream + copied, silence_, length - copied);
}

void SdlAudioDevice::Start(Samples samples, Clock::time_point latest) {
  std::lock_guard lock(mutex_);
  next_ = std::move(samples);
  latest_ = latest;
  playing_.reset();
  started_ = false;
  dropped_ = false;
}

bool SdlAudioDevice::WaitPlayed(Clock::duration length, Clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (dropped_) return false;
    const Clock::time_point now = Clock::now();
    if (started_ && now >= startedAt_ + length) return true;
    if (now >= deadline) return false;
    // Waking proves nothing, so the loop checks again; until the sound begins, its end is unknown
    // and only the deadline bounds the sleep.
    begun_.wait_until(lock, started_ ? std::min(startedAt_ + length, deadline) : deadline);
  }
}

bool SdlAudioDevice::Stalled(Clock::time_point now, Clock::duration limit) {
  std::lock_guard lock(mutex_);
  return now - fedAt_ > limit;
}

}  // namespace host
