#pragma once

#include "platform/win/Resources.h"

using HWND = const void*;
using HINSTANCE = const void*;
constexpr int SW_SHOWNORMAL = 1;

// Hands `file` (a web or mailto: address) to the desktop's default handler;
// nothing passes through a shell.
HINSTANCE ShellExecuteA(HWND owner, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                        int showCommand);
