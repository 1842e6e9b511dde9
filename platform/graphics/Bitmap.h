#pragma once
// TBitmap: a colour or monochrome picture with a canvas. Assign shares the
// pixels; the first write to either side copies them.

#include <functional>
#include <memory>
#include <string_view>

#include "platform/gdi/Color.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/graphics/Canvas.h"

enum TTransparentMode { tmAuto, tmFixed };

class TBitmap {
 public:
  TBitmap();  // empty: 0 x 0 colour
  ~TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const;
  int Height() const;
  void SetWidth(int width);  // keeps the pixels that still fit
  void SetHeight(int height);
  bool Empty() const;  // no pixels
  bool Monochrome() const;
  void SetMonochrome(bool monochrome);

  // The image, transparent colour and transparent mode of `source`; nullptr empties.
  void Assign(const TBitmap* source);
  bool SharesPixelsWith(const TBitmap& other) const;

  // Fixed if set, else the bottom-left pixel (white for a monochrome bitmap),
  // with the palette-relative flag.
  TColor TransparentColor() const;
  void SetTransparentColor(TColor color);  // also makes the mode tmFixed
  TTransparentMode TransparentMode() const;
  void SetTransparentMode(TTransparentMode mode);

  // Reads a BMP of 1, 4, 8 or 24 bits per pixel from the embedded resources.
  // Returns false, leaving the bitmap as it was, when there is no such picture.
  // An 8-bit picture stays 8-bit until written on: from the resources its
  // indices are read where they are stored, from memory they are copied.
  bool LoadFromResourceName(std::string_view name);
  bool LoadFromMemory(const void* data, std::size_t size);
  // The size of an embedded picture from its header alone, without reading
  // its pixels; false when there is no such picture or its header is unreadable.
  static bool ResourceSize(std::string_view name, int* width, int* height);

  TCanvas& Canvas();  // draws into this bitmap
  gdi::HBITMAP Handle() const;

  std::function<void()> OnChange;  // after Assign, a size change or a load

 private:
  void Changed();
  bool Load(const void* data, std::size_t size, bool inPlace);
  // New storage of that size and format, keeping the pixels that fit.
  void Reformat(int width, int height, bool monochrome);

  std::unique_ptr<gdi::GdiBitmap> bitmap_;
  std::unique_ptr<TCanvas> canvas_;
  TColor transparentColor_ = 0;
  TTransparentMode transparentMode_ = tmAuto;
};
