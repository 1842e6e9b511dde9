#pragma once
// Lettering: DejaVu faces rasterised by FreeType through SDL_ttf into
// coverage masks, then laid over a picture in any colour.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/artwork/Image.h"

typedef struct _TTF_Font TTF_Font;

namespace art {

// Coverage of one rendered line: 0 (none) to 255 (full).
struct Mask {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;

  std::uint8_t At(int x, int y) const { return alpha[static_cast<std::size_t>(y * width + x)]; }
};

// The smallest rectangle holding every covered pixel; right and bottom exclusive.
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};
Box InkBox(const Mask& mask);

// Where the faces are found; set once before the first font is opened.
void SetFontDirectory(std::filesystem::path directory);

class Font {
 public:
  // `face` is a file name without extension, e.g. "DejaVuSans-Bold"; `pixels`
  // the em size. With an outline every glyph is widened by that many pixels.
  Font(std::string_view face, int pixels, int outline = 0);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  Mask Render(std::string_view text) const;
  int Width(std::string_view text) const;
  int LineHeight() const;
  int Ascent() const;  // from the top of a rendered line to its baseline

 private:
  TTF_Font* font_;
};

// Splits text into lines no wider than `width`, at spaces.
std::vector<std::string> Wrap(const Font& font, std::string_view text, int width);

// Lays the mask over the picture with its top-left corner at (x, y).
void Draw(Image& image, const Mask& mask, int x, int y, Rgb colour, double opacity = 1);

// Dark letters with a light shadow one pixel below and to the right, the
// skin's engraved look.
void DrawEngraved(Image& image, const Mask& mask, int x, int y, Rgb ink, Rgb shadow);

}  // namespace art
