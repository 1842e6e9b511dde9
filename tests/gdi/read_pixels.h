#pragma once
// Reading pixels in a test: a bitmap's without changing how it is held (an
// 8-bit picture read through Pixels() would turn 32-bit for good, and every
// drawing after it would take the other path), and a stored picture's as SDL
// reads it.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi/GdiBitmap.h"

namespace testing_pixels {

// Row by row from the top, 0x00RRGGBB.
inline std::vector<std::uint32_t> PixelsOf(const gdi::GdiBitmap& bitmap) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(bitmap.Width()) * bitmap.Height());
  for (int y = 0; y < bitmap.Height(); ++y)
    bitmap.ReadRow(0, y, bitmap.Width(), pixels.data() + static_cast<std::ptrdiff_t>(y) * bitmap.Width());
  return pixels;
}

// What SDL makes of a BMP, converted to 32-bit colour: how every picture was
// read before 8-bit ones stayed 8-bit.
inline std::vector<std::uint32_t> DecodedBySdl(const void* data, std::size_t size, int* width, int* height) {
  SDL_Surface* loaded = SDL_LoadBMP_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1);
  SDL_Surface* rgb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0) : nullptr;
  std::vector<std::uint32_t> pixels;
  if (rgb) {
    *width = rgb->w;
    *height = rgb->h;
    for (int y = 0; y < rgb->h; ++y)
      for (int x = 0; x < rgb->w; ++x)
        pixels.push_back(
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch)[x] &
            0xFFFFFF);
  }
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(loaded);
  return pixels;
}

}  // namespace testing_pixels
