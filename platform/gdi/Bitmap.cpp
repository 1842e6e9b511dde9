/*
 * Keeps a picture's pixels, size, format and transparent colour, and loads it from bitmap data in
 * memory. One GdiBitmap object serves for the whole life of a TBitmap: resizing, assigning and
 * loading refill it in place, because the canvas holds a plain pointer to it. Drawing goes through
 * the canvas's own memory context, and Handle first takes the bitmap out of that context so that
 * it can be selected into another. Changes of size or format, assignments and successful loads end
 * in Changed, which runs OnChange if it is set.
 */
#include "platform/gdi/Bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "platform/gdi/DeviceContext.h"
#include "resources/embedded.h"

namespace {

constexpr std::uint32_t kWhitePixel = 0xFFFFFF;

// The canvas of a bitmap: its own memory context with the bitmap selected.
// Reading the bitmap's handle takes the bitmap out of the context, so that
// the handle can be selected elsewhere; the next use of the canvas puts it back.
class BitmapCanvas final : public TCanvas {
 public:
  explicit BitmapCanvas(gdi::GdiBitmap* bitmap) : bitmap_(bitmap) {}

  // Does nothing before the first drawing, when there is no context yet, or when the bitmap has
  // already been taken out. The context itself is kept for the next use.
  void Release() {
    if (dc_ != nullptr && gdi::GetCurrentBitmap(dc_) == bitmap_) dc_->SelectBitmap(nullptr);
  }

 protected:
  void HandleNeeded() override {
    if (dc_ == nullptr) {
      dc_ = gdi::CreateCompatibleDC(nullptr);
      ownsDc_ = true;
    }
    // SelectBitmap refuses a bitmap that another context still holds, so whoever selected the
    // handle elsewhere has to take it out there before the canvas is used again.
    if (gdi::GetCurrentBitmap(dc_) != bitmap_) dc_->SelectBitmap(bitmap_);
  }

 private:
  gdi::GdiBitmap* bitmap_;
};

// Copies what fits of `from` into `to`; the rest of `to` is white, as a
// grown picture is.
void CopyOverlap(const gdi::GdiBitmap& from, gdi::GdiBitmap& to, bool toMono) {
  std::uint32_t* out = to.MutablePixels();
  std::fill(out, out + static_cast<std::ptrdiff_t>(to.Width()) * to.Height(), kWhitePixel);
  const int w = std::min(from.Width(), to.Width()), h = std::min(from.Height(), to.Height());
  // Going from colour to monochrome, only exact white stays white: 0xFFFFFF is kept, 0xFFFFFE
  // becomes black. The other cases copy the values, as monochrome pixels are stored as full black
  // or white.
  const bool toMonoFromColor = toMono && !from.Monochrome();
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* in = from.Pixels() + static_cast<std::ptrdiff_t>(y) * from.Width();
    std::uint32_t* row = out + static_cast<std::ptrdiff_t>(y) * to.Width();
    for (int x = 0; x < w; ++x)
      row[x] = toMonoFromColor ? (in[x] == kWhitePixel ? kWhitePixel : 0) : in[x];
  }
}

}  // namespace

TBitmap::TBitmap()
    : bitmap_(std::make_unique<gdi::GdiBitmap>(0, 0, false)),
      canvas_(std::make_unique<BitmapCanvas>(bitmap_.get())) {}

TBitmap::~TBitmap() = default;

int TBitmap::Width() const { return bitmap_->Width(); }
int TBitmap::Height() const { return bitmap_->Height(); }
bool TBitmap::Empty() const { return Width() == 0 || Height() == 0; }
bool TBitmap::Monochrome() const { return bitmap_->Monochrome(); }

void TBitmap::SetWidth(int width) {
  width = std::max(width, 0);
  if (width == Width()) return;
  Reformat(width, Height(), Monochrome());
  Changed();
}

void TBitmap::SetHeight(int height) {
  height = std::max(height, 0);
  if (height == Height()) return;
  Reformat(Width(), height, Monochrome());
  Changed();
}

void TBitmap::SetMonochrome(bool monochrome) {
  if (monochrome == Monochrome()) return;
  Reformat(Width(), Height(), monochrome);
  Changed();
}

void TBitmap::Reformat(int width, int height, bool monochrome) {
  gdi::GdiBitmap old(0, 0, false);
  // Takes hold of the pixels before Reset replaces them; without this there would be nothing left
  // to copy the overlap from.
  old.ShareFrom(*bitmap_);
  bitmap_->Reset(width, height, monochrome);
  CopyOverlap(old, *bitmap_, monochrome);
}

