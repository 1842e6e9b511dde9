#pragma once
// A memory context with its own bitmap selected, for tests that draw and read pixels.

#include <cstdint>
#include <string>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiBitmap.h"

struct Surface {
  Surface(int width, int height, bool monochrome, std::uint32_t fill = 0)
      : dc(gdi::CreateCompatibleDC(nullptr)),
        bitmap(gdi::CreateBitmap(width, height, 1, monochrome ? 1 : 32, nullptr)) {
    gdi::SelectObject(dc, bitmap);
    Fill(fill);
  }
  ~Surface() {
    gdi::DeleteDC(dc);
    gdi::DeleteObject(bitmap);
  }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  void Fill(std::uint32_t pixel) {
    std::uint32_t* p = bitmap->MutablePixels();
    for (int i = 0; i < bitmap->Width() * bitmap->Height(); ++i) p[i] = pixel;
  }
  std::uint32_t At(int x, int y) const { return bitmap->Pixels()[y * bitmap->Width() + x]; }
  void Set(int x, int y, std::uint32_t pixel) { bitmap->MutablePixels()[y * bitmap->Width() + x] = pixel; }
  // One character per pixel, rows separated by '\n': `ink` where the pixel is
  // `pixel`, '.' elsewhere.
  std::string Picture(std::uint32_t pixel, char ink = '#') const {
    std::string out;
    for (int y = 0; y < bitmap->Height(); ++y) {
      for (int x = 0; x < bitmap->Width(); ++x) out += At(x, y) == pixel ? ink : '.';
      out += '\n';
    }
    return out;
  }

  gdi::HDC dc;
  gdi::HBITMAP bitmap;
};
