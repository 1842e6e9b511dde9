/*
 * Keeps a bitmap, read at once or on first need, in step with the control's bounds, its csOpaque
 * style and its repainting. While a load is pending, size and opacity rest on the header's
 * dimensions, and both Picture() and Paint() finish the load first. Other changes of the bitmap
 * come in through its OnChange.
 */
#include "platform/vcl/Image.h"

#include <utility>

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), picture_(std::make_unique<TBitmap>()) {
  SetBounds(0, 0, 105, 105);
  picture_->OnChange = [this] { PictureChanged(); };
}

// The callback captures this, and shown_ is destroyed before the bitmap, so it is detached first.
TImage::~TImage() { picture_->OnChange = nullptr; }

TBitmap* TImage::Picture() {
  LoadPending();
  return picture_.get();
}

void TImage::SetPicture(const TBitmap* picture) {
  // A load still pending would otherwise overwrite the assigned picture at the next Paint.
  pending_.clear();
  picture_->Assign(picture);
}

void TImage::LoadWhenNeeded(const std::string& name) {
  int w = 0, h = 0;
  if (!TBitmap::ResourceSize(name, &w, &h)) {
    picture_->LoadFromResourceName(name);  // says what is wrong
    return;
  }
  pending_ = name;
  pendingWidth_ = w;
  pendingHeight_ = h;
  if (autoSize_) SetBounds(Left(), Top(), w, h);
  UpdateOpacity();
  Invalidate();
}

void TImage::LoadPending() {
  if (pending_.empty()) return;
  // Emptying the name first means even a failed load is tried once, and PictureWidth and
  // PictureHeight now read the bitmap.
  const std::string name = std::exchange(pending_, {});
  // The size and opacity are the header's already: nothing to resize or repaint.
  picture_->OnChange = nullptr;
  const bool loaded = picture_->LoadFromResourceName(name);
  picture_->OnChange = [this] { PictureChanged(); };
  shown_.Assign(picture_.get());
  // After a failure the opacity worked out from the header may no longer hold.
  if (!loaded) {
    UpdateOpacity();
    Invalidate();
  }
}

void TImage::SetAutoSize(bool autoSize) {
  if (autoSize == autoSize_) return;
  autoSize_ = autoSize;
  if (autoSize_ && PictureWidth() > 0 && PictureHeight() > 0) SetBounds(Left(), Top(), PictureWidth(), PictureHeight());
}

void TImage::PictureChanged() {
  // The game hands every cube its arrow picture again on each tick; when the
  // pixels are the ones shown already, nothing on the screen changes.
  if (picture_->SharesPixelsWith(shown_) && !picture_->Empty()) return;
  shown_.Assign(picture_.get());
  if (autoSize_ && !picture_->Empty()) SetBounds(Left(), Top(), picture_->Width(), picture_->Height());
  UpdateOpacity();
  Invalidate();
}

void TImage::SetBounds(int left, int top, int width, int height) {
  TGraphicControl::SetBounds(left, top, width, height);
  UpdateOpacity();
}

void TImage::UpdateOpacity() {
  // A 105 by 40 picture in a 105 by 105 control leaves rows uncovered, so the control is not
  // opaque.
  const bool covers =
      PictureWidth() > 0 && PictureHeight() > 0 && PictureWidth() >= Width() && PictureHeight() >= Height();
  TControlStyle style = ControlStyle();
  if (covers)
    style << csOpaque;
  else
    style >> csOpaque;
  SetControlStyle(style);
}

void TImage::Paint() {
  LoadPending();
  if (!picture_->Empty()) TGraphicControl::Canvas()->Draw(0, 0, *picture_);
}