void TBitmap::Assign(const TBitmap* source) {
  if (source == this) return;
  // Assigning nullptr empties the picture but leaves the transparent colour and mode as they were.
  if (source == nullptr) {
    bitmap_->Reset(0, 0, false);
  } else {
    bitmap_->ShareFrom(*source->bitmap_);
    transparentColor_ = source->transparentColor_;
    transparentMode_ = source->transparentMode_;
  }
  Changed();
}

bool TBitmap::SharesPixelsWith(const TBitmap& other) const {
  return bitmap_->SharesPixelsWith(*other.bitmap_);
}

TColor TBitmap::TransparentColor() const {
  TColor color = clBlack;
  if (transparentMode_ == tmFixed) {
    color = ColorToRGB(transparentColor_);
  } else if (Monochrome()) {
    color = clWhite;
  } else if (!Empty()) {
    // The bottom left pixel decides. Rows are stored top first, so in a 4 x 3 picture it is at
    // index (3 - 1) * 4 = 8.
    color = PixelToColor(bitmap_->Pixels()[static_cast<std::ptrdiff_t>(Height() - 1) * Width()]);
  }
  return color | kPaletteRelative;
}

// Also switches to the fixed mode, so a caller who wants another mode has to set it after the
// colour.
void TBitmap::SetTransparentColor(TColor color) {
  transparentColor_ = color;
  transparentMode_ = tmFixed;
}

TTransparentMode TBitmap::TransparentMode() const { return transparentMode_; }

void TBitmap::SetTransparentMode(TTransparentMode mode) { transparentMode_ = mode; }

bool TBitmap::LoadFromResourceName(std::string_view name) {
  const resources::EmbeddedResource* resource = resources::Find(name);
  if (resource == nullptr) {
    std::fprintf(stderr, "qz: there is no picture named %.*s\n", static_cast<int>(name.size()),
                 name.data());
    return false;
  }
  return LoadFromMemory(resource->begin, resource->size());
}

bool TBitmap::LoadFromMemory(const void* data, std::size_t size) {
  if (data == nullptr || size == 0 || size > static_cast<std::size_t>(INT_MAX)) {
    std::fprintf(stderr, "qz: cannot read a picture of %zu bytes\n", size);
    return false;
  }
  // The final 1 has SDL close the memory stream itself, whether or not the load succeeds.
  SDL_Surface* loaded = SDL_LoadBMP_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1);
  // Converted to 32-bit colour, palette entries and 24-bit values stay exact.
  SDL_Surface* rgb =
      loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0) : nullptr;
  if (rgb == nullptr) {
    std::fprintf(stderr, "qz: cannot read a picture: %s\n", SDL_GetError());
    SDL_FreeSurface(loaded);
    return false;
  }
  bitmap_->Reset(rgb->w, rgb->h, false);
  std::uint32_t* out = bitmap_->MutablePixels();
  for (int y = 0; y < rgb->h; ++y) {
    // Rows are stepped by the surface's pitch in bytes, which may be more than four times the
    // width. The mask clears the unused top byte, so that comparisons with plain colours hold.
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(rgb->pixels) + static_cast<std::ptrdiff_t>(y) * rgb->pitch);
    for (int x = 0; x < rgb->w; ++x) out[static_cast<std::ptrdiff_t>(y) * rgb->w + x] = row[x] & kWhitePixel;
  }
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(loaded);
  Changed();
  return true;
}

bool TBitmap::ResourceSize(std::string_view name, int* width, int* height) {
  const resources::EmbeddedResource* resource = resources::Find(name);
  // The file header (14 bytes), then an information header of at least 40
  // bytes whose width and height are 32-bit little-endian at 18 and 22; the
  // height is negative for rows stored top first.
  if (resource == nullptr || resource->size() < 26 || resource->begin[0] != 'B' || resource->begin[1] != 'M')
    return false;
  // Built byte by byte, the value depends neither on the host's byte order nor on alignment: bytes
  // 40 01 00 00 (hex) give 320.
  const auto at = [resource](std::size_t offset) {
    const unsigned char* p = resource->begin + offset;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                     static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
  };
  const std::int32_t header = at(14), w = at(18), h = at(22);
  // INT32_MIN is turned away because its negation below would overflow.
  if (header < 40 || w <= 0 || h == 0 || h == INT32_MIN) return false;
  *width = w;
  *height = h < 0 ? -h : h;
  return true;
}

TCanvas& TBitmap::Canvas() { return *canvas_; }

gdi::HBITMAP TBitmap::Handle() const {
  static_cast<BitmapCanvas&>(*canvas_).Release();
  return bitmap_.get();
}

void TBitmap::Changed() {
  if (OnChange) OnChange();
}
