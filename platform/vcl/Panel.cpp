/*
 * The setters store a bevel and invalidate, and Paint later works inwards from the edge: outer
 * bevel, inner bevel, fill, then the caption over the fill.
 */
#include "platform/vcl/Panel.h"

#include "platform/graphics/Frame3D.h"

TPanel::TPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  SetControlStyle(ControlStyle() << csOpaque << csReplicatable);
  SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevelOuter(TBevelCut cut) {
  if (cut == bevelOuter_) return;
  bevelOuter_ = cut;
  Invalidate();
}

void TPanel::SetBevelInner(TBevelCut cut) {
  if (cut == bevelInner_) return;
  bevelInner_ = cut;
  Invalidate();
}

namespace {

// Bevels are one pixel wide.
void Bevel(TCanvas& canvas, TRect& rect, TBevelCut cut) {
  if (cut == bvNone) return;
  TColor top = cut == bvLowered ? clBtnShadow : clBtnHighlight;
  TColor bottom = cut == bvLowered ? clBtnHighlight : clBtnShadow;
  if (cut == bvSpace) top = bottom = clBtnFace;
  Frame3D(canvas, rect, top, bottom, 1);
}

}  // namespace

void TPanel::Paint() {
  TCanvas& canvas = *Canvas();
  TRect rect = ClientRect();
  Bevel(canvas, rect, bevelOuter_);
  Bevel(canvas, rect, bevelInner_);
  canvas.Brush().SetColor(Color());
  canvas.FillRect(rect);
  if (Caption().empty()) return;
  canvas.Brush().SetStyle(bsClear);
  // The font goes in before the measuring below, so the size matches what TextOut draws. A caption
  // 60 pixels wide on a panel 185 wide starts at (185 - 60) / 2 = 62; one wider than the panel
  // gets a negative x and loses both ends.
  canvas.Font().Assign(*Font());
  const int x = (Width() - canvas.TextWidth(Caption())) / 2;
  const int y = (Height() - canvas.TextHeight(Caption())) / 2;
  canvas.TextOut(x, y, Caption());
}
