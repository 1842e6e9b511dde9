#include "game/CellMark.h"

#include "platform/graphics/Frame3D.h"
#include "platform/vcl/WinControl.h"

namespace {
// As wide as the flat button's frame is where it stands out from the window.
constexpr int kFrameWidth = 2;

// The windowless child painted last, above the others.
const TControl* TopWindowless(const TWinControl* parent) {
  for (int i = parent->ControlCount() - 1; i >= 0; --i) {
    if (!parent->Controls(i)->IsWindowed()) return parent->Controls(i);
  }
  return nullptr;
}

}  // namespace

TCellMark::TCellMark(TComponent* AOwner, bool Sunken) : TGraphicControl(AOwner), FSunken(Sunken) { SetEnabled(false); }

void TCellMark::Around(TWinControl* parent, const TRect& bounds) {
  Drop();
  SetBoundsRect(bounds);
  SetParent(parent);
}

void TCellMark::KeepOnTop() {
  TWinControl* parent = Parent();
  if (parent == nullptr || TopWindowless(parent) == this) return;
  Around(parent, BoundsRect());
}

void TCellMark::Drop() { SetParent(nullptr); }

void TCellMark::Paint() {
  TRect R = ClientRect();
  if (FSunken)
    Frame3D(*Canvas(), R, clBtnShadow, clBtnHighlight, kFrameWidth);
  else
    Frame3D(*Canvas(), R, clBtnHighlight, clBtnShadow, kFrameWidth);
}
