#pragma once
// Common ground of the skin control tests: a shown form on the fake host,
// pictures built pixel by pixel in the test, and reading back what the form
// painted into its buffer.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "platform/gdi/Color.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/graphics/Bitmap.h"
#include "platform/host/fake/FakeHost.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"

// A control that counts its paints, to tell a repaint from none.
template <class T>
struct Counting : T {
  using T::T;
  void Paint() override {
    ++paints;
    T::Paint();
  }
  int paints = 0;
};

// The pixel layout (0x00RRGGBB) of a colour, system colours resolved.
inline std::uint32_t Px(TColor color) { return ColorToPixel(ColorToRGB(color)); }

// A colour bitmap whose pixel (x, y) is `color(x, y)`.
inline std::unique_ptr<TBitmap> MakeBitmap(int width, int height, const std::function<TColor(int, int)>& color) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetWidth(width);
  bitmap->SetHeight(height);
  std::uint32_t* p = bitmap->Handle()->MutablePixels();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p[y * width + x] = Px(color(x, y));
  return bitmap;
}

// A pattern that differs from pixel to pixel, for checking what shows through.
inline TColor Pattern(int x, int y) { return RGBColor((x * 7) & 0xFF, (y * 11) & 0xFF, 0x40); }

inline constexpr TColor kGround = RGBColor(30, 90, 160);  // the form's colour
inline constexpr TColor kKey = RGBColor(252, 213, 76);    // the skin's key colour

class ControlsTest : public ::testing::Test {
 protected:
  static constexpr int kFormLeft = 100;
  static constexpr int kFormTop = 50;
  static constexpr int kFormWidth = 400;
  static constexpr int kFormHeight = 120;

  ControlsTest() {
    host::SetHost(&fake);
    app = std::make_unique<TApplication>();
    Application->CreateForm(form);
    form->SetBorderStyle(TFormBorderStyle::bsNone);
    form->SetBounds(kFormLeft, kFormTop, kFormWidth, kFormHeight);
    form->SetColor(kGround);
    form->Show();
    Idle();
  }
  ~ControlsTest() override {
    app.reset();
    host::SetHost(nullptr);
  }

  // One pass of the loop with nothing left waiting: input, hover, paint.
  void Idle() { Application->ProcessMessages(); }
  // Everything painted afresh, background first.
  void RepaintAll() {
    form->Invalidate();
    Idle();
  }
  std::uint32_t Pixel(int x, int y) const { return form->Pixels()[y * form->ClientWidth() + x]; }
  static host::Point Screen(int x, int y) { return {kFormLeft + x, kFormTop + y}; }
  // The screen position of a point of `control`.
  static host::Point Screen(const TControl& control, int x, int y) {
    const TPoint p = control.ClientToScreen({x, y});
    return {p.x, p.y};
  }

  // "" when the form shows `expected` in `area` (form coordinates), else the first difference.
  std::string Differences(const TRect& area, const std::function<std::uint32_t(int, int)>& expected) const {
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) {
        const std::uint32_t want = expected(x - area.left, y - area.top);
        if (Pixel(x, y) == want) continue;
        std::ostringstream out;
        out << std::hex << "at (" << std::dec << x - area.left << ", " << y - area.top << ") of the area: 0x"
            << std::hex << Pixel(x, y) << ", expected 0x" << want;
        return out.str();
      }
    return "";
  }
  std::string Differences(const TRect& area, TBitmap& expected) const {
    const std::uint32_t* p = expected.Handle()->Pixels();
    return Differences(area, [&](int x, int y) { return p[y * expected.Width() + x]; });
  }

  host::FakeHost fake;
  std::unique_ptr<TApplication> app;
  TForm* form = nullptr;
};
