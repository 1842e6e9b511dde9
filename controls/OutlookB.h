#pragma once
// TOutlookBtn: the skin's flat push button. A windowless control that draws a
// centred glyph without its key-coloured pixels, an optional one-line caption
// under it and a one-pixel 3-D frame that depends on Style, on the hover and
// on the press. It is never opaque: every repaint (Invalidate) paints the
// parent's area beneath it first, so the parent shows through the glyph.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gdi/Color.h"
#include "platform/gdi/Gdi.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/vcl/GraphicControl.h"
#include "platform/vcl/Messages.h"

// The frame style, held in one byte.
enum BStyle : std::uint8_t { bsNone, bsNormal, bsMSOffice, bsOutlook };

class TOutlookBtn : public TGraphicControl {
 public:
  explicit TOutlookBtn(TComponent* AOwner);
  ~TOutlookBtn() override;

  // The owned glyph, never nil. Writing copies `Value` (nil empties) and
  // repaints even when nothing changed.
  TBitmap* Bitmap() const { return FBitmap.get(); }
  void SetBitmap(const TBitmap* Value);
  // These three repaint only on a change.
  bool Checked() const { return FChecked; }
  void SetChecked(bool Value);
  BStyle Style() const { return FStyle; }
  void SetStyle(BStyle Value);
  // The button's own caption, apart from the control's text.
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& Value);

  // Draws the whole of `hBitmap` 1:1 with its top-left corner at (X, Y) of
  // `DC`, leaving out the pixels of `TransparentColor`. The bitmap's pixels
  // change while it runs and are restored before it returns. Uses nothing of
  // the button's state.
  void DrawTransparentBitmap(gdi::HDC DC, TBitmap* hBitmap, std::uint16_t X, std::uint16_t Y, TColor TransparentColor);

  // The published methods, found by name; nullptr for any other name.
  using TDrawTransparentBitmap = void (TOutlookBtn::*)(gdi::HDC, TBitmap*, std::uint16_t, std::uint16_t, TColor);
  static TDrawTransparentBitmap MethodAddress(std::string_view Name);

  void Paint() override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  // Left press and release, mouse enter and leave.
  void WndProc(TMessage& message) override;

 private:
  // The hover test of bsNone: over an opaque pixel of the glyph last drawn.
  bool PtInGlyph(int X, int Y);
  void WMLButtonDown(TMessage& message);
  void WMLButtonUp(TMessage& message);
  void CMMouseLeave();
  void CMMouseEnter();
  bool HoverShows() const { return FStyle == bsMSOffice || FStyle == bsOutlook; }
  void DrawGlyph(TCanvas& canvas, int TH);
  void DrawCaption(TCanvas& canvas, TRect R, int TH);
  void DrawFrame(TCanvas& canvas);

  std::unique_ptr<TBitmap> FBitmap;
  bool FHovered = false;
  bool FPressed = false;
  BStyle FStyle = bsNormal;
  TRect FGlyphRect;  // where the latest glyph was drawn, without the pressed offset
  bool FChecked = false;
  std::string FCaption;
};
