#include "platform/vcl/Image.h"

TImage::TImage(TComponent* AOwner)
    : TGraphicControl(AOwner), picture_(std::make_unique<TBitmap>()) {
  SetBounds(0, 0, 105, 105);
  picture_->OnChange = [this] { PictureChanged(); };
}

TImage::~TImage() { picture_->OnChange = nullptr; }

void TImage::SetAutoSize(bool autoSize) {
  if (autoSize == autoSize_) return;
  autoSize_ = autoSize;
  if (autoSize_ && !picture_->Empty()) SetBounds(Left(), Top(), picture_->Width(), picture_->Height());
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
  const bool covers = !picture_->Empty() && picture_->Width() >= Width() && picture_->Height() >= Height();
  TControlStyle style = ControlStyle();
  if (covers)
    style << csOpaque;
  else
    style >> csOpaque;
  SetControlStyle(style);
}

void TImage::Paint() {
  if (!picture_->Empty()) TGraphicControl::Canvas()->Draw(0, 0, *picture_);
}
