/*
 * Draws through a GDI device context that the canvas owns or borrows, with its own brush and font
 * kept beside it. The drawing calls fetch the context through Handle(), which first lets
 * HandleNeeded() prepare it and then applies the current font and brush. Text measuring goes to
 * the font alone and needs no context.
 */
#include "platform/graphics/Canvas.h"

#include <algorithm>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"

TCanvas::TCanvas() = default;

TCanvas::~TCanvas() {
  if (ownsDc_ && dc_ != nullptr) gdi::DeleteDC(dc_);
}

gdi::HDC TCanvas::Handle() {
  // HandleNeeded() may set dc_, so the null test has to follow it.
  HandleNeeded();
  if (dc_ == nullptr) return nullptr;
  // Applied again on every call, so a font or brush changed since the last drawing takes effect
  // without a change event.
  gdi::SelectObject(dc_, font_.Handle());
  gdi::SetTextColor(dc_, ColorToRGB(font_.Color()));
  if (brush_.Style() == bsClear) {
    gdi::SetBkMode(dc_, gdi::TRANSPARENT);
  } else {
    gdi::SetBkMode(dc_, gdi::OPAQUE);
    gdi::SetBkColor(dc_, ColorToRGB(brush_.Color()));
  }
  return dc_;
}

void TCanvas::SetHandle(gdi::HDC hdc) {
  // An owned context is deleted before it is replaced; passing that same context in keeps it
  // alive.
  if (ownsDc_ && dc_ != nullptr && dc_ != hdc) gdi::DeleteDC(dc_);
  dc_ = hdc;
  ownsDc_ = false;
}

bool TCanvas::HandleAllocated() const { return dc_ != nullptr; }

TBrush& TCanvas::Brush() { return brush_; }

TFont& TCanvas::Font() { return font_; }

void TCanvas::CopyRect(const TRect& dest, TCanvas& canvas, const TRect& source) {
  // The smaller extent wins and nothing is stretched: a 10x10 dest with an 8x20 source copies
  // 8x10.
  const int width = std::min(dest.right - dest.left, source.right - source.left);
  const int height = std::min(dest.bottom - dest.top, source.bottom - source.top);
  if (width <= 0 || height <= 0) return;
  gdi::HDC from = canvas.Handle();
  gdi::BitBlt(Handle(), dest.left, dest.top, width, height, from, source.left, source.top, gdi::SRCCOPY);
}

void TCanvas::FillRect(const TRect& rect) {
  if (brush_.Style() == bsClear) return;
  gdi::FillSolidRect(Handle(), rect, ColorToRGB(brush_.Color()));
}

void TCanvas::Draw(int x, int y, TBitmap& bitmap) {
  if (bitmap.Empty()) return;
  gdi::HDC from = bitmap.Canvas().Handle();
  gdi::BitBlt(Handle(), x, y, bitmap.Width(), bitmap.Height(), from, 0, 0, gdi::SRCCOPY);
}

int TCanvas::TextHeight(std::string_view text) { return font_.Handle()->Measure(text).cy; }

int TCanvas::TextWidth(std::string_view text) { return font_.Handle()->Measure(text).cx; }

void TCanvas::TextOut(int x, int y, std::string_view text) {
  gdi::TextOut(Handle(), x, y, text.data(), static_cast<int>(text.size()));
}

TColor TCanvas::Pixel(int x, int y) { return gdi::GetPixel(Handle(), x, y); }

void TCanvas::SetPixel(int x, int y, TColor color) { gdi::SetPixel(Handle(), x, y, ColorToRGB(color)); }
