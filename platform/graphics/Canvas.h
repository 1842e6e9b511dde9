#pragma once
// TCanvas: drawing on a device context with a brush and a font. Reading
// Handle() realises them into the context the way the original does: the
// font is selected and its colour becomes the text colour; a solid brush makes
// the background opaque in the brush colour, a clear one transparent. A canvas
// either owns a memory context (a bitmap's canvas) or is bound to one that
// the toolkit lends it while a control paints.

#include <string_view>

#include "platform/gdi/Gdi.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Font.h"

using TRect = gdi::RECT;
using TPoint = gdi::POINT;

inline TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }

class TCanvas {
 public:
  TCanvas();  // unbound: no context until SetHandle
  virtual ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  gdi::HDC Handle();             // realises font and brush, then returns the context
  void SetHandle(gdi::HDC hdc);  // binds to a context the canvas does not own
  bool HandleAllocated() const;

  TBrush& Brush();
  TFont& Font();

  // Block copy of `source` of `canvas` into `dest` of this canvas (same size: 1:1).
  void CopyRect(const TRect& dest, TCanvas& canvas, const TRect& source);
  void FillRect(const TRect& rect);                // in the brush colour; nothing for a clear brush
  void Draw(int x, int y, class TBitmap& bitmap);  // the whole bitmap, 1:1

  int TextHeight(std::string_view text);
  int TextWidth(std::string_view text);
  void TextOut(int x, int y, std::string_view text);

  TColor Pixel(int x, int y);  // 0x00BBGGRR
  void SetPixel(int x, int y, TColor color);

 protected:
  // Run first by Handle(): a canvas that makes its own context, or lends its
  // bitmap out between uses, gets the context ready here.
  virtual void HandleNeeded() {}

  gdi::HDC dc_ = nullptr;
  bool ownsDc_ = false;

 private:
  TBrush brush_;
  TFont font_;
};
