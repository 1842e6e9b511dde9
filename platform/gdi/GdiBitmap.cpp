#include "platform/gdi/GdiBitmap.h"

#include <algorithm>

#include "platform/gdi/DeviceContext.h"

namespace gdi {

struct GdiBitmap::Storage {
  int width = 0;
  int height = 0;
  bool monochrome = false;
  std::vector<std::uint32_t> pixels;
  std::uint32_t* borrowed = nullptr;  // instead of `pixels`
  std::uint32_t* Data() { return borrowed ? borrowed : pixels.data(); }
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

const std::uint32_t* GdiBitmap::Pixels() const { return storage_->Data(); }

std::uint32_t* GdiBitmap::MutablePixels() {
  if (storage_.use_count() > 1) storage_ = std::make_shared<Storage>(*storage_);
  return storage_->Data();
}

void GdiBitmap::ShareFrom(const GdiBitmap& other) {
  if (!other.storage_->borrowed) {
    storage_ = other.storage_;
    return;
  }
  Reset(other.Width(), other.Height(), false);
  std::copy_n(other.Pixels(), storage_->pixels.size(), storage_->pixels.begin());
}

bool GdiBitmap::SharesPixelsWith(const GdiBitmap& other) const {
  return storage_ == other.storage_;
}

void GdiBitmap::Reset(int width, int height, bool monochrome) {
  auto storage = std::make_shared<Storage>();
  storage->width = std::max(width, 0);
  storage->height = std::max(height, 0);
  storage->monochrome = monochrome;
  storage->pixels.assign(static_cast<std::size_t>(storage->width) * storage->height, 0);
  storage_ = std::move(storage);
}

}  // namespace gdi
