#include "platform/host/sdl/SdlAudio.h"

#include <SDL.h>

#include <climits>
#include <cstring>

namespace host {

SdlAudio::SdlAudio(std::uint64_t quietMs) : quietMs_(quietMs) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  subsystem_ = true;
  available_ = OpenDevice();
  quietSince_ = SDL_GetTicks64();
}

bool SdlAudio::OpenDevice() {
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 512;
  // No callback: sounds are queued whole, which suits short effects from memory.
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_ANY_CHANGE);
  if (device == 0) return false;
  device_ = device;
  Format format{have.freq, have.format, have.channels, have.samples};
  if (format.rate != format_.rate || format.format != format_.format || format.channels != format_.channels)
    clips_.clear();  // converted for another format
  format_ = format;
  return true;
}

void SdlAudio::CloseDevice() {
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  queued_ = false;
}

SdlAudio::~SdlAudio() {
  if (device_) CloseDevice();
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::uint64_t SdlAudio::CloseWhenQuiet(std::uint64_t now) {
  if (!device_) return 0;
  if (SDL_GetQueuedAudioSize(device_) > 0) quietSince_ = now;
  if (now - quietSince_ < quietMs_) return quietSince_ + quietMs_;
  CloseDevice();
  return 0;
}

std::vector<std::uint8_t> SdlAudio::Convert(const std::uint8_t* wav, std::size_t size) const {
  if (!wav || size > INT_MAX) return {};
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav, static_cast<int>(size)), 1, &spec, &buffer, &length)) return {};
  // A one-shot converter rather than an audio stream: putting a whole sound
  // into a stream and flushing it loses the end of a resampled sound.
  SDL_AudioCVT cvt;
  std::vector<std::uint8_t> samples;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, format_.format,
                        static_cast<Uint8>(format_.channels), format_.rate) >= 0) {
    samples.resize(static_cast<std::size_t>(length) * cvt.len_mult);
    std::memcpy(samples.data(), buffer, length);
    cvt.buf = samples.data();
    cvt.len = static_cast<int>(length);
    if (!cvt.needed)
      samples.resize(length);
    else if (SDL_ConvertAudio(&cvt) == 0)
      samples.resize(static_cast<std::size_t>(cvt.len_cvt));
    else
      samples.clear();
  }
  SDL_FreeWAV(buffer);
  return samples;
}

const SdlAudio::Clip& SdlAudio::Converted(const std::uint8_t* wav, std::size_t size) {
  auto found = clips_.find(wav);
  if (found != clips_.end() && found->second.size == size) return found->second;
  Clip& clip = clips_[wav];
  clip.size = size;
  clip.samples = Convert(wav, size);
  return clip;
}

void SdlAudio::Play(const std::uint8_t* wav, std::size_t size) {
  if (!available_ || (!device_ && !OpenDevice())) return;
  quietSince_ = SDL_GetTicks64();
  SDL_ClearQueuedAudio(device_);
  const Clip& clip = Converted(wav, size);
  if (clip.samples.empty()) return;
  SDL_QueueAudio(device_, clip.samples.data(), static_cast<Uint32>(clip.samples.size()));
  SDL_PauseAudioDevice(device_, 0);
  queued_ = true;
}

void SdlAudio::Wait() {
  if (!device_ || !queued_) return;
  while (SDL_GetQueuedAudioSize(device_) > 0) SDL_Delay(1);
  // The last samples have left the queue but still fill one device buffer.
  SDL_Delay(static_cast<Uint32>((format_.bufferFrames * 1000 + format_.rate - 1) / format_.rate + 1));
  queued_ = false;
  quietSince_ = SDL_GetTicks64();
}

}  // namespace host
