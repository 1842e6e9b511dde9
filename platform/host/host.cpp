/*
 * Holds the pointer to the one host in use, and the pixel arithmetic for hosts that show each
 * program pixel as a square block. SetHost must come before TheHost, which aborts otherwise.
 * PutBlocks writes blocks through ScaleRow, and ChangedBlocks compares a later picture with them
 * in the same layout.
 */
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

// Only the pointer is kept, so the caller still owns the host; null makes the next TheHost abort.
void SetHost(Host* host) { current = host; }

bool IsMouseEvent(EventType type) {
  return type == EventType::MouseDown || type == EventType::MouseUp || type == EventType::MouseMove;
}

Rect ClipToWindow(Rect area, int width, int height) {
  const int x0 = std::max(area.x, 0), y0 = std::max(area.y, 0);
  const int x1 = std::min(area.x + area.w, width), y1 = std::min(area.y + area.h, height);
  return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// Plain division rounds toward zero: -1 / 2 gives 0, while this gives -((1 + 1) / 2) = -1.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

void ScaleRow(const std::uint32_t* from, int count, int scale, std::uint32_t* to) {
  if (scale == 1) {
    std::copy_n(from, count, to);
    return;
  }
  for (int x = 0; x < count; ++x, to += scale) std::fill_n(to, scale, from[x]);
}

void PutBlocks(const PixelView& pixels, Rect area, int scale, std::uint32_t* to, int toStride) {
  for (int y = area.y; y < area.y + area.h; ++y) {
    std::uint32_t* row = to + static_cast<std::ptrdiff_t>(y) * scale * toStride + area.x * scale;
    ScaleRow(pixels.pixels + static_cast<std::ptrdiff_t>(y) * pixels.stride + area.x, area.w, scale, row);
    // The other rows of the blocks repeat the first.
    for (int k = 1; k < scale; ++k) std::copy_n(row, area.w * scale, row + static_cast<std::ptrdiff_t>(k) * toStride);
  }
}

Rect ChangedBlocks(const PixelView& pixels, Rect area, int scale, const std::uint32_t* shown, int shownStride) {
  const int x0 = area.x, y0 = area.y, x1 = area.x + area.w, y1 = area.y + area.h;
  // Starts inside out, so that with no difference right stays <= left.
  int left = x1, right = x0, top = y1, bottom = y0;
  for (int y = y0; y < y1; ++y) {
    const std::uint32_t* now = pixels.pixels + static_cast<std::ptrdiff_t>(y) * pixels.stride;
    const std::uint32_t* row = shown + static_cast<std::ptrdiff_t>(y) * scale * shownStride;
    int a = x0;
    while (a < x1 && now[a] == row[a * scale]) ++a;
    if (a == x1) continue;
    // Needs no bound: the pixel at `a` differs, so the scan from the right stops there at the
    // latest.
    int b = x1 - 1;
    while (now[b] == row[b * scale]) --b;
    left = std::min(left, a);
    right = std::max(right, b + 1);
    top = std::min(top, y);
    bottom = y + 1;
  }
  if (right <= left) return {x0, y0, 0, 0};
  return {left, top, right - left, bottom - top};
}

}  // namespace host
