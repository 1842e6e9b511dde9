#pragma once
// TImage: a windowless control that shows a bitmap at its top-left corner.
// It is opaque while its picture covers it. A picture change (a load, an
// Assign, a size change) sizes it with AutoSize and repaints it, except that
// an assignment that leaves it sharing the very pixels it showed already
// changes nothing visible and costs nothing.

#include <memory>

#include "platform/gdi/Bitmap.h"
#include "platform/vcl/GraphicControl.h"

class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* AOwner);
  ~TImage() override;

  TBitmap* Picture() { return picture_.get(); }  // owned; change it through Assign or a load
  void SetPicture(const TBitmap* picture) { picture_->Assign(picture); }
  // The canvas of the picture itself, not the paint canvas.
  TCanvas* Canvas() { return &picture_->Canvas(); }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

  void SetBounds(int left, int top, int width, int height) override;
  void Paint() override;

 private:
  void PictureChanged();
  void UpdateOpacity();

  std::unique_ptr<TBitmap> picture_;
  TBitmap shown_;  // shares the pixels last shown
  bool autoSize_ = false;
};
