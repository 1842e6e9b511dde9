#pragma once
// TCellMark: a frame in the skin's manner around a cell or a button of the
// main window, the flat button's raised frame for a hint and its pressed one
// for the keyboard's cursor. It is disabled and not opaque, so the control
// beneath it keeps its clicks and shows through; it stands above its
// siblings, and off any parent while it is not shown.

#include "platform/vcl/GraphicControl.h"

class TWinControl;

class TCellMark : public TGraphicControl {
 public:
  TCellMark(TComponent* AOwner, bool Sunken);

  // Shown on `parent` over `marked` (the raised frame just outside it),
  // above every control there now.
  void Around(TWinControl* parent, const TRect& marked);
  // Shown again above every control of its parent, where a newer one came.
  void KeepOnTop();
  void Drop();
  bool Shown() const { return Parent() != nullptr; }

  void Paint() override;

 private:
  bool FSunken;
};
