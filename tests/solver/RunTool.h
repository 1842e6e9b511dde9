#pragma once

#include <cstdio>
#include <string>

// Runs a shell command and returns what it wrote to stdout, with how it ended
// in `status` as pclose gives it (-1 when it could not be started).
inline std::string RunTool(const std::string& command, int& status) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    status = -1;
    return output;
  }
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  status = pclose(pipe);
  return output;
}
