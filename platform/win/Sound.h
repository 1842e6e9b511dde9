#pragma once

#include "platform/win/Resources.h"

constexpr unsigned SND_ASYNC = 0x0001;
constexpr unsigned SND_MEMORY = 0x0004;

// With SND_MEMORY, `sound` is the address of a RIFF WAVE image in memory.
// Without SND_ASYNC the call returns when the sound has been heard to its end;
// with it at once. A new sound replaces the one playing.
int PlaySoundA(const void* sound, HMODULE module, unsigned flags);
