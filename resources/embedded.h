#pragma once
// The data files compiled into the executable: pictures, sounds and the font.

#include <cstddef>
#include <span>
#include <string_view>

namespace resources {

struct EmbeddedResource {
  const char* name;  // the file name without its extension, e.g. "START"
  const unsigned char* begin;
  const unsigned char* end;

  std::size_t size() const { return static_cast<std::size_t>(end - begin); }
};

std::span<const EmbeddedResource> All();

// The resource of that name, or nullptr. Names compare exactly.
const EmbeddedResource* Find(std::string_view name);

}  // namespace resources
