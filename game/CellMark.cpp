#include "game/CellMark.h"

#include "platform/graphics/Frame3D.h"
#include "platform/vcl/WinControl.h"

namespace {
// Wide enough to be seen at once over a cube's own bevel.
constexpr int kFrameWidth = 3;

// The windowless child painted last, above the others.
const TControl* TopWindowless(const TWinControl* parent) {
  for (int i = parent->ControlCount() - 1; i >= 0; --i) {
    if (!parent->Controls(i)->IsWindowed()) return parent->Controls(i);
  }
  return nullptr;
}

}  // namespace

TCellMark::TCellMark(TComponent* AOwner, bool Sunken) : TGraphicControl(AOwner), FSunken(Sunken) { SetEnabled(false); }

// A raised frame stands out around what it marks, as a button off the
// window; a pressed one lies inside it.
void TCellMark::Around(TWinControl* parent, const TRect& marked) {
  Drop();
  const int out = FSunken ? 0 : kFrameWidth;
  SetBoundsRect({marked.left - out, marked.top - out, marked.right + out, marked.bottom + out});
  SetParent(parent);
}

void TCellMark::KeepOnTop() {
  TWinControl* parent = Parent();
  if (parent == nullptr || TopWindowless(parent) == this) return;
  SetParent(nullptr);
  SetParent(parent);
}

void TCellMark::Drop() { SetParent(nullptr); }

void TCellMark::Paint() {
  TRect R = ClientRect();
  if (FSunken)
    Frame3D(*Canvas(), R, clBtnShadow, clBtnHighlight, kFrameWidth);
  else
    Frame3D(*Canvas(), R, clBtnHighlight, clBtnShadow, kFrameWidth);
}
