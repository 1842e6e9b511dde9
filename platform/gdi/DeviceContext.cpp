/*
 * Keeps the drawing state of a context and sees to it that a bitmap is selected into at most one
 * context at a time. The link runs both ways: the context points at its bitmap, and the bitmap
 * records the context until it is replaced or the context is destroyed. The stock bitmap carries
 * no such record and stands in when no other is chosen.
 */
#include "platform/gdi/DeviceContext.h"

#include <algorithm>

#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiFont.h"

namespace gdi {

DeviceContext::DeviceContext() : bitmap_(StockBitmap()), font_(GdiFont::Default()) {}

DeviceContext::~DeviceContext() {
  if (bitmap_->SelectedInto() == this) bitmap_->SetSelectedInto(nullptr);
}

GdiBitmap* DeviceContext::StockBitmap() {
  // Shared by every context and never deleted, like the system's stock object;
  // it is not marked as selected anywhere, so any number of contexts can hold it.
  static GdiBitmap stock(1, 1, true);
  return &stock;
}

GdiBitmap* DeviceContext::SelectBitmap(GdiBitmap* bitmap) {
  if (bitmap == nullptr) bitmap = StockBitmap();
  if (bitmap == bitmap_) return bitmap_;
  // This context's own bitmap was dealt with above, so a record here means another context holds
  // it. Refusing before any change keeps the current selection intact.
  if (bitmap->SelectedInto() != nullptr) return nullptr;
  GdiBitmap* previous = bitmap_;
  if (previous->SelectedInto() == this) previous->SetSelectedInto(nullptr);
  if (bitmap != StockBitmap()) bitmap->SetSelectedInto(this);
  bitmap_ = bitmap;
  return previous;
}

GdiFont* DeviceContext::SelectFont(GdiFont* font) {
  GdiFont* previous = font_;
  font_ = font != nullptr ? font : GdiFont::Default();
  return previous;
}

void DeviceContext::SetClip(const RECT* clip) {
  if (clip == nullptr) {
    clip_.reset();
  } else {
    clip_ = *clip;
  }
}

RECT DeviceContext::ClipBox() const {
  RECT box{0, 0, bitmap_->Width(), bitmap_->Height()};
  if (clip_) {
    box.left = std::max(box.left, clip_->left);
    box.top = std::max(box.top, clip_->top);
    box.right = std::min(box.right, clip_->right);
    box.bottom = std::min(box.bottom, clip_->bottom);
  }
  // A clip beyond the bitmap would leave the edges crossed: width 10 with a clip from 12 to 20
  // gives left 12 and right 10, so right is raised to 12 and the box is empty.
  box.right = std::max(box.right, box.left);
  box.bottom = std::max(box.bottom, box.top);
  return box;
}

}  // namespace gdi
