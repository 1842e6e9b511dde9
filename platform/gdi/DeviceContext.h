#pragma once
// A device context: the drawing state that goes with one target bitmap. The
// functions of Gdi.h are the usual way in; the toolkit may also read the state
// here directly. A surface's context is made as any memory context is:
// CreateCompatibleDC(nullptr), then SelectObject of the surface's colour
// bitmap; DeleteDC frees what CreateCompatibleDC made.

#include <optional>

#include "platform/gdi/Gdi.h"

namespace gdi {

class DeviceContext {
 public:
  // A fresh memory context: the 1 x 1 monochrome stock bitmap and the default
  // font selected, black text, white background, opaque, MM_TEXT, origin (0, 0), no clip.
  DeviceContext();
  ~DeviceContext();  // lets go of the selected bitmap; deletes nothing
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  GdiBitmap* Bitmap() const { return bitmap_; }
  // Selects `bitmap` (nullptr: the stock bitmap) and returns the one it replaces;
  // nullptr, changing nothing, when `bitmap` is selected into another context.
  GdiBitmap* SelectBitmap(GdiBitmap* bitmap);
  GdiFont* Font() const { return font_; }
  GdiFont* SelectFont(GdiFont* font);  // nullptr: the default font

  COLORREF BkColor() const { return bkColor_; }
  void SetBkColor(COLORREF color) { bkColor_ = color; }
  COLORREF TextColor() const { return textColor_; }
  void SetTextColor(COLORREF color) { textColor_ = color; }
  int BkMode() const { return bkMode_; }
  void SetBkMode(int mode) { bkMode_ = mode; }
  int MapMode() const { return mapMode_; }
  void SetMapMode(int mode) { mapMode_ = mode; }

  POINT ViewportOrg() const { return origin_; }
  void SetViewportOrg(POINT origin) { origin_ = origin; }
  POINT ToDevice(int x, int y) const { return {x + origin_.x, y + origin_.y}; }

  // The clip as set (device coordinates), if any.
  const std::optional<RECT>& Clip() const { return clip_; }
  void SetClip(const RECT* clip);
  // Where drawing may land: the clip within the bitmap, device coordinates.
  RECT ClipBox() const;

  // The 1 x 1 monochrome bitmap every fresh memory context holds.
  static GdiBitmap* StockBitmap();

 private:
  GdiBitmap* bitmap_;
  GdiFont* font_;
  COLORREF bkColor_ = 0xFFFFFF;
  COLORREF textColor_ = 0x000000;
  int bkMode_ = OPAQUE;
  int mapMode_ = MM_TEXT;
  POINT origin_;
  std::optional<RECT> clip_;
};

}  // namespace gdi
