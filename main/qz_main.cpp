// The program entry on the real desktop: the SDL host and audio, then the program.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "main/program.h"
#include "platform/host/sdl/SdlAudio.h"
#include "platform/host/sdl/SdlHost.h"

int main() {
  std::string error;
  std::unique_ptr<host::SdlHost> desktop = host::SdlHost::Open(error);
  if (!desktop) {
    std::fprintf(stderr, "qz: %s\n", error.c_str());
    return 1;
  }
  // Its device opens on a thread of its own while the window comes up.
  auto audio = std::make_unique<host::SdlAudio>();
  desktop->SetWaitWork([&audio](std::uint64_t now) { return audio->CloseWhenQuiet(now); });
  host::SetHost(desktop.get());
  host::SetAudio(audio.get());
  int status = RunProgram();
  host::SetAudio(nullptr);
  host::SetHost(nullptr);
  if (desktop->Failed()) status = 1;
  desktop->SetWaitWork(nullptr);
  audio.reset();
  desktop.reset();
  if (host::SdlAudio::DeviceLeftStuck()) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
  }
  return status;
}
