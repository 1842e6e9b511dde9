/*
 * Builds a picture with a size, a format, a transparent colour and a canvas on one GdiBitmap,
 * whose storage is swapped underneath while the object stays put, so the canvas can keep a plain
 * pointer to it. Loading first tries to keep an 8-bit BMP as indices and leaves other forms to
 * SDL, which yields 32-bit pixels. Size and format changes rebuild the storage and carry over the
 * overlapping part. Assigning, loading and changing size or format end by notifying the owner,
 * once the new state is complete.
 */
#include "platform/graphics/Bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <iterator>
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

  void Release() {
    // The context may be holding another bitmap by now, and that one must stay selected.
    if (dc_ != nullptr && gdi::GetCurrentBitmap(dc_) == bitmap_) dc_->SelectBitmap(nullptr);
  }

 protected:
  void HandleNeeded() override {
    // The context is made on first use, so a picture that is never drawn on needs none.
    if (dc_ == nullptr) {
      dc_ = gdi::CreateCompatibleDC(nullptr);
      ownsDc_ = true;
    }
    // Checked on each use, since Release may have taken the bitmap out in between.
    if (gdi::GetCurrentBitmap(dc_) != bitmap_) dc_->SelectBitmap(bitmap_);
  }

 private:
  gdi::GdiBitmap* bitmap_;
};

// Copies what fits of `from` into `to`; the rest of `to` is white, as a
// grown picture is.
void CopyOverlap(const gdi::GdiBitmap& from, gdi::GdiBitmap& to, bool toMono) {
  // Going from 3x2 to 5x4 copies the 3x2 corner and leaves the other 14 pixels white.
  std::uint32_t* out = to.MutablePixels();
  std::fill(out, out + static_cast<std::ptrdiff_t>(to.Width()) * to.Height(), kWhitePixel);
  const int w = std::min(from.Width(), to.Width()), h = std::min(from.Height(), to.Height());
  // Only exact white stays white, so 0xFEFEFE turns black; StoredPixel, by contrast, goes by
  // brightness. Monochrome pixels are already black or white and need no conversion.
  const bool toMonoFromColor = toMono && !from.Monochrome();
  for (int y = 0; y < h; ++y) {
    std::uint32_t* row = out + static_cast<std::ptrdiff_t>(y) * to.Width();
    from.ReadRow(0, y, w, row);
    if (toMonoFromColor)
      for (int x = 0; x < w; ++x) row[x] = row[x] == kWhitePixel ? kWhitePixel : 0;
  }
}

// Works at any address and on any byte order, for at most 4 bytes: 36 04 (hex) gives 0x0436, or
// 1078.
std::uint32_t LittleEndian(const std::uint8_t* p, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | p[i];
  return value;
}

