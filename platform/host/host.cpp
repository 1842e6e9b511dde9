#include "platform/host/host.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace host {

namespace {
Host* current = nullptr;
}

Host& TheHost() {
  if (!current) {
    std::fputs("qz: no host set before the first window-system call\n", stderr);
    std::abort();
  }
  return *current;
}

void SetHost(Host* host) { current = host; }

bool IsMouseEvent(EventType type) {
  return type == EventType::MouseDown || type == EventType::MouseUp || type == EventType::MouseMove;
}

Rect ClipToWindow(Rect area, int width, int height) {
  const int x0 = std::max(area.x, 0), y0 = std::max(area.y, 0);
  const int x1 = std::min(area.x + area.w, width), y1 = std::min(area.y + area.h, height);
  return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

}  // namespace host
