/*
 * Keeps a bitmap's pixels in a reference-counted storage that takes one of three forms: an owned
 * 32-bit array, someone else's 32-bit array, or 8-bit indices with a palette. Row and single-pixel
 * reads translate indices on the way out and leave the form alone, while asking for a pixel
 * pointer expands the storage in place. A write pointer is handed out only after the bitmap has
 * detached from its sharers. Take a new one after sharing or resetting: the old one still points
 * into the earlier storage, which others may now hold.
 */
#include "platform/gdi/GdiBitmap.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/gdi/DeviceContext.h"

namespace gdi {

struct GdiBitmap::Storage {
  int width = 0;
  int height = 0;
  bool monochrome = false;
  std::vector<std::uint32_t> pixels;  // empty while indexed or borrowed
  std::uint32_t* borrowed = nullptr;  // someone else's pixels, never indexed
  std::uint32_t* Data() { return borrowed ? borrowed : pixels.data(); }
  const std::uint32_t* Data() const { return borrowed ? borrowed : pixels.data(); }
  // Indexed: `top` points into `ownIndices` or into bytes that outlive the storage.
  const std::uint8_t* top = nullptr;
  // In bytes; 0 unless indexed.
  std::ptrdiff_t stride = 0;
  std::vector<std::uint8_t> ownIndices;
  std::vector<std::uint32_t> palette;

  Storage() = default;
  Storage(const Storage&) = delete;  // `top` may point into `ownIndices`: see Expanded
  Storage& operator=(const Storage&) = delete;

  bool Indexed() const { return top != nullptr; }

  // Coordinates are not checked: the whole run from x to x + count must lie inside row y.
  void ReadRow(int x, int y, int count, std::uint32_t* out) const {
    if (count <= 0) return;
    if (!Indexed()) {
      std::memcpy(out, Data() + static_cast<std::ptrdiff_t>(y) * width + x, sizeof(std::uint32_t) * count);
      return;
    }
    // The stride may be negative: with -8, row 2 starts 16 bytes before `top`.
    ExpandRow(top + y * stride + x, count, palette.data(), out);
  }

  // Eight indices a load, written out: this runs under every panel's paint.
  static void ExpandRow(const std::uint8_t* __restrict in, int count, const std::uint32_t* __restrict colours,
                        std::uint32_t* __restrict out) {
    int i = 0;
    // Only on a little-endian machine is in[i] the lowest byte of the load; elsewhere the loop
    // below does all the work. A count of 19 takes two loads for 0 to 15 and leaves 16 to 18 to
    // that loop.
    for (; std::endian::native == std::endian::little && i + 8 <= count; i += 8) {
      std::uint64_t v;
      // A row may start at any address, so the eight bytes are copied rather than read through a
      // 64-bit pointer.
      std::memcpy(&v, in + i, sizeof v);
      out[i] = colours[v & 0xFF];
      out[i + 1] = colours[(v >> 8) & 0xFF];
      out[i + 2] = colours[(v >> 16) & 0xFF];
      out[i + 3] = colours[(v >> 24) & 0xFF];
      out[i + 4] = colours[(v >> 32) & 0xFF];
      out[i + 5] = colours[(v >> 40) & 0xFF];
      out[i + 6] = colours[(v >> 48) & 0xFF];
      out[i + 7] = colours[v >> 56];
    }
    for (; i < count; ++i) out[i] = colours[in[i]];
  }

  // The pixels as 32 bits, leaving this storage as it is.
  std::vector<std::uint32_t> Expanded() const {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) ReadRow(0, y, width, out.data() + static_cast<std::ptrdiff_t>(y) * width);
    return out;
  }

  void Expand() {
    if (!Indexed()) return;
    // Must come before `top` is cleared, because Expanded still reads through the indices and the
    // palette.
    pixels = Expanded();
    top = nullptr;
    stride = 0;
    // Swapping with a temporary gives the memory back; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(ownIndices);
    std::vector<std::uint32_t>().swap(palette);
  }
};

GdiBitmap::GdiBitmap(int width, int height, bool monochrome) { Reset(width, height, monochrome); }

GdiBitmap::GdiBitmap(std::uint32_t* borrowed, int width, int height) : storage_(std::make_shared<Storage>()) {
  storage_->width = width;
  storage_->height = height;
  storage_->borrowed = borrowed;
}

GdiBitmap::~GdiBitmap() {
  if (SelectedInto() != nullptr) SelectedInto()->SelectBitmap(nullptr);
}

int GdiBitmap::Width() const { return storage_->width; }
int GdiBitmap::Height() const { return storage_->height; }
bool GdiBitmap::Monochrome() const { return storage_->monochrome; }
bool GdiBitmap::Indexed() const { return storage_->Indexed(); }

const std::uint32_t* GdiBitmap::Pixels() const {
  storage_->Expand();
  return storage_->Data();
}

std::uint32_t* GdiBitmap::MutablePixels() {
  if (storage_.use_count() > 1) {
    auto copy = std::make_shared<Storage>();
    copy->width = storage_->width;
    copy->height = storage_->height;
    copy->monochrome = storage_->monochrome;
    // Expanded rather than Expand, so the other holders keep their compact indices.
    copy->pixels = storage_->Expanded();
    storage_ = std::move(copy);
  }
  // Does nothing after the copy above; it serves a sole holder that is still indexed.
  storage_->Expand();
  return storage_->Data();
}

std::uint32_t GdiBitmap::Pixel(int x, int y) const {
  std::uint32_t pixel = 0;
  storage_->ReadRow(x, y, 1, &pixel);
  return pixel;
}

void GdiBitmap::ReadRow(int x, int y, int count, std::uint32_t* out) const { storage_->ReadRow(x, y, count, out); }

// Borrowed pixels are copied, so that nobody else ever draws into them.
void GdiBitmap::ShareFrom(const GdiBitmap& other) {
  if (!other.storage_->borrowed) {
    storage_ = other.storage_;
    return;
  }
  Reset(other.Width(), other.Height(), false);
  std::copy_n(other.Pixels(), storage_->pixels.size(), storage_->pixels.begin());
}

bool GdiBitmap::SharesPixelsWith(const GdiBitmap& other) const { return storage_ == other.storage_; }

void GdiBitmap::Reset(int width, int height, bool monochrome) {
  // A new storage instead of clearing the old one, so bitmaps that share the old one keep their
  // picture.
  auto storage = std::make_shared<Storage>();
  storage->width = std::max(width, 0);
  storage->height = std::max(height, 0);
  storage->monochrome = monochrome;
  storage->pixels.assign(static_cast<std::size_t>(storage->width) * storage->height, 0);
  storage_ = std::move(storage);
}

void GdiBitmap::ResetIndexed(int width, int height, const IndexedPixels& pixels, bool inPlace) {
  if (width <= 0 || height <= 0) {
    Reset(width, height, false);
    return;
  }
  auto storage = std::make_shared<Storage>();
  storage->width = width;
  storage->height = height;
  // All 256 entries must be readable, however few the picture uses, since an index byte can reach
  // any of them.
  storage->palette.assign(pixels.palette, pixels.palette + 256);
  storage->top = pixels.top;
  storage->stride = pixels.stride;
  if (!inPlace) {
    // The copy is packed and top row first: a width of 5 with stride -8 becomes stride 5.
    storage->ownIndices.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
      std::memcpy(&storage->ownIndices[static_cast<std::size_t>(y) * width], pixels.top + y * pixels.stride, width);
    // Only after the resize, which may move the buffer.
    storage->top = storage->ownIndices.data();
    storage->stride = width;
  }
  storage_ = std::move(storage);
}

}  // namespace gdi
