#pragma once
// Resources of the program's own module: the data files compiled into it.

#include <cstdint>

using HMODULE = const void*;
using HRSRC = const void*;
using HGLOBAL = const void*;
using LPCSTR = const char*;

// Resource types are passed as small integers in the name slot, as on the original.
inline LPCSTR MakeIntResource(std::uintptr_t id) { return reinterpret_cast<LPCSTR>(id); }
inline const LPCSTR RT_RCDATA = MakeIntResource(10);

extern HMODULE HInstance;  // the program's own module

// Every embedded file is found as RT_RCDATA by its name; nullptr when absent.
HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
const void* LockResource(HGLOBAL resource);
std::uint32_t SizeofResource(HMODULE module, HRSRC resource);
