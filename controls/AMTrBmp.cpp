#include "controls/AMTrBmp.h"

#include <cstdint>

#include "platform/gdi/Gdi.h"

TAMTrBmp::TAMTrBmp(TComponent* AOwner) : TGraphicControl(AOwner) {
  // Opaque at run time: the parent paints nothing of its own under it, and a
  // Refresh draws it over what is already on the screen.
  if (!ComponentState().Contains(csDesigning)) SetControlStyle(ControlStyle() << csOpaque);
  SetBounds(0, 0, 105, 105);
  FImageWidth = Width();
  FPicture = std::make_unique<TBitmap>();
}

// The picture goes with the members, before the inherited destruction.
TAMTrBmp::~TAMTrBmp() { Destroying(); }

void TAMTrBmp::SetPicture(const TBitmap* Value) {
  if (Value != FPicture.get()) {
    FPicture->Assign(Value);
    if (Value != nullptr) {
      SetBounds(0, 0, FPicture->Width(), FPicture->Height());
      // Written to the field, not through the setter: its Invalidate would
      // repaint the parent beneath, which the Refresh below does not.
      FTransparentColor = FPicture->Canvas().Pixel(0, FPicture->Height() - 1);
    }
  }
  Refresh();
}

void TAMTrBmp::SetTransparentColor(TColor Value) {
  if (FPicture->Empty() || Value == FTransparentColor) return;
  FTransparentColor = Value;
  Invalidate();
}

void TAMTrBmp::SetImageNum(int Value) {
  if (Value == FImageNum) return;
  FImageNum = Value;
  Refresh();
}

void TAMTrBmp::SetImageWidth(int Value) {
  if (Value == FImageWidth) return;
  FImageWidth = Value;
  Refresh();
}

void TAMTrBmp::Paint() {
  TCanvas& canvas = *Canvas();
  canvas.Brush().SetStyle(bsClear);
  if (FPicture->Empty()) return;
  // Any frame number and width are drawn as computed; a strip wholly beside
  // the control shows nothing of itself.
  const std::int64_t x = -static_cast<std::int64_t>(FImageWidth) * FImageNum;
  if (x >= Width() || x + FPicture->Width() <= 0) return;
  // The masked draw leaves out exactly the key colour and works from the
  // picture as it is now: nothing is kept between paints.
  gdi::DrawMasked(canvas.Handle(), static_cast<int>(x), 0, FPicture->Width(), FPicture->Height(),
                  FPicture->Canvas().Handle(), 0, 0, FTransparentColor);
}
