#include "platform/gdi/GdiFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <tuple>

#include "resources/embedded.h"

namespace gdi {

namespace {

// The face's point size whose line is 13 pixels: DejaVu Sans at 11 has ascent
// 11 and descent 2, the metrics of the dialog font at height -11.
constexpr int kDefaultHeight = -11;
constexpr int kDefaultPoints = 11;
constexpr int kDefaultLine = 13;

// SDL_ttf starts once, on the first face. FreeType reads FREETYPE_PROPERTIES
// while it starts; the variable is held back meanwhile so that glyphs do not
// change with the environment.
bool StartTtf() {
  static const bool started = [] {
    const char* held = std::getenv("FREETYPE_PROPERTIES");
    const std::string saved = held != nullptr ? held : "";
    if (held != nullptr) unsetenv("FREETYPE_PROPERTIES");
    const bool ok = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (held != nullptr) setenv("FREETYPE_PROPERTIES", saved.c_str(), 1);
    if (!ok) std::fprintf(stderr, "qz: cannot start the font renderer: %s\n", TTF_GetError());
    return ok;
  }();
  return started;
}

using FontKey = std::tuple<std::string, int, TFontStyles>;

}  // namespace

GdiFont* GdiFont::Get(const std::string& name, int height, TFontStyles style) {
  // The fonts live as long as the program: contexts and canvases hold them
  // without owning them.
  static auto* cache = new std::map<FontKey, std::unique_ptr<GdiFont>>();
  auto& slot = (*cache)[FontKey{name, height, style}];
  if (!slot) slot.reset(new GdiFont(name, height, style));
  return slot.get();
}

GdiFont* GdiFont::Default() {
  static GdiFont* const font = Get("MS Sans Serif", kDefaultHeight, 0);
  return font;
}

GdiFont::GdiFont(std::string name, int height, TFontStyles style)
    : name_(std::move(name)), height_(height), style_(style) {}

GdiFont::~GdiFont() {
  if (face_ != nullptr) TTF_CloseFont(face_);
}

int GdiFont::PointSize() const {
  // Every name is served by the one embedded sans-serif face. A negative
  // height is the em size in pixels; a positive one is a whole line, which
  // scales as the default's 13-pixel line to its 11-pixel em.
  if (height_ < 0) return -height_;
  if (height_ == 0) return kDefaultPoints;
  return std::max(1, (height_ * kDefaultPoints + kDefaultLine / 2) / kDefaultLine);
}

TTF_Font* GdiFont::Face() {
  if (tried_) return face_;
  tried_ = true;
  if (!StartTtf()) return nullptr;
  const char* file = (style_ & fsBold) != 0 ? "DejaVuSans-Bold" : "DejaVuSans";
  const resources::EmbeddedResource* data = resources::Find(file);
  if (data == nullptr) {
    std::fprintf(stderr, "qz: the font face %s is not embedded; text is not drawn\n", file);
    return nullptr;
  }
  // The embedded bytes live as long as the program, as SDL_ttf needs them to.
  SDL_RWops* rw = SDL_RWFromConstMem(data->begin, static_cast<int>(data->size()));
  face_ = rw != nullptr ? TTF_OpenFontRW(rw, 1, PointSize()) : nullptr;
  if (face_ == nullptr) {
    std::fprintf(stderr, "qz: cannot open the font face %s: %s\n", file, TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(face_, TTF_HINTING_NORMAL);
  int ttfStyle = TTF_STYLE_NORMAL;
  if ((style_ & fsItalic) != 0) ttfStyle |= TTF_STYLE_ITALIC;
  if ((style_ & fsUnderline) != 0) ttfStyle |= TTF_STYLE_UNDERLINE;
  TTF_SetFontStyle(face_, ttfStyle);
  return face_;
}

int GdiFont::LineHeight() { return Face() != nullptr ? TTF_FontHeight(face_) : 0; }

int GdiFont::Ascent() { return Face() != nullptr ? TTF_FontAscent(face_) : 0; }

int GdiFont::Descent() { return Face() != nullptr ? -TTF_FontDescent(face_) : 0; }

int GdiFont::AverageCharWidth() {
  // The advance of a lower-case x, the usual stand-in for the average width.
  int advance = 0;
  if (Face() == nullptr || TTF_GlyphMetrics32(face_, 'x', nullptr, nullptr, nullptr, nullptr, &advance) != 0) return 0;
  return advance;
}

SIZE GdiFont::Measure(std::string_view text) {
  SIZE size{0, LineHeight()};
  if (text.empty() || face_ == nullptr) return size;
  const std::string line(text);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(face_, line.c_str(), &w, &h) == 0) size.cx = w;
  return size;
}

bool GdiFont::Render(std::string_view text, GlyphCoverage& out) {
  if (text.empty() || Face() == nullptr) return false;
  const std::string line(text);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(face_, line.c_str(), SDL_Color{255, 255, 255, 255});
  if (surface == nullptr) return false;
  out.width = surface->w;
  out.height = surface->h;
  out.alpha.resize(static_cast<std::size_t>(out.width) * out.height);
  const Uint32 mask = surface->format->Amask;
  const int shift = surface->format->Ashift;
  for (int y = 0; y < out.height; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < out.width; ++x)
      out.alpha[static_cast<std::size_t>(y) * out.width + x] = static_cast<std::uint8_t>((row[x] & mask) >> shift);
  }
  SDL_FreeSurface(surface);
  return true;
}

}  // namespace gdi
