// The drawing layer's two hot paths, each beside a plain copy of the same bytes:
// a panel's 340 x 340 copy of the background, and a button's transparent glyph
// (the button's own drawing, which is all block transfers of this layer).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "controls/OutlookB.h"
#include "game/Geometry.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/graphics/Bitmap.h"

using namespace gdi;

namespace {

constexpr int kPanel = Geometry::PanelSize;
constexpr int kLeft = Geometry::FieldLeft, kTop = Geometry::BoardsTop, kWidth = Geometry::FormWidth;
constexpr int kGlyphW = 50, kGlyphH = 22;

void Picture(TBitmap& b, int width, int height, TColor ground) {
  b.SetWidth(width);
  b.SetHeight(height);
  std::uint32_t* p = b.Handle()->MutablePixels();
  for (int i = 0; i < width * height; ++i) p[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFF;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if ((x + y) % 3 != 0) p[y * width + x] = ColorToPixel(ground);
}

void BM_CopyRect340(benchmark::State& state) {
  TBitmap background, panel;
  Picture(background, kWidth, Geometry::FormHeight, clWhite);
  panel.SetWidth(kPanel);
  panel.SetHeight(kPanel);
  for (auto _ : state) {
    panel.Canvas().CopyRect(Rect(0, 0, kPanel, kPanel), background.Canvas(),
                            Rect(kLeft, kTop, kLeft + kPanel, kTop + kPanel));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kPanel * kPanel * 4);
}
BENCHMARK(BM_CopyRect340);

void BM_Memcpy340(benchmark::State& state) {
  std::vector<std::uint32_t> background(kWidth * Geometry::FormHeight, 1), panel(kPanel * kPanel);
  for (auto _ : state) {
    for (int y = 0; y < kPanel; ++y)
      std::memcpy(&panel[y * kPanel], &background[(kTop + y) * kWidth + kLeft], kPanel * 4);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kPanel * kPanel * 4);
}
BENCHMARK(BM_Memcpy340);

void BM_TransparentGlyph50x22(benchmark::State& state) {
  const TColor key = RGBColor(252, 213, 76);
  TBitmap glyph, target;
  Picture(glyph, kGlyphW, kGlyphH, key);
  Picture(target, 340, 24, clBtnFace);
  HDC dc = target.Canvas().Handle();
  // The skin button's own memory-context sequence, as it runs on every paint;
  // it uses nothing of the button.
  TOutlookBtn button(nullptr);
  for (auto _ : state) {
    button.DrawTransparentBitmap(dc, &glyph, 145, 1, glyph.TransparentColor());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kGlyphW * kGlyphH * 4);
}
BENCHMARK(BM_TransparentGlyph50x22);

void BM_Memcpy50x22(benchmark::State& state) {
  std::vector<std::uint32_t> glyph(kGlyphW * kGlyphH, 1), target(340 * 24);
  for (auto _ : state) {
    for (int y = 0; y < kGlyphH; ++y) std::memcpy(&target[(1 + y) * 340 + 145], &glyph[y * kGlyphW], kGlyphW * 4);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kGlyphW * kGlyphH * 4);
}
BENCHMARK(BM_Memcpy50x22);

}  // namespace

BENCHMARK_MAIN();
