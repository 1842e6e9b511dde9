#pragma once
// A font: TFont is what a control or canvas holds (name, height, style and
// colour, with a change event); its Handle is the drawing layer's shared font
// object for the same name, height and style (gdi::GdiFont), which text is
// measured and drawn with. Assigning an attribute its current value is no
// change.

#include <functional>
#include <string>

#include "platform/gdi/Color.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiFont.h"

class TFont {
 public:
  TFont();  // "MS Sans Serif", Height -11 (Size 8), regular, clWindowText

  const std::string& Name() const;
  void SetName(const std::string& name);
  int Height() const;  // pixels; negative: character height without leading
  void SetHeight(int height);
  int Size() const;  // points at 96 pixels per inch
  void SetSize(int points);
  TFontStyles Style() const;
  void SetStyle(TFontStyles style);
  TColor Color() const;
  void SetColor(TColor color);

  void Assign(const TFont& other);
  bool operator==(const TFont& other) const;

  // The drawing layer's font for these attributes (shared, never freed by the caller).
  gdi::HFONT Handle() const;

  std::function<void()> OnChange;  // after any real change

 private:
  void Changed();

  std::string name_;
  int height_;
  TFontStyles style_ = 0;
  TColor color_ = clWindowText;
};
