/*
 * Finds an embedded file by a linear scan; the first match wins.
 */
#include "resources/embedded.h"

namespace resources {

const EmbeddedResource* Find(std::string_view name) {
  for (const EmbeddedResource& r : All())
    if (name == r.name) return &r;
  return nullptr;
}

}  // namespace resources
