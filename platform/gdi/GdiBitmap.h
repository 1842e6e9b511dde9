#pragma once
// A bitmap object of the drawing layer: colour (0x00RRGGBB per pixel) or
// monochrome (each pixel 0x000000 or 0xFFFFFF). Bitmaps share their pixel
// storage: ShareFrom is a reference copy, and the first write through
// MutablePixels makes a private copy, so handing one picture to a hundred
// controls copies nothing. A colour bitmap may also hold 8-bit palette
// indices (a picture as it was stored); it is expanded to 32 bits only when
// something writes on it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/GdiObject.h"

namespace gdi {

// 8-bit pixels: `top` is the first index of the top row, the next row is
// `stride` bytes on (negative for rows stored bottom first).
struct IndexedPixels {
  const std::uint8_t* top = nullptr;
  std::ptrdiff_t stride = 0;
  const std::uint32_t* palette = nullptr;  // 256 entries, 0x00RRGGBB
};

class GdiBitmap : public GdiObject {
 public:
  GdiBitmap(int width, int height, bool monochrome);
  // A colour bitmap over pixels that someone else owns and keeps alive while
  // the bitmap draws in them; they are never shared, only copied.
  GdiBitmap(std::uint32_t* borrowed, int width, int height);
  ~GdiBitmap() override;  // a bitmap still selected leaves its context first

  int Width() const;
  int Height() const;
  bool Monochrome() const;
  bool Indexed() const;  // holds palette indices, not yet 32-bit pixels

  // Row-major, Width() per row. An indexed bitmap becomes 32-bit for good
  // first, for every bitmap that shares it; readers that only look use
  // Pixel and ReadRow, which leave the storage as it is.
  const std::uint32_t* Pixels() const;
  std::uint32_t* MutablePixels();  // unshares first
  std::uint32_t Pixel(int x, int y) const;
  void ReadRow(int x, int y, int count, std::uint32_t* out) const;

  // Takes the other bitmap's size, format and pixels by reference.
  void ShareFrom(const GdiBitmap& other);
  bool SharesPixelsWith(const GdiBitmap& other) const;
  // A new blank (black) storage of that size and format.
  void Reset(int width, int height, bool monochrome);
  // A new colour storage of those indices and palette. In place, the indices
  // are not copied and must outlive every bitmap that shares them (as the
  // pictures stored in the executable do); otherwise they are copied.
  void ResetIndexed(int width, int height, const IndexedPixels& pixels, bool inPlace);

 private:
  struct Storage;
  std::shared_ptr<Storage> storage_;
};

}  // namespace gdi
