#pragma once
// A bitmap object of the drawing layer: colour (0x00RRGGBB per pixel) or
// monochrome (each pixel 0x000000 or 0xFFFFFF). Bitmaps share their pixel
// storage: ShareFrom is a reference copy, and the first write through
// MutablePixels makes a private copy, so handing one picture to a hundred
// controls copies nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/GdiObject.h"

namespace gdi {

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

  const std::uint32_t* Pixels() const;  // row-major, Width() per row
  std::uint32_t* MutablePixels();       // unshares first

  // Takes the other bitmap's size, format and pixels by reference.
  void ShareFrom(const GdiBitmap& other);
  bool SharesPixelsWith(const GdiBitmap& other) const;
  // A new blank (black) storage of that size and format.
  void Reset(int width, int height, bool monochrome);

 private:
  struct Storage;
  std::shared_ptr<Storage> storage_;
};

}  // namespace gdi