// The pixels of an uncompressed 8-bit BMP with the common 40-byte header,
// as they are stored; false for every other form, which SDL reads.
bool FindIndexedPixels(const std::uint8_t* data, std::size_t size, int* width, int* height, gdi::IndexedPixels* pixels,
                       std::uint32_t (&palette)[256]) {
  constexpr std::size_t kHeaders = 14 + 40;
  // The size is tested first, which keeps the fixed header offsets below within the data.
  if (size < kHeaders || data[0] != 'B' || data[1] != 'M') return false;
  const std::uint32_t offset = LittleEndian(data + 10, 4);
  const auto w = static_cast<std::int32_t>(LittleEndian(data + 18, 4));
  const auto h = static_cast<std::int32_t>(LittleEndian(data + 22, 4));
  std::uint32_t colours = LittleEndian(data + 46, 4);
  // In a BMP header a colour count of 0 stands for the full palette.
  if (colours == 0) colours = 256;
  if (LittleEndian(data + 14, 4) != 40 || LittleEndian(data + 26, 2) != 1 || LittleEndian(data + 28, 2) != 8 ||
      LittleEndian(data + 30, 4) != 0 || colours > 256 || w <= 0 || h == 0 || h == INT32_MIN)
    return false;
  // Widened before the sign is dropped, and multiplied as 64 bits below, so that huge header
  // values cannot overflow.
  const std::uint64_t rows = h < 0 ? -static_cast<std::int64_t>(h) : h;
  // BMP rows are padded to a multiple of four bytes: a width of 5 takes 8.
  const std::uint64_t stride = (static_cast<std::uint64_t>(w) + 3) / 4 * 4;
  // The offset is compared before it is subtracted; otherwise size - offset could wrap around to a
  // huge number.
  if (kHeaders + 4 * colours > size || offset > size || stride * rows > size - offset) return false;
  // SDL refuses an index past the palette; so does this reading, by leaving it to SDL.
  const std::uint8_t* first = data + offset;
  for (std::uint64_t y = 0; y < rows; ++y)
    for (std::int32_t x = 0; x < w; ++x)
      if (first[y * stride + x] >= colours) return false;
  // ResetIndexed copies all 256 entries, so those past the file's colours need a defined value
  // too.
  std::fill(std::begin(palette), std::end(palette), 0);
  // Entries are stored blue, green, red and a fourth byte; reading three of them little-endian
  // gives 0x00RRGGBB.
  for (std::uint32_t i = 0; i < colours; ++i) palette[i] = LittleEndian(data + kHeaders + 4 * i, 3);
  *width = w;
  *height = static_cast<int>(rows);
  const bool bottomFirst = h > 0;
  // With three rows of 8 bytes stored bottom first, `top` is first + 16 and the stride -8, so row
  // 2 lands on `first`.
  pixels->top = bottomFirst ? first + (rows - 1) * stride : first;
  pixels->stride = bottomFirst ? -static_cast<std::ptrdiff_t>(stride) : static_cast<std::ptrdiff_t>(stride);
  pixels->palette = palette;
  return true;
}

}  // namespace

TBitmap::TBitmap()
    : bitmap_(std::make_unique<gdi::GdiBitmap>(0, 0, false)), canvas_(std::make_unique<BitmapCanvas>(bitmap_.get())) {}

TBitmap::~TBitmap() = default;

int TBitmap::Width() const { return bitmap_->Width(); }
int TBitmap::Height() const { return bitmap_->Height(); }
bool TBitmap::Empty() const { return Width() == 0 || Height() == 0; }
bool TBitmap::Monochrome() const { return bitmap_->Monochrome(); }

void TBitmap::SetWidth(int width) {
  // Clamped before the comparison, so that -5 on a picture of width 0 is no change and notifies
  // nobody.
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
  // `old` takes a share of the pixels, and Reset then gives bitmap_ a storage of its own. In the
  // other order the picture would be lost before it could be copied.
  old.ShareFrom(*bitmap_);
  bitmap_->Reset(width, height, monochrome);
  CopyOverlap(old, *bitmap_, monochrome);
}

// A null source empties the picture but leaves its transparency settings; a real one passes on its
// settings along with its pixels.
void TBitmap::Assign(const TBitmap* source) {
  if (source == this) return;
  if (source == nullptr) {
    bitmap_->Reset(0, 0, false);
  } else {
    bitmap_->ShareFrom(*source->bitmap_);
    transparentColor_ = source->transparentColor_;
    transparentMode_ = source->transparentMode_;
  }
  Changed();
}

bool TBitmap::SharesPixelsWith(const TBitmap& other) const { return bitmap_->SharesPixelsWith(*other.bitmap_); }

TColor TBitmap::TransparentColor() const {
  TColor color = clBlack;
  if (transparentMode_ == tmFixed) {
    color = ColorToRGB(transparentColor_);
  } else if (Monochrome()) {
    color = clWhite;
  } else if (!Empty()) {
    // The bottom left pixel decides. Pixel is used because Pixels would expand an indexed picture
    // just to look at it.
    color = PixelToColor(bitmap_->Pixel(0, Height() - 1));
  }
  return color | kPaletteRelative;
}

// Setting a colour also switches the mode to fixed. Another mode set later keeps the stored colour
// but no longer uses it. Neither setter notifies the owner.
void TBitmap::SetTransparentColor(TColor color) {
  transparentColor_ = color;
  transparentMode_ = tmFixed;
}

TTransparentMode TBitmap::TransparentMode() const { return transparentMode_; }

void TBitmap::SetTransparentMode(TTransparentMode mode) { transparentMode_ = mode; }

