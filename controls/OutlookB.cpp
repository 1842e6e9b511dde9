#include "controls/OutlookB.h"

#include <cstdio>

#include "platform/graphics/Frame3D.h"
#include "platform/vcl/Guard.h"
#include "platform/win/Cursor.h"
#include "platform/win/Text.h"

TOutlookBtn::TOutlookBtn(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetWidth(30);
  SetHeight(30);
  FBitmap = std::make_unique<TBitmap>();
  // Never opaque: each repaint paints the parent beneath first, which shows
  // through the glyph's key-coloured pixels and around it.
  SetControlStyle(ControlStyle() >> csOpaque);
  // Already the default font, so these change nothing and the button keeps
  // following its parent's font until it is given one of its own.
  Font()->SetName("MS Sans Serif");
  Font()->SetSize(8);
  // The name is still empty: it is given once the button has been created.
  FCaption = Name();
}

// The glyph goes with the members, before the inherited destruction.
TOutlookBtn::~TOutlookBtn() { Destroying(); }

void TOutlookBtn::SetBitmap(const TBitmap* Value) {
  FBitmap->Assign(Value);
  Invalidate();
}

void TOutlookBtn::SetChecked(bool Value) {
  if (Value == FChecked) return;
  FChecked = Value;
  Invalidate();
}

void TOutlookBtn::SetStyle(BStyle Value) {
  if (Value == FStyle) return;
  FStyle = Value;
  Invalidate();
}

void TOutlookBtn::SetCaption(const std::string& Value) {
  if (Value == FCaption) return;
  FCaption = Value;
  Invalidate();
}

TOutlookBtn::TDrawTransparentBitmap TOutlookBtn::MethodAddress(std::string_view Name) {
  return Name == "DrawTransparentBitmap" ? &TOutlookBtn::DrawTransparentBitmap : nullptr;
}

void TOutlookBtn::Paint() {
  TCanvas& canvas = *Canvas();
  const TRect R{0, 0, Width(), Height()};
  const bool hoverFill = FHovered && FStyle == bsOutlook;
  if (hoverFill) {
    canvas.Brush().SetColor(clBtnFace);
    canvas.FillRect(R);
  }
  canvas.Font().Assign(*Font());
  if (hoverFill) canvas.Font().SetColor(clBtnText);
  // The line's height matters only with a caption; measuring it would start
  // the font renderer for buttons that never show text.
  const int TH = FCaption.empty() ? 0 : canvas.TextHeight("W");
  if (!FBitmap->Empty()) DrawGlyph(canvas, TH);
  if (!FCaption.empty()) DrawCaption(canvas, R, TH);
  DrawFrame(canvas);
}

void TOutlookBtn::DrawGlyph(TCanvas& canvas, int TH) {
  const int BW = FBitmap->Width();
  const int BH = FBitmap->Height();
  const int X = (Width() - BW) / 2;
  // With a caption the glyph sits half a text line higher.
  const int Y = FCaption.empty() ? (Height() - BH) / 2 : (Height() - BH - TH) / 2;
  FGlyphRect = {X, Y, X + BW, Y + BH};
  // The drawing changes its bitmap's pixels for a while, so it gets a copy.
  TBitmap temp;
  temp.SetHeight(BH);
  temp.SetWidth(BW);
  temp.Canvas().CopyRect({0, 0, BW, BH}, FBitmap->Canvas(), {0, 0, BW, BH});
  const int d = FPressed ? 1 : 0;
  DrawTransparentBitmap(canvas.Handle(), &temp, static_cast<std::uint16_t>(X + d), static_cast<std::uint16_t>(Y + d),
                        FBitmap->TransparentColor());
}

void TOutlookBtn::DrawCaption(TCanvas& canvas, TRect R, int TH) {
  if (FChecked) {
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(clBtnFace);
    canvas.Font().SetColor(clBtnText);
  } else {
    canvas.Brush().SetStyle(bsClear);
  }
  if (FBitmap->Empty())
    R.top = (R.top + R.bottom - TH) >> 1;  // halved, rounded down
  else
    R.top = FGlyphRect.bottom + 3;
  R.bottom = R.top + TH;
  if (FPressed) {
    // The bottom stays, so the line's lowest row is cut off while pressed.
    R.top += 1;
    R.left = 2;
  }
  // The context is taken after the brush is set: opaque in clBtnFace behind
  // the text when checked, transparent otherwise.
  DrawText(canvas.Handle(), FCaption.data(), static_cast<int>(FCaption.size()), &R, DT_CENTER | DT_EXPANDTABS);
}

void TOutlookBtn::DrawFrame(TCanvas& canvas) {
  TRect R = ClientRect();
  bool sunken = false;
  switch (FStyle) {
    case bsNormal: sunken = FPressed; break;
    case bsMSOffice:
    case bsOutlook:
      if (!FPressed && !FHovered) return;
      sunken = FPressed;
      break;
    default: return;
  }
  if (sunken)
    Frame3D(canvas, R, clBtnShadow, clBtnHighlight, 1);
  else
    Frame3D(canvas, R, clBtnHighlight, clBtnShadow, 1);
}

