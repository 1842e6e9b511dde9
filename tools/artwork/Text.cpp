/*
 * Turns text into coverage masks with SDL_ttf and blends them over pictures. A Font opens its face
 * from one shared directory, so TTF_Init and SetFontDirectory have to come first, and the Font has
 * to be gone before TTF_Quit. Render keeps only the alpha; InkBox finds what it covers, and Draw
 * supplies the colour.
 */
#include "tools/artwork/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

namespace art {
namespace {

std::filesystem::path& FontDirectory() {
  static std::filesystem::path directory;
  return directory;
}

}  // namespace

// A later change affects only fonts opened after it, as open ones keep their handle.
void SetFontDirectory(std::filesystem::path directory) { FontDirectory() = std::move(directory); }

Box InkBox(const Mask& mask) {
  // Starts inside out, so that the first covered pixel sets all four sides. A covered pixel makes
  // `right` at least 1, so 0 afterwards means a blank mask, which gives an empty box.
  Box box{mask.width, mask.height, 0, 0};
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x)
      if (mask.At(x, y)) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
      }
  if (box.right == 0) return {};
  return box;
}

Font::Font(std::string_view face, int pixels, int outline) {
  std::filesystem::path file = FontDirectory() / (std::string(face) + ".ttf");
  font_ = TTF_OpenFont(file.c_str(), pixels);
  if (!font_) throw std::runtime_error("cannot open font " + file.string() + ": " + TTF_GetError());
  // Explicit hinting keeps the glyphs the same whatever FreeType defaults to.
  TTF_SetFontHinting(font_, TTF_HINTING_NORMAL);
  TTF_SetFontKerning(font_, 1);
  TTF_SetFontOutline(font_, outline);
}

Font::~Font() { TTF_CloseFont(font_); }

Mask Font::Render(std::string_view text) const {
  std::string line(text);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font_, line.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) throw std::runtime_error("cannot render \"" + line + "\": " + TTF_GetError());
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!surface) throw std::runtime_error(std::string("cannot convert text surface: ") + SDL_GetError());
  Mask mask{surface->w, surface->h, {}};
  mask.alpha.reserve(static_cast<std::size_t>(surface->w * surface->h));
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    // The pitch is in bytes and may exceed four times the width, so rows are found by byte offset.
    // In ARGB8888 the alpha is the top byte, hence the shift by 24.
    auto row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) mask.alpha.push_back(static_cast<std::uint8_t>(row[x] >> 24));
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return mask;
}

int Font::Width(std::string_view text) const {
  int w = 0, h = 0;
  TTF_SizeUTF8(font_, std::string(text).c_str(), &w, &h);
  return w;
}

int Font::LineHeight() const { return TTF_FontLineSkip(font_); }

int Font::Ascent() const { return TTF_FontAscent(font_); }

std::vector<std::string> Wrap(const Font& font, std::string_view text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t space = text.find(' ', at);
    std::string_view word = text.substr(at, space == std::string_view::npos ? std::string_view::npos : space - at);
    std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    // A word wider than `width` still gets a line to itself, because an empty line takes any word.
    // Otherwise the whole candidate is measured, with its spaces and kerning, and the word that
    // overflows starts the next line.
    if (!line.empty() && font.Width(candidate) > width) {
      lines.push_back(line);
      line = std::string(word);
    } else {
      line = candidate;
    }
    if (space == std::string_view::npos) break;
    at = space + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void Draw(Image& image, const Mask& mask, int x, int y, Rgb colour, double opacity) {
  // Coverage and opacity multiply: 51 at opacity 0.5 blends with 0.1.
  for (int my = 0; my < mask.height; ++my)
    for (int mx = 0; mx < mask.width; ++mx)
      if (std::uint8_t a = mask.At(mx, my)) image.Blend(x + mx, y + my, colour, opacity * a / 255.0);
}

void DrawEngraved(Image& image, const Mask& mask, int x, int y, Rgb ink, Rgb shadow) {
  // The shadow comes first, so that the ink stays on top where they overlap.
  Draw(image, mask, x + 1, y + 1, shadow);
  Draw(image, mask, x, y, ink);
}

}  // namespace art