bool TBitmap::LoadFromResourceName(std::string_view name) {
  const resources::EmbeddedResource* resource = resources::Find(name);
  if (resource == nullptr) {
    std::fprintf(stderr, "qz: there is no picture named %.*s\n", static_cast<int>(name.size()), name.data());
    return false;
  }
  // Embedded bytes outlast the bitmaps, so indices can be used where they lie; LoadFromMemory
  // copies them, as its caller may free the buffer.
  return Load(resource->begin, resource->size(), true);
}

bool TBitmap::LoadFromMemory(const void* data, std::size_t size) { return Load(data, size, false); }

// The bitmap is touched only once the data has been decoded, so a failed load keeps the old
// picture and sends no notification.
bool TBitmap::Load(const void* data, std::size_t size, bool inPlace) {
  // SDL takes the size as an int, hence the upper limit.
  if (data == nullptr || size == 0 || size > static_cast<std::size_t>(INT_MAX)) {
    std::fprintf(stderr, "qz: cannot read a picture of %zu bytes\n", size);
    return false;
  }
  int width = 0, height = 0;
  gdi::IndexedPixels indexed;
  // May live on the stack even for an in-place load, because ResetIndexed copies the palette in
  // either case.
  std::uint32_t palette[256];
  if (FindIndexedPixels(static_cast<const std::uint8_t*>(data), size, &width, &height, &indexed, palette)) {
    bitmap_->ResetIndexed(width, height, indexed, inPlace);
    Changed();
    return true;
  }
  // The final 1 makes SDL close the stream itself, also on failure.
  SDL_Surface* loaded = SDL_LoadBMP_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1);
  // Converted to 32-bit colour, palette entries and 24-bit values stay exact.
  SDL_Surface* rgb = loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0) : nullptr;
  if (rgb == nullptr) {
    std::fprintf(stderr, "qz: cannot read a picture: %s\n", SDL_GetError());
    // `loaded` is null if reading failed and set if only the conversion did; SDL_FreeSurface
    // accepts both.
    SDL_FreeSurface(loaded);
    return false;
  }
  bitmap_->Reset(rgb->w, rgb->h, false);
  std::uint32_t* out = bitmap_->MutablePixels();
  for (int y = 0; y < rgb->h; ++y) {
    // Rows are stepped by the pitch, which is in bytes and may include padding.
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgb->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * rgb->pitch);
    // The mask clears the unused top byte, so that comparisons with plain 0x00RRGGBB values hold.
    for (int x = 0; x < rgb->w; ++x) out[static_cast<std::ptrdiff_t>(y) * rgb->w + x] = row[x] & kWhitePixel;
  }
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(loaded);
  Changed();
  return true;
}

// Looks only at the headers, so success does not promise that the picture loads. On failure the
// outputs are left as they were.
bool TBitmap::ResourceSize(std::string_view name, int* width, int* height) {
  const resources::EmbeddedResource* resource = resources::Find(name);
  // The file header (14 bytes), then an information header of at least 40
  // bytes whose width and height are 32-bit little-endian at 18 and 22; the
  // height is negative for rows stored top first.
  if (resource == nullptr || resource->size() < 26 || resource->begin[0] != 'B' || resource->begin[1] != 'M')
    return false;
  const auto at = [resource](std::size_t offset) {
    return static_cast<std::int32_t>(LittleEndian(resource->begin + offset, 4));
  };
  const std::int32_t header = at(14), w = at(18), h = at(22);
  // INT32_MIN is refused because negating it below would overflow.
  if (header < 40 || w <= 0 || h == 0 || h == INT32_MIN) return false;
  *width = w;
  *height = h < 0 ? -h : h;
  return true;
}

TCanvas& TBitmap::Canvas() { return *canvas_; }

gdi::HBITMAP TBitmap::Handle() const {
  // The cast holds because the constructor makes the canvas a BitmapCanvas. The handle stays owned
  // by this picture and must not outlive it.
  static_cast<BitmapCanvas&>(*canvas_).Release();
  return bitmap_.get();
}

void TBitmap::Changed() {
  if (OnChange) OnChange();
}