void TOutlookBtn::DrawTransparentBitmap(gdi::HDC DC, TBitmap* hBitmap, std::uint16_t X, std::uint16_t Y,
                                        TColor TransparentColor) {
  using namespace gdi;
  if (DC == nullptr || hBitmap == nullptr) {
    std::fprintf(stderr, "qz: a transparent bitmap needs a context and a bitmap\n");
    return;
  }
  HDC hdcTemp = CreateCompatibleDC(DC);
  SelectObject(hdcTemp, hBitmap->Handle());
  POINT ptSize{hBitmap->Width(), hBitmap->Height()};
  DPtoLP(hdcTemp, &ptSize, 1);

  HDC hdcBack = CreateCompatibleDC(DC);
  HDC hdcObject = CreateCompatibleDC(DC);
  HDC hdcMem = CreateCompatibleDC(DC);
  HDC hdcSave = CreateCompatibleDC(DC);

  HBITMAP bmAndBack = CreateBitmap(ptSize.x, ptSize.y, 1, 1, nullptr);
  HBITMAP bmAndObject = CreateBitmap(ptSize.x, ptSize.y, 1, 1, nullptr);
  HBITMAP bmAndMem = CreateCompatibleBitmap(DC, ptSize.x, ptSize.y);
  HBITMAP bmSave = CreateCompatibleBitmap(DC, ptSize.x, ptSize.y);

  HGDIOBJ bmBackOld = SelectObject(hdcBack, bmAndBack);
  HGDIOBJ bmObjectOld = SelectObject(hdcObject, bmAndObject);
  HGDIOBJ bmMemOld = SelectObject(hdcMem, bmAndMem);
  HGDIOBJ bmSaveOld = SelectObject(hdcSave, bmSave);

  SetMapMode(hdcTemp, GetMapMode(DC));

  // Keep the bitmap's pixels: the mask below blackens its transparent ones.
  BitBlt(hdcSave, 0, 0, ptSize.x, ptSize.y, hdcTemp, 0, 0, SRCCOPY);

  // The object mask: white where the bitmap has the transparent colour.
  const COLORREF cColor = SetBkColor(hdcTemp, TransparentColor | kPaletteRelative);
  BitBlt(hdcObject, 0, 0, ptSize.x, ptSize.y, hdcTemp, 0, 0, SRCCOPY);
  SetBkColor(hdcTemp, cColor);
  BitBlt(hdcBack, 0, 0, ptSize.x, ptSize.y, hdcObject, 0, 0, NOTSRCCOPY);

  // Background with holes where the bitmap is opaque, bitmap with black
  // where it is transparent, and the two combined off screen.
  BitBlt(hdcMem, 0, 0, ptSize.x, ptSize.y, DC, X, Y, SRCCOPY);
  BitBlt(hdcMem, 0, 0, ptSize.x, ptSize.y, hdcObject, 0, 0, SRCAND);
  BitBlt(hdcTemp, 0, 0, ptSize.x, ptSize.y, hdcBack, 0, 0, SRCAND);
  BitBlt(hdcMem, 0, 0, ptSize.x, ptSize.y, hdcTemp, 0, 0, SRCPAINT);

  // The target gets the result in one transfer.
  BitBlt(DC, X, Y, ptSize.x, ptSize.y, hdcMem, 0, 0, SRCCOPY);
  BitBlt(hdcTemp, 0, 0, ptSize.x, ptSize.y, hdcSave, 0, 0, SRCCOPY);

  DeleteObject(SelectObject(hdcBack, bmBackOld));
  DeleteObject(SelectObject(hdcObject, bmObjectOld));
  DeleteObject(SelectObject(hdcMem, bmMemOld));
  DeleteObject(SelectObject(hdcSave, bmSaveOld));

  DeleteDC(hdcMem);
  DeleteDC(hdcBack);
  DeleteDC(hdcObject);
  DeleteDC(hdcSave);
  DeleteDC(hdcTemp);
}

bool TOutlookBtn::PtInGlyph(int X, int Y) {
  if (!PtInRect(&FGlyphRect, {X, Y})) return false;
  const TColor pixel = FBitmap->Canvas().Pixel(X - FGlyphRect.left, Y - FGlyphRect.top);
  return (pixel & 0xFFFFFF) != (FBitmap->TransparentColor() & 0xFFFFFF);
}

void TOutlookBtn::MouseMove(TShiftState Shift, int X, int Y) {
  FHovered = FStyle == bsNone ? PtInGlyph(X, Y) : true;
  TGraphicControl::MouseMove(Shift, X, Y);
}

void TOutlookBtn::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_LBUTTONDOWN: WMLButtonDown(message); return;
    case WM_LBUTTONUP: WMLButtonUp(message); return;
    case CM_MOUSELEAVE: CMMouseLeave(); return;
    case CM_MOUSEENTER: CMMouseEnter(); return;
    default: TGraphicControl::WndProc(message);
  }
}

void TOutlookBtn::WMLButtonDown(TMessage& message) {
  TGuard<TOutlookBtn> guard(this);
  TGraphicControl::WndProc(message);
  if (!guard.Exists()) return;
  FPressed = true;
  Invalidate();
}

void TOutlookBtn::WMLButtonUp(TMessage& message) {
  // The click and OnMouseUp run first, while the button still looks pressed.
  TGuard<TOutlookBtn> guard(this);
  TGraphicControl::WndProc(message);
  if (!guard.Exists()) return;
  gdi::POINT cursor;
  GetCursorPos(&cursor);
  const TRect client{0, 0, Width(), Height()};
  FHovered = PtInRect(&client, ScreenToClient(cursor)) != 0;
  FPressed = false;
  Invalidate();
}

// Neither passes the message on, so the parent is not told.
void TOutlookBtn::CMMouseLeave() {
  FHovered = false;
  if (HoverShows()) Invalidate();
}

void TOutlookBtn::CMMouseEnter() {
  FHovered = true;
  if (HoverShows()) Invalidate();
}
