// The drawing layer's two hot paths, each beside a plain copy of the same bytes:
// a panel's 340 x 340 copy of the background, and a button's transparent glyph.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiBitmap.h"

using namespace gdi;

namespace {

constexpr int kPanel = 340;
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
  Picture(background, 760, 520, clWhite);
  panel.SetWidth(kPanel);
  panel.SetHeight(kPanel);
  for (auto _ : state) {
    panel.Canvas().CopyRect(Rect(0, 0, kPanel, kPanel), background.Canvas(),
                            Rect(26, 59, 26 + kPanel, 59 + kPanel));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kPanel * kPanel * 4);
}
BENCHMARK(BM_CopyRect340);

void BM_Memcpy340(benchmark::State& state) {
  std::vector<std::uint32_t> background(760 * 520, 1), panel(kPanel * kPanel);
  for (auto _ : state) {
    for (int y = 0; y < kPanel; ++y)
      std::memcpy(&panel[y * kPanel], &background[(59 + y) * 760 + 26], kPanel * 4);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kPanel * kPanel * 4);
}
BENCHMARK(BM_Memcpy340);

// The skin button's memory-context sequence, as it runs on every paint.
void DrawTransparentBitmap(HDC dc, TBitmap& bitmap, int x, int y, TColor transparentColor) {
  HDC source = CreateCompatibleDC(dc);
  SelectObject(source, bitmap.Handle());
  POINT size{bitmap.Width(), bitmap.Height()};
  DPtoLP(source, &size, 1);
  HDC back = CreateCompatibleDC(dc), object = CreateCompatibleDC(dc);
  HDC memory = CreateCompatibleDC(dc), save = CreateCompatibleDC(dc);
  HBITMAP backMask = CreateBitmap(size.x, size.y, 1, 1, nullptr);
  HBITMAP objectMask = CreateBitmap(size.x, size.y, 1, 1, nullptr);
  HBITMAP memoryBitmap = CreateCompatibleBitmap(dc, size.x, size.y);
  HBITMAP saveBitmap = CreateCompatibleBitmap(dc, size.x, size.y);
  HGDIOBJ oldBack = SelectObject(back, backMask), oldObject = SelectObject(object, objectMask);
  HGDIOBJ oldMemory = SelectObject(memory, memoryBitmap), oldSave = SelectObject(save, saveBitmap);
  SetMapMode(source, GetMapMode(dc));
  BitBlt(save, 0, 0, size.x, size.y, source, 0, 0, SRCCOPY);
  const COLORREF oldColor = SetBkColor(source, transparentColor | 0x02000000);
  BitBlt(object, 0, 0, size.x, size.y, source, 0, 0, SRCCOPY);
  SetBkColor(source, oldColor);
  BitBlt(back, 0, 0, size.x, size.y, object, 0, 0, NOTSRCCOPY);
  BitBlt(memory, 0, 0, size.x, size.y, dc, x, y, SRCCOPY);
  BitBlt(memory, 0, 0, size.x, size.y, object, 0, 0, SRCAND);
  BitBlt(source, 0, 0, size.x, size.y, back, 0, 0, SRCAND);
  BitBlt(memory, 0, 0, size.x, size.y, source, 0, 0, SRCPAINT);
  BitBlt(dc, x, y, size.x, size.y, memory, 0, 0, SRCCOPY);
  BitBlt(source, 0, 0, size.x, size.y, save, 0, 0, SRCCOPY);
  DeleteObject(SelectObject(back, oldBack));
  DeleteObject(SelectObject(object, oldObject));
  DeleteObject(SelectObject(memory, oldMemory));
  DeleteObject(SelectObject(save, oldSave));
  for (HDC c : {memory, back, object, save, source}) DeleteDC(c);
}

void BM_TransparentGlyph50x22(benchmark::State& state) {
  const TColor key = RGBColor(252, 213, 76);
  TBitmap glyph, target;
  Picture(glyph, kGlyphW, kGlyphH, key);
  Picture(target, 340, 24, clBtnFace);
  HDC dc = target.Canvas().Handle();
  for (auto _ : state) {
    DrawTransparentBitmap(dc, glyph, 145, 1, glyph.TransparentColor());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kGlyphW * kGlyphH * 4);
}
BENCHMARK(BM_TransparentGlyph50x22);

void BM_Memcpy50x22(benchmark::State& state) {
  std::vector<std::uint32_t> glyph(kGlyphW * kGlyphH, 1), target(340 * 24);
  for (auto _ : state) {
    for (int y = 0; y < kGlyphH; ++y)
      std::memcpy(&target[(1 + y) * 340 + 145], &glyph[y * kGlyphW], kGlyphW * 4);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kGlyphW * kGlyphH * 4);
}
BENCHMARK(BM_Memcpy50x22);

}  // namespace

BENCHMARK_MAIN();
