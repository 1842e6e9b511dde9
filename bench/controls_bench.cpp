// What one paint of each skin control costs, beside a plain block copy of the
// same pixels: the button's glyph runs its whole memory-context sequence
// (five contexts, four bitmaps, a temporary copy) on every paint, the strip
// image draws its masked strip, the panel copies its background.

#include <benchmark/benchmark.h>

#include <memory>

#include "controls/AMTrBmp.h"
#include "controls/OutlookB.h"
#include "controls/TrPanel.h"
#include "game/Geometry.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/graphics/Bitmap.h"
#include "platform/host/fake/FakeHost.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"

namespace {

constexpr TColor kKey = RGBColor(252, 213, 76);

std::unique_ptr<TBitmap> Picture(int width, int height) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetWidth(width);
  bitmap->SetHeight(height);
  std::uint32_t* p = bitmap->Handle()->MutablePixels();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      p[y * width + x] = (x + y) % 3 == 0 || (x == 0 && y == height - 1) ? ColorToPixel(kKey) : 0x474747;
  return bitmap;
}

// The main window's size, on the fake host; the form's own paint is not run.
struct Window {
  Window() {
    host::SetHost(&fake);
    app = std::make_unique<TApplication>();
    Application->CreateForm(form);
    form->SetBounds(0, 0, Geometry::FormWidth, Geometry::FormHeight);
    form->Show();  // a hidden form holds no pixels to paint into
  }
  ~Window() {
    app.reset();
    host::SetHost(nullptr);
  }

  // Points the form's context at `control` the way the toolkit does before a paint.
  gdi::HDC PrepareFor(const TControl& control) {
    const TRect r = control.FormRect();
    gdi::SetViewportOrgEx(form->DC(), r.left, r.top, nullptr);
    gdi::SetClipRect(form->DC(), &r);
    return form->DC();
  }

  host::FakeHost fake;
  std::unique_ptr<TApplication> app;
  TForm* form = nullptr;
};

void Paint(benchmark::State& state, TControl& control, gdi::HDC dc) {
  for (auto _ : state) {
    control.Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
    benchmark::ClobberMemory();
  }
}

void Copy(benchmark::State& state, gdi::HDC dc, TBitmap& source) {
  gdi::HDC from = source.Canvas().Handle();
  for (auto _ : state) {
    gdi::BitBlt(dc, 0, 0, source.Width(), source.Height(), from, 0, 0, gdi::SRCCOPY);
    benchmark::ClobberMemory();
  }
}

// The Clear button: 340 x 24 with a 50 x 22 word.
void BM_ButtonPaintWithGlyph(benchmark::State& state) {
  Window w;
  auto* button = new TOutlookBtn(w.form);
  button->SetParent(w.form);
  button->SetBounds(26, 414, 340, 24);
  button->Bitmap()->Assign(Picture(50, 22).get());
  Paint(state, *button, w.PrepareFor(*button));
}
BENCHMARK(BM_ButtonPaintWithGlyph);

void BM_ButtonGlyphPlainCopy(benchmark::State& state) {
  Window w;
  auto glyph = Picture(50, 22);
  auto* button = new TOutlookBtn(w.form);
  button->SetParent(w.form);
  button->SetBounds(26, 414, 340, 24);
  Copy(state, w.PrepareFor(*button), *glyph);
}
BENCHMARK(BM_ButtonGlyphPlainCopy);

// A level digit: one 20 x 34 frame of a 200 x 34 strip.
void BM_StripPaint(benchmark::State& state) {
  Window w;
  auto* strip = new TAMTrBmp(w.form);
  strip->SetParent(w.form);
  strip->SetBounds(102, 442, 20, 34);
  strip->Picture()->Assign(Picture(200, 34).get());
  strip->SetTransparentColor(kKey);
  strip->SetImageWidth(20);
  strip->SetImageNum(7);
  Paint(state, *strip, w.PrepareFor(*strip));
}
BENCHMARK(BM_StripPaint);

void BM_StripPlainCopy(benchmark::State& state) {
  Window w;
  auto frame = Picture(20, 34);
  auto* strip = new TAMTrBmp(w.form);
  strip->SetParent(w.form);
  strip->SetBounds(102, 442, 20, 34);
  Copy(state, w.PrepareFor(*strip), *frame);
}
BENCHMARK(BM_StripPlainCopy);

// The play field's panel over the whole background picture.
void BM_PanelPaint(benchmark::State& state) {
  Window w;
  auto background = Picture(Geometry::FormWidth, Geometry::FormHeight);
  auto* panel = new TTrPanel(w.form);
  panel->SetParent(w.form);
  panel->SetBounds(Geometry::FieldLeft, Geometry::BoardsTop, Geometry::PanelSize, Geometry::PanelSize);
  panel->SetBackCanvas(&background->Canvas());
  Paint(state, *panel, w.PrepareFor(*panel));
}
BENCHMARK(BM_PanelPaint);

// The same over the background picture as the program holds it.
void BM_PanelPaintStoredBackground(benchmark::State& state) {
  Window w;
  TBitmap background;
  background.LoadFromResourceName("Form1_ImageBk");
  auto* panel = new TTrPanel(w.form);
  panel->SetParent(w.form);
  panel->SetBounds(Geometry::FieldLeft, Geometry::BoardsTop, Geometry::PanelSize, Geometry::PanelSize);
  panel->SetBackCanvas(&background.Canvas());
  Paint(state, *panel, w.PrepareFor(*panel));
}
BENCHMARK(BM_PanelPaintStoredBackground);

void BM_PanelPlainCopy(benchmark::State& state) {
  Window w;
  auto block = Picture(Geometry::PanelSize, Geometry::PanelSize);
  auto* panel = new TTrPanel(w.form);
  panel->SetParent(w.form);
  panel->SetBounds(Geometry::FieldLeft, Geometry::BoardsTop, Geometry::PanelSize, Geometry::PanelSize);
  Copy(state, w.PrepareFor(*panel), *block);
}
BENCHMARK(BM_PanelPlainCopy);

}  // namespace

BENCHMARK_MAIN();
