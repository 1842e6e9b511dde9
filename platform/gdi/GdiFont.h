#pragma once
// The drawing layer's font object and the styles a font is asked for in.
// "MS Sans Serif" (the default) is served by the embedded DejaVu Sans, sized
// so that height -11 gives a line of 13 pixels.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"

enum TFontStyle : unsigned { fsBold = 1u << 0, fsItalic = 1u << 1, fsUnderline = 1u << 2 };
using TFontStyles = unsigned;

struct _TTF_Font;

namespace gdi {

// One line of text as coverage: 0 (background) to 255 (ink), row-major.
struct GlyphCoverage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;
};

// The drawing layer's font object (HFONT): a face at a pixel size, rasterised
// with SDL_ttf from the embedded DejaVu faces. Fonts are shared: Get returns
// the one object for a (name, height, style) and the layer keeps it until the
// program ends. The face is opened on first use.
class GdiFont : public GdiObject {
 public:
  // Height as the desktop API gives it: negative, the character height without
  // internal leading; positive, the whole cell height.
  static GdiFont* Get(const std::string& name, int height, TFontStyles style);
  // "MS Sans Serif", height -11, regular.
  static GdiFont* Default();

  ~GdiFont() override;

  const std::string& Name() const { return name_; }
  int Height() const { return height_; }
  TFontStyles Style() const { return style_; }

  // The face's point size that serves this font (pixels per em).
  int PointSize() const;

  // Metrics in pixels; 0 when no face could be opened.
  int LineHeight();  // one text line: ascent + descent
  int Ascent();
  int Descent();  // below the baseline, positive
  int AverageCharWidth();
  SIZE Measure(std::string_view text);  // cx: advance of the line, cy: LineHeight()
  // The line rendered as coverage, Measure(text).cx x LineHeight(); false when empty or unrenderable.
  bool Render(std::string_view text, GlyphCoverage& out);

 private:
  GdiFont(std::string name, int height, TFontStyles style);
  _TTF_Font* Face();

  std::string name_;
  int height_;
  TFontStyles style_;
  _TTF_Font* face_ = nullptr;
  bool tried_ = false;
};

}  // namespace gdi
