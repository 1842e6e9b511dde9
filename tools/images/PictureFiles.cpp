/*
 * Turns a picture in memory into PNG bytes and reads palette bitmaps into the same form. For
 * writing, the sizes are checked first, then row pointers and palette entries are gathered in one
 * structure, and libpng hands its output back through a callback that appends to it. Reading
 * copies an SDL surface row by row, dropping any padding.
 */
#include "tools/images/PictureFiles.h"

#include <SDL.h>
#include <png.h>

#include <csetjmp>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <utility>

namespace images {
namespace {

// The rows point into the picture's own pixels, so the picture must stay alive and unchanged while
// it is encoded.
struct Encoding {
  const Picture* picture;
  std::vector<png_bytep> rows;
  std::vector<png_color> palette;
  Bytes out;
};

void Append(png_structp png, png_bytep data, std::size_t size) {
  Bytes& out = static_cast<Encoding*>(png_get_io_ptr(png))->out;
  out.insert(out.end(), data, data + size);
}

// Nothing is buffered here. An empty function is passed because libpng's default flush, used for a
// null one, treats the io pointer as a FILE.
void Flush(png_structp) {}

// libpng reports an error by a long jump back into this frame, so nothing in
// it has a destructor to skip; everything it fills lives in `e`.
bool Encode(png_structp png, png_infop info, Encoding& e) {
  // The first pass returns 0 and goes on; a libpng error lands here again with a nonzero value. It
  // must therefore come before the calls that can fail.
  if (setjmp(png_jmpbuf(png))) return false;
  const Picture& p = *e.picture;
  const bool indexed = !p.palette.empty();
  png_set_write_fn(png, &e, Append, Flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(p.width), static_cast<png_uint_32>(p.height), 8,
               indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (indexed) png_set_PLTE(png, info, e.palette.data(), static_cast<int>(e.palette.size()));
  png_set_compression_level(png, 9);
  // The tools' flat-coloured pictures compress best unfiltered: libpng's
  // choice of filters made the icons a third larger.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_rows(png, info, e.rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  return true;
}

// The bytes of one row, or 0 for a picture whose pixels or palette do not fit its size.
std::size_t Stride(const Picture& p) {
  // A row 10 pixels wide takes 30 bytes in RGB and 10 with a palette. A negative width gives a
  // meaningless product here, but the check below rejects it before comparing sizes.
  const std::size_t stride = static_cast<std::size_t>(p.width) * (p.palette.empty() ? 3 : 1);
  const bool fits = p.width > 0 && p.height > 0 && p.pixels.size() == stride * static_cast<std::size_t>(p.height) &&
                    p.palette.size() % 3 == 0 && p.palette.size() <= 3 * 256;
  return fits ? stride : 0;
}

}  // namespace

Bytes Png(const Picture& picture) {
  const std::size_t stride = Stride(picture);
  if (stride == 0)
    throw std::runtime_error("a picture of " + std::to_string(picture.width) + "x" + std::to_string(picture.height) +
                             " does not match its pixels or palette");
  Encoding e{&picture, {}, {}, {}};
  // The cast is needed because libpng takes row pointers that are not const.
  for (int y = 0; y < picture.height; ++y)
    e.rows.push_back(const_cast<png_bytep>(picture.pixels.data() + stride * static_cast<std::size_t>(y)));
  for (std::size_t i = 0; i < picture.palette.size(); i += 3)
    e.palette.push_back({picture.palette[i], picture.palette[i + 1], picture.palette[i + 2]});
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  // If either structure cannot be made, info is null and encoding is skipped; the destroy call
  // below accepts null and runs before the throw, so neither path leaks.
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  const bool written = info && Encode(png, info, e);
  png_destroy_write_struct(&png, &info);
  if (!written) throw std::runtime_error("libpng could not write the picture");
  return std::move(e.out);
}

std::optional<Picture> ReadBmp8(const std::filesystem::path& path, std::string& error) {
  SDL_Surface* surface = SDL_LoadBMP(path.c_str());
  if (!surface) {
    error = SDL_GetError();
    return std::nullopt;
  }
  std::optional<Picture> picture;
  const SDL_Palette* palette = surface->format->palette;
  if (surface->format->BitsPerPixel != 8 || !palette) {
    error = "not an 8-bit palette bitmap";
  } else {
    picture = Picture{surface->w, surface->h, {}, {}};
    for (const SDL_Color& c : std::span(palette->colors, static_cast<std::size_t>(palette->ncolors)))
      picture->palette.insert(picture->palette.end(), {c.r, c.g, c.b});
    // The pitch can exceed the width, as with 12 bytes for a row of 10 pixels, so only the first w
    // bytes are copied while the pointer moves by the whole pitch.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y, row += surface->pitch)
      picture->pixels.insert(picture->pixels.end(), row, row + surface->w);
  }
  // The palette belongs to the surface, so this has to wait until the colours are copied; the
  // wrong-depth case passes here too.
  SDL_FreeSurface(surface);
  return picture;
}

}  // namespace images
