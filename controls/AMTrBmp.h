#pragma once
// TAMTrBmp: a windowless picture control that shows one frame of a horizontal
// strip of equally wide frames, leaving out the pixels of one key colour so
// that the parent shows through around the shapes. At run time it is opaque:
// Refresh paints it over whatever is already on the screen, Invalidate
// repaints the parent's area beneath it first.

#include <memory>

#include "platform/gdi/Color.h"
#include "platform/graphics/Bitmap.h"
#include "platform/vcl/GraphicControl.h"

class TAMTrBmp : public TGraphicControl {
 public:
  explicit TAMTrBmp(TComponent* AOwner);
  ~TAMTrBmp() override;

  // The owned strip, never replaced; a stored window loads straight into it.
  TBitmap* Picture() const { return FPicture.get(); }
  // Copies `Value` (nil empties); a bitmap also moves the control to (0, 0),
  // sizes it to the whole strip and takes its bottom-left pixel as the key
  // colour. Refreshes in every case.
  void SetPicture(const TBitmap* Value);
  TColor TransparentColor() const { return FTransparentColor; }
  // Dropped while the picture is empty or when unchanged; else Invalidate.
  void SetTransparentColor(TColor Value);
  // The frame shown, from 0 at the strip's left edge; Refresh on a change.
  int ImageNum() const { return FImageNum; }
  void SetImageNum(int Value);
  // The distance from one frame to the next; Refresh on a change.
  int ImageWidth() const { return FImageWidth; }
  void SetImageWidth(int Value);

  void Paint() override;

 private:
  // No image-list field: the masked draw works straight from the picture and
  // builds nothing that would outlive one paint.
  std::unique_ptr<TBitmap> FPicture;
  TColor FTransparentColor = 0;
  int FImageNum = 0;
  int FImageWidth = 105;
};
