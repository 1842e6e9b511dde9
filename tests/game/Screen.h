#pragma once
// The main window as it must look, built from the pictures alone: the
// background with the controls' pictures put over it, compared region by
// region with a presented frame.

#include <cstdint>
#include <vector>

#include "game/Geometry.h"
#include "main/main.h"
#include "tests/gdi/read_pixels.h"

namespace harness {

constexpr int kFormWidth = Geometry::FormWidth;
constexpr int kFormHeight = Geometry::FormHeight;
// The ground of the lettering, left out where a strip is drawn.
constexpr std::uint32_t kKey = ColorToPixel(5035516);

struct Region {
  const char* name;
  int left, top, width, height;
};

class Expected {
 public:
  Expected() : pixels_(testing_pixels::PixelsOf(*Form1->ImageBk->Picture()->Handle())) {}

  // `width` x `height` of `picture` from (sx, sy) to (x, y), leaving out `key`.
  void Put(TBitmap* picture, int x, int y, int sx = 0, int sy = 0, int width = -1, int height = -1,
           const std::uint32_t* key = nullptr) {
    const std::vector<std::uint32_t> src = testing_pixels::PixelsOf(*picture->Handle());
    const int pw = picture->Width();
    if (width < 0) width = pw;
    if (height < 0) height = picture->Height();
    for (int row = 0; row < height; ++row) {
      for (int col = 0; col < width; ++col) {
        const std::uint32_t p = src[(sy + row) * pw + sx + col];
        if (!key || p != *key) pixels_[(y + row) * kFormWidth + x + col] = p;
      }
    }
  }
  void PutKeyed(TBitmap* picture, int x, int y, int sx, int width) {
    Put(picture, x, y, sx, 0, width, picture->Height(), &kKey);
  }
  // A glyph centred in a button, its bottom-left pixel's colour left out.
  void PutGlyph(TOutlookBtn* button) {
    TBitmap* glyph = button->Bitmap();
    const std::uint32_t key = glyph->Handle()->Pixel(0, glyph->Height() - 1);
    const TPoint at = button->FormOrigin();
    Put(glyph, at.x + (button->Width() - glyph->Width()) / 2, at.y + (button->Height() - glyph->Height()) / 2, 0, 0, -1,
        -1, &key);
  }
  // The word and the two digits of `level`, tens before units.
  void PutLevelDisplay(int level) {
    PutKeyed(Form1->bmpLevel->Picture(), 24, 444, 0, 60);
    PutKeyed(Form1->bmpLevelNumbers->Picture(), 102, 442, (level % 10) * 20, 20);
    PutKeyed(Form1->bmpLevelNumbersD->Picture(), 88, 442, (level / 10) * 20, 20);
  }

  // Pixels of `region` that differ from the frame.
  int Mismatches(const std::vector<std::uint32_t>& frame, const Region& r) const {
    int count = 0;
    for (int y = r.top; y < r.top + r.height; ++y)
      for (int x = r.left; x < r.left + r.width; ++x) count += frame[y * kFormWidth + x] != pixels_[y * kFormWidth + x];
    return count;
  }

 private:
  std::vector<std::uint32_t> pixels_;
};

constexpr Region kLevelDisplay{"level display", 24, 442, 98, 34};

}  // namespace harness
