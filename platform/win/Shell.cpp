#include "platform/win/Shell.h"

#include <string_view>

#include "platform/host/host.h"

namespace {

// The desktop opener gets web and mail addresses only, so no text handed to
// it can name a program or a local file to open.
bool IsWebOrMailAddress(std::string_view file) {
  return file.starts_with("https://") || file.starts_with("http://") || file.starts_with("mailto:");
}

// The original reports success as a value above 32.
HINSTANCE Result(std::uintptr_t code) { return reinterpret_cast<HINSTANCE>(code); }

}  // namespace

HINSTANCE ShellExecuteA(HWND /*owner*/, LPCSTR operation, LPCSTR file, LPCSTR /*parameters*/, LPCSTR /*directory*/,
                        int /*showCommand*/) {
  if (operation || !file || !IsWebOrMailAddress(file)) return Result(2);  // file not found
  host::TheHost().OpenUrl(file);
  return Result(42);
}
