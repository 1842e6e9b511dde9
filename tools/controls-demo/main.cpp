// A window of the skin controls on the real host: a caption panel that shows
// the background through it, with two title buttons; a row of flat buttons,
// one per style; a checked one and a captioned one; and a two-digit strip
// counter of the clicks.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "controls/AMTrBmp.h"
#include "controls/OutlookB.h"
#include "controls/TrPanel.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/host/sdl/SdlHost.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Image.h"

namespace {

constexpr TColor kKey = RGBColor(252, 213, 76);
constexpr TColor kInk = RGBColor(71, 71, 71);

void Fill(TBitmap& bitmap, TColor color, const TRect& r) {
  bitmap.Canvas().Brush().SetColor(color);
  bitmap.Canvas().FillRect(r);
}

// The fill covers the whole area, so later drawing starts from one known colour: the key colour
// for words and digits, white for signs.
std::unique_ptr<TBitmap> Blank(int width, int height, TColor color) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetWidth(width);
  bitmap->SetHeight(height);
  Fill(*bitmap, color, {0, 0, width, height});
  return bitmap;
}

// A textured ground, lighter towards the top, like the skin's background.
std::unique_ptr<TBitmap> Background(int width, int height) {
  auto bitmap = Blank(width, height, clWhite);
  // The pixels are written directly, so this loop relies on rows lying top first with exactly
  // width pixels each and no padding.
  std::uint32_t* p = bitmap->Handle()->MutablePixels();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The grain is 0 to 15. At x = 1, y = 1 it is (13 ^ 7) & 15 = 10, which gives the colour
      // 210, 180, 120. For the 200 rows used here all channels stay within 0 to 255; a much taller
      // picture would push red below zero.
      const int grain = ((x * 13) ^ (y * 7)) & 15;
      p[y * width + x] = ColorToPixel(RGBColor(200 - y / 3 + grain, 170 - y / 4 + grain, 110 + grain));
    }
  return bitmap;
}

// A word in dark grey on the key colour, the way the skin's words are drawn.
std::unique_ptr<TBitmap> Word(const char* text) {
  // The width has to be known before the real bitmap is made, so a throwaway one measures the
  // text. Both need the bold style, or the measured width would not suit the drawn word; the 4
  // extra pixels leave 2 on either side.
  TBitmap probe;
  probe.Canvas().Font().SetStyle(fsBold);
  const int width = probe.Canvas().TextWidth(text) + 4;
  auto bitmap = Blank(width, 16, kKey);
  TCanvas& canvas = bitmap->Canvas();
  canvas.Brush().SetStyle(bsClear);
  canvas.Font().SetColor(kInk);
  canvas.Font().SetStyle(fsBold);
  canvas.TextOut(2, 1, text);
  return bitmap;
}

// The minimise bar or the close cross, black on white.
std::unique_ptr<TBitmap> Sign(bool cross) {
  auto bitmap = Blank(15, 12, clWhite);
  if (!cross) {
    Fill(*bitmap, clBlack, {3, 8, 11, 10});
    return bitmap;
  }
  // Each step draws one row of both strokes, two pixels wide. They start at x = 3 and x = 10 in
  // row 2, cross in the middle and end in row 9 with their places exchanged.
  for (int i = 0; i < 8; ++i) {
    Fill(*bitmap, clBlack, {3 + i, 2 + i, 5 + i, 3 + i});
    Fill(*bitmap, clBlack, {10 - i, 2 + i, 12 - i, 3 + i});
  }
  return bitmap;
}

