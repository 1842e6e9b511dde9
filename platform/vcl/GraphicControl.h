#pragma once
// TGraphicControl: a windowless control. It has no pixels of its own: while
// it paints, Canvas() is bound to its windowed parent's surface with the
// origin at the control's top-left corner and the clip limited to its
// rectangle within the area being painted.

#include "platform/graphics/Canvas.h"
#include "platform/vcl/Control.h"

class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* AOwner);
  ~TGraphicControl() override;

  TCanvas* Canvas() { return &canvas_; }
  virtual void Paint() {}

  void WndProc(TMessage& message) override;  // WM_PAINT: WParam is the HDC

 private:
  TCanvas canvas_;
};
