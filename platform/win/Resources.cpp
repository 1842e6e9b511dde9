#include "platform/win/Resources.h"

#include <cstring>

#include "resources/embedded.h"

namespace {
// Any non-null value serves as the handle of the one module there is.
const char kModule = 0;
}  // namespace

HMODULE HInstance = &kModule;

HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) {
  if (module != HInstance || type != RT_RCDATA || !name) return nullptr;
  // A resource named by a small integer is not among ours.
  if (reinterpret_cast<std::uintptr_t>(name) < 0x10000) return nullptr;
  return resources::Find(name);
}

HGLOBAL LoadResource(HMODULE module, HRSRC resource) { return module == HInstance ? resource : nullptr; }

const void* LockResource(HGLOBAL resource) {
  return resource ? static_cast<const resources::EmbeddedResource*>(resource)->begin : nullptr;
}

std::uint32_t SizeofResource(HMODULE module, HRSRC resource) {
  if (module != HInstance || !resource) return 0;
  return static_cast<std::uint32_t>(static_cast<const resources::EmbeddedResource*>(resource)->size());
}
