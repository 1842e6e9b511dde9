// The program entry on the real desktop: the SDL host, then the program.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "main/program.h"
#include "platform/host/sdl/SdlHost.h"

int main() {
  std::string error;
  std::unique_ptr<host::SdlHost> desktop = host::SdlHost::Open(error);
  if (!desktop) {
    std::fprintf(stderr, "qz: %s\n", error.c_str());
    return 1;
  }
  host::SetHost(desktop.get());
  int status = RunProgram();
  host::SetHost(nullptr);
  if (desktop->Failed()) status = 1;
  desktop.reset();
  if (host::SdlAudio::DeviceLeftStuck()) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
  }
  return status;
}
