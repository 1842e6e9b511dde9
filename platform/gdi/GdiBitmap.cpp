#include "platform/gdi/GdiBitmap.h"

#include <algorithm>

#include "platform/gdi/DeviceContext.h"

namespace gdi {

struct GdiBitmap::Storage {
  int width = 0;
  int height = 0;
  bool monochrome = false;
  std::vector<std::uint32_t> pixels;
};

GdiBitmap::GdiBitmap(int width, int height, bool monochrome) { Reset(width, height, monochrome); }

GdiBitmap::~GdiBitmap() {
  if (SelectedInto() != nullptr) SelectedInto()->SelectBitmap(nullptr);
}

int GdiBitmap::Width() const { return storage_->width; }
int GdiBitmap::Height() const { return storage_->height; }
bool GdiBitmap::Monochrome() const { return storage_->monochrome; }

const std::uint32_t* GdiBitmap::Pixels() const { return storage_->pixels.data(); }

std::uint32_t* GdiBitmap::MutablePixels() {
  if (storage_.use_count() > 1) storage_ = std::make_shared<Storage>(*storage_);
  return storage_->pixels.data();
}

void GdiBitmap::ShareFrom(const GdiBitmap& other) { storage_ = other.storage_; }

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