// Ten seven-segment digits of 20 x 34 side by side on the key colour.
std::unique_ptr<TBitmap> Digits() {
  // Bit s of kLit[digit] lights kSegments[s], so the order of these rectangles and the bits must
  // change together.
  static const TRect kSegments[7] = {{5, 4, 15, 6},  {14, 5, 16, 16}, {14, 18, 16, 29}, {5, 28, 15, 30},
                                     {4, 18, 6, 29}, {4, 5, 6, 16},   {5, 16, 15, 18}};
  static const unsigned kLit[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  auto strip = Blank(200, 34, kKey);
  for (int digit = 0; digit < 10; ++digit)
    for (int s = 0; s < 7; ++s) {
      if (!(kLit[digit] >> s & 1)) continue;
      const TRect& r = kSegments[s];
      // Each digit is shifted by its 20-pixel cell: for digit 3 a segment from 5 to 15 lands at 65
      // to 75.
      Fill(*strip, kInk, {r.left + 20 * digit, r.top, r.right + 20 * digit, r.bottom});
    }
  return strip;
}

class TDemoForm : public TForm {
 public:
  explicit TDemoForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("frmDemo");
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetBounds(20, 20, 440, 200);

    // The background is made and drawn first because the caption panel is handed its canvas
    // further down.
    ImageBk = new TImage(this);
    ImageBk->SetParent(this);
    ImageBk->SetAlign(alClient);
    // The temporary bitmap is destroyed at the end of this statement, so nothing may hold on to
    // its pointer; the same goes for the glyphs passed to AddButton.
    ImageBk->Picture()->Assign(Background(440, 200).get());
    ImageBk->Canvas()->Brush().SetStyle(bsClear);
    // The title is painted into the background picture, within the rectangle the panel covers, and
    // shows through the panel.
    ImageBk->Canvas()->TextOut(16, 14, "Skin controls");

    pnlCaption = new TTrPanel(this);
    pnlCaption->SetParent(this);
    pnlCaption->SetBounds(8, 8, 424, 25);
    pnlCaption->SetBackCanvas(ImageBk->Canvas());
    // These bounds are relative to the panel at (8, 8), so this button spans x 382 to 404 on the
    // form.
    AddButton(pnlCaption, {374, 4, 396, 20}, bsMSOffice, Sign(false).get(), "", [] { Application->Minimize(); });
    AddButton(pnlCaption, {398, 4, 420, 20}, bsMSOffice, Sign(true).get(), "", [this] { Close(); });

    // The index is cast straight to BStyle, so the names must follow the order of its values 0 to
    // 3.
    const char* names[] = {"None", "Normal", "Office", "Outlook"};
    for (int i = 0; i < 4; ++i)
      AddButton(this, {16 + 104 * i, 50, 112 + 104 * i, 90}, static_cast<BStyle>(i), Word(names[i]).get(), "Click",
                [this] { Count(); });
    // The empty function leaves OnClick unset, so this button does not count.
    AddButton(this, {16, 110, 112, 134}, bsNormal, nullptr, "Checked", {})->SetChecked(true);
    AddButton(this, {128, 104, 217, 134}, bsNormal, nullptr, "OK", [this] { Count(); });

    auto digits = Digits();
    // Both counters share one strip, and the image width must equal the 20-pixel cell that Digits
    // draws.
    for (TAMTrBmp** d : {&bmpUnits, &bmpTens}) {
      *d = new TAMTrBmp(this);
      (*d)->SetParent(this);
      (*d)->Picture()->Assign(digits.get());
      (*d)->SetTransparentColor(kKey);
      (*d)->SetImageWidth(20);
    }
    // The two cells overlap by 4 pixels, but the ink does not: segments lie within x 4 to 16 of a
    // cell, so the tens end at 316 and the units begin at 320.
    bmpTens->SetBounds(300, 102, 20, 34);
    bmpUnits->SetBounds(316, 102, 20, 34);
  }

 private:
  // The form is the owner even when the parent is the panel. A null glyph is passed on as it is.
  TOutlookBtn* AddButton(TWinControl* parent, TRect bounds, BStyle style, const TBitmap* glyph,
                         const std::string& caption, std::function<void()> click) {
    auto* button = new TOutlookBtn(this);
    button->SetParent(parent);
    button->SetBoundsRect(bounds);
    button->SetStyle(style);
    button->SetBitmap(glyph);
    button->SetCaption(caption);
    if (click) button->OnClick = [click = std::move(click)](TObject*) { click(); };
    return button;
  }

  // The count wraps from 99 to 0 because there are only two digits; 42 shows image 4 in the tens
  // and 2 in the units.
  void Count() {
    clicks_ = (clicks_ + 1) % 100;
    bmpUnits->SetImageNum(clicks_ % 10);
    bmpTens->SetImageNum(clicks_ / 10);
    // A refreshed digit keeps the old one's pixels where the new one is clear.
    Invalidate();
  }

  TImage* ImageBk = nullptr;
  TTrPanel* pnlCaption = nullptr;
  TAMTrBmp* bmpUnits = nullptr;
  TAMTrBmp* bmpTens = nullptr;
  int clicks_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  std::unique_ptr<host::SdlHost> desktop = host::SdlHost::Open(error);
  if (!desktop) {
    std::fprintf(stderr, "qz-controls-demo: %s\n", error.c_str());
    return 1;
  }
  // The host is set before the application exists and cleared only after the inner block has
  // destroyed it.
  host::SetHost(desktop.get());
  {
    TApplication app;
    TDemoForm* form = nullptr;
    Application->CreateForm(form);
    if (argc > 1)
      Application->RunFor(static_cast<std::uint64_t>(std::strtoul(argv[1], nullptr, 10)) * 1000);
    else
      Application->Run();
  }
  host::SetHost(nullptr);
  return 0;
}
