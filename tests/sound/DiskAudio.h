#pragma once
// What the sound tests read back from SDL's disk audio driver, which writes
// what reaches the device into the file SDL_DISKAUDIOFILE names, and a FIFO
// in that place for a device that stops taking samples.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/Wav.h"
#include "resources/embedded.h"

namespace disk_audio {

using Bytes = std::vector<std::uint8_t>;

// The samples of an embedded WAV; the short sounds are recorded in the
// device's 44.1 kHz stereo, so they reach it unconverted.
inline Bytes Samples(const char* name) {
  const resources::EmbeddedResource* r = resources::Find(name);
  EXPECT_NE(r, nullptr) << name;
  host::Wav wav;
  if (!r || !host::ReadWav(r->begin, r->size(), wav)) return {};
  return Bytes(wav.samples, wav.samples + wav.bytes);
}

inline Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline std::size_t Find(const Bytes& hay, const Bytes& needle, std::size_t from = 0) {
  auto at = std::search(hay.begin() + static_cast<long>(from), hay.end(), needle.begin(), needle.end());
  return at == hay.end() ? std::string::npos : static_cast<std::size_t>(at - hay.begin());
}

inline bool Silent(Bytes::const_iterator begin, Bytes::const_iterator end) {
  return std::all_of(begin, end, [](std::uint8_t b) { return b == 0; });
}

// A FIFO as the disk driver's file. Held open here for reading and writing,
// so that the driver can open it, and filled: the driver's next write blocks,
// as the write to a sound server that hangs does. Drain() reads it from then
// on, which lets a stuck device go on; everything read is kept.
class StuckSink {
 public:
  explicit StuckSink(bool opened = true)
      : path_(std::filesystem::temp_directory_path() / ("qz-stuck-audio-" + std::to_string(getpid()))) {
    std::filesystem::remove(path_);
    EXPECT_EQ(mkfifo(path_.c_str(), 0600), 0);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
    if (opened) Open(O_RDWR);
  }
  ~StuckSink() {
    if (drain_.joinable()) {
      stop_ = true;
      drain_.join();
    }
    if (fd_ >= 0) close(fd_);
    std::filesystem::remove(path_);
  }
  StuckSink(const StuckSink&) = delete;
  StuckSink& operator=(const StuckSink&) = delete;

  // Opens the FIFO, which a driver waiting in its own opening needs.
  void Open(int mode) {
    fd_ = open(path_.c_str(), mode | O_NONBLOCK);
    ASSERT_GE(fd_, 0);
    if (mode != O_RDWR) return;
    const std::vector<std::uint8_t> silence(4096, 0);
    while (write(fd_, silence.data(), silence.size()) > 0) {
    }
  }
  void Drain() {
    drain_ = std::thread([this] {
      while (!stop_)
        if (!ReadSome()) usleep(1000);
    });
  }
  // What Drain read; call once the device is closed.
  const Bytes& Read() {
    stop_ = true;
    if (drain_.joinable()) drain_.join();
    while (ReadSome()) {
    }
    return read_;
  }

 private:
  bool ReadSome() {
    std::uint8_t buffer[4096];
    const ssize_t n = read(fd_, buffer, sizeof buffer);
    if (n > 0) read_.insert(read_.end(), buffer, buffer + n);
    return n > 0;
  }

  std::filesystem::path path_;
  int fd_ = -1;
  std::thread drain_;
  std::atomic<bool> stop_{false};
  Bytes read_;
};

}  // namespace disk_audio
