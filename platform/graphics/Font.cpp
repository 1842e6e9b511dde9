/*
 * Holds the attributes of a font and reports real changes through OnChange. The setters compare
 * first and then call Changed(); SetSize goes through SetHeight and so reports in the same way.
 * Handle() looks the shared font up by name, height and style at each call, so the colour plays no
 * part in it.
 */
#include "platform/graphics/Font.h"

namespace {

// Pixels per inch of the screen the program was laid out on.
constexpr int kPixelsPerInch = 96;

// a * b / c rounded to the nearest, halves away from zero.
int MulDiv(int a, int b, int c) {
  // The product is formed in 64 bits, and half the divisor is added away from zero because
  // division truncates. Height -11 gives -792, then -840 / 96 = -8, so Size() is 8.
  const long long product = static_cast<long long>(a) * b;
  const long long half = c / 2;
  return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

TFont::TFont() : name_("MS Sans Serif"), height_(-11) {}

const std::string& TFont::Name() const { return name_; }

void TFont::SetName(const std::string& name) {
  if (name == name_) return;
  name_ = name;
  Changed();
}

int TFont::Height() const { return height_; }

void TFont::SetHeight(int height) {
  if (height == height_) return;
  height_ = height;
  Changed();
}

int TFont::Size() const { return -MulDiv(height_, 72, kPixelsPerInch); }

void TFont::SetSize(int points) { SetHeight(-MulDiv(points, kPixelsPerInch, 72)); }

TFontStyles TFont::Style() const { return style_; }

void TFont::SetStyle(TFontStyles style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}

TColor TFont::Color() const { return color_; }

void TFont::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

void TFont::Assign(const TFont& other) {
  // Compared as a whole, so that several differing attributes raise one event.
  if (other == *this) return;
  name_ = other.name_;
  height_ = other.height_;
  style_ = other.style_;
  color_ = other.color_;
  Changed();
}

bool TFont::operator==(const TFont& other) const {
  return name_ == other.name_ && height_ == other.height_ && style_ == other.style_ && color_ == other.color_;
}

gdi::HFONT TFont::Handle() const { return gdi::GdiFont::Get(name_, height_, style_); }

void TFont::Changed() {
  if (OnChange) OnChange();
}
