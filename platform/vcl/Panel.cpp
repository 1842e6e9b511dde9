#include "platform/vcl/Panel.h"

#include "platform/gdi/Frame3D.h"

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

void TPanel::SetBevelWidth(int width) {
  if (width == bevelWidth_) return;
  bevelWidth_ = width;
  Invalidate();
}

void TPanel::SetBorderWidth(int width) {
  if (width == borderWidth_) return;
  borderWidth_ = width;
  Invalidate();
}

namespace {

void Bevel(TCanvas& canvas, TRect& rect, TBevelCut cut, int width) {
  if (cut == bvNone) return;
  TColor top = cut == bvLowered ? clBtnShadow : clBtnHighlight;
  TColor bottom = cut == bvLowered ? clBtnHighlight : clBtnShadow;
  if (cut == bvSpace) top = bottom = clBtnFace;
  Frame3D(canvas, rect, top, bottom, width);
}

}  // namespace

void TPanel::Paint() {
  TCanvas& canvas = *Canvas();
  TRect rect = ClientRect();
  Bevel(canvas, rect, bevelOuter_, bevelWidth_);
  if (borderWidth_ > 0) Frame3D(canvas, rect, Color(), Color(), borderWidth_);
  Bevel(canvas, rect, bevelInner_, bevelWidth_);
  canvas.Brush().SetColor(Color());
  canvas.FillRect(rect);
  if (Caption().empty()) return;
  canvas.Brush().SetStyle(bsClear);
  canvas.Font().Assign(*Font());
  const int x = (Width() - canvas.TextWidth(Caption())) / 2;
  const int y = (Height() - canvas.TextHeight(Caption())) / 2;
  canvas.TextOut(x, y, Caption());
}
