#pragma once
// Button test ground: glyphs built in the test and the look a button should
// have, drawn independently from the drawing layer's primitives (a masked
// copy for the glyph, text into a rectangle, the 3-D frame).

#include <memory>
#include <string>

#include "controls/OutlookB.h"
#include "platform/graphics/Frame3D.h"
#include "platform/win/Text.h"
#include "tests/controls/fixture.h"

inline constexpr TColor kInk = RGBColor(71, 71, 71);

// A glyph on the key colour, its bottom-left pixel the key as in the skin's
// pictures; the ink pixels differ slightly from one another like anti-aliased edges.
inline TColor GlyphColor(int x, int y, int height) {
  if (x == 0 && y == height - 1) return kKey;
  return (x + 2 * y) % 3 == 0 ? RGBColor(71 + x, 71, 71 + y) : kKey;
}

inline std::unique_ptr<TBitmap> MakeGlyph(int width, int height) {
  return MakeBitmap(width, height, [=](int x, int y) { return GlyphColor(x, y, height); });
}

enum FrameKind { kNoFrame, kRaised, kSunken };

// A style's name as a test case's name carries it.
inline std::string StyleName(BStyle style) {
  switch (style) {
    case bsNone: return "none";
    case bsNormal: return "normal";
    case bsMSOffice: return "msOffice";
    case bsOutlook: return "outlook";
  }
  return "style" + std::to_string(static_cast<int>(style));
}

struct Look {
  TColor ground = kGround;  // what lies beneath, or the hover fill
  const TBitmap* glyph = nullptr;
  TPoint glyphAt = {};
  std::string caption = {};
  TRect textRect = {};
  TColor textColor = clWindowText;
  bool checked = false;
  FrameKind frame = kNoFrame;
};

inline std::unique_ptr<TBitmap> Draw(int width, int height, const Look& look) {
  auto out = MakeBitmap(width, height, [&](int, int) { return look.ground; });
  TCanvas& canvas = out->Canvas();
  if (look.glyph != nullptr) {
    TBitmap& glyph = const_cast<TBitmap&>(*look.glyph);
    gdi::DrawMasked(canvas.Handle(), look.glyphAt.x, look.glyphAt.y, glyph.Width(), glyph.Height(),
                    glyph.Canvas().Handle(), 0, 0, glyph.TransparentColor());
  }
  if (!look.caption.empty()) {
    canvas.Font().SetColor(look.textColor);
    if (look.checked)
      canvas.Brush().SetColor(clBtnFace);
    else
      canvas.Brush().SetStyle(bsClear);
    TRect r = look.textRect;
    DrawText(canvas.Handle(), look.caption.c_str(), -1, &r, DT_CENTER | DT_EXPANDTABS);
  }
  TRect r{0, 0, width, height};
  if (look.frame == kRaised) Frame3D(canvas, r, clBtnHighlight, clBtnShadow, 1);
  if (look.frame == kSunken) Frame3D(canvas, r, clBtnShadow, clBtnHighlight, 1);
  return out;
}

class ButtonTest : public ControlsTest {
 protected:
  // Made the way a stored window makes it: the glyph is read straight into
  // the button's own bitmap.
  Counting<TOutlookBtn>* MakeButton(TRect bounds, BStyle style, const TBitmap* glyph = nullptr,
                                    const std::string& caption = "") {
    auto* button = new Counting<TOutlookBtn>(form);
    button->SetParent(form);
    button->SetBoundsRect(bounds);
    button->SetStyle(style);
    if (glyph != nullptr) button->Bitmap()->Assign(glyph);
    button->SetCaption(caption);
    Idle();
    button->paints = 0;
    return button;
  }

  // "" when `button` shows `look`, else where it does not.
  std::string Shows(const TOutlookBtn& button, const Look& look) const {
    auto expected = Draw(button.Width(), button.Height(), look);
    return Differences(button.BoundsRect(), *expected);
  }
};
