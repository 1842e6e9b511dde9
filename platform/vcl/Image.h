#pragma once
// TImage: a windowless control that shows a bitmap at its top-left corner.
// It is opaque while its picture covers it. A picture change (a load, an
// Assign, a size change) sizes it with AutoSize and repaints it, except that
// an assignment that leaves it sharing the very pixels it showed already
// changes nothing visible and costs nothing.

#include <memory>
#include <string>

#include "platform/graphics/Bitmap.h"
#include "platform/vcl/GraphicControl.h"

class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* AOwner);
  ~TImage() override;

  TBitmap* Picture();  // owned; change it through Assign or a load
  void SetPicture(const TBitmap* picture);
  // The canvas of the picture itself, not the paint canvas.
  TCanvas* Canvas() { return &Picture()->Canvas(); }
  // Loads the embedded picture `name` when it is first painted or asked for:
  // the pictures of a hidden window cost nothing until it is shown. Until
  // then the size (for AutoSize) and opacity are those its header gives.
  void LoadWhenNeeded(const std::string& name);
  bool PictureRead() const { return pending_.empty(); }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

  void SetBounds(int left, int top, int width, int height) override;
  void Paint() override;

 private:
  void PictureChanged();
  void UpdateOpacity();
  void LoadPending();
  int PictureWidth() const { return pending_.empty() ? picture_->Width() : pendingWidth_; }
  int PictureHeight() const { return pending_.empty() ? picture_->Height() : pendingHeight_; }

  std::unique_ptr<TBitmap> picture_;
  TBitmap shown_;  // shares the pixels last shown
  bool autoSize_ = false;
  std::string pending_;  // the embedded picture not read yet
  int pendingWidth_ = 0;
  int pendingHeight_ = 0;
};
