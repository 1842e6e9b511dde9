#include "platform/vcl/FormSurface.h"

#include <algorithm>
#include <vector>

#include "platform/gdi/GdiBitmap.h"

TFormSurface::TFormSurface() : dc_(gdi::CreateCompatibleDC(nullptr)) {}

TFormSurface::~TFormSurface() {
  gdi::SelectObject(dc_, firstBitmap_);
  gdi::DeleteObject(buffer_);
  gdi::DeleteDC(dc_);
}

TFormSurface::Lend TFormSurface::TakeLend(host::WindowId window) {
  const host::WindowStore store = host::TheHost().LendStore(window);
  return {store.pixels, store.width, store.height, ++serial_};
}

void TFormSurface::Bind(bool shown, host::WindowId window, int width, int height) {
  width_ = width;
  height_ = height;
  shown_ = shown;
  BindTo(shown && window ? TakeLend(window) : Lend{});
}

// Paints in `lend` when it is a store of the client area's size.
void TFormSurface::BindTo(Lend lend) {
  gdi::HBITMAP fresh = nullptr;
  if (lend.pixels && lend.width == width_ && lend.height == height_) {
    fresh = new gdi::GdiBitmap(lend.pixels, width_, height_);
  } else {
    lend = {};
    fresh = gdi::CreateBitmap(shown_ ? std::max(width_, 1) : 1, shown_ ? std::max(height_, 1) : 1, 1, 32, nullptr);
  }
  gdi::HGDIOBJ previous = gdi::SelectObject(dc_, fresh);
  if (!firstBitmap_) firstBitmap_ = previous;
  if (buffer_) gdi::DeleteObject(buffer_);
  buffer_ = fresh;
  lend_ = lend;
  presentAll_ = true;
  update_.Clear();
  present_.Clear();
  AddUpdate(Client());
}

void TFormSurface::Exposed(host::WindowId window) {
  if (shown_) {
    const bool wasLent = lend_.pixels != nullptr;
    const Lend fresh = TakeLend(window);
    if (wasLent || fresh.pixels) {
      BindTo(fresh);
      return;
    }
  }
  PresentAll(window);
}

const std::uint32_t* TFormSurface::Pixels() const { return buffer_->Pixels(); }

std::size_t TFormSurface::HeldPixels() const {
  return lend_.pixels ? 0 : static_cast<std::size_t>(buffer_->Width()) * buffer_->Height();
}

void TFormSurface::AddUpdate(const TRect& formRect) {
  const TRect r = TRegion::Intersection(formRect, Client());
  if (!TRegion::IsEmpty(r)) update_.Add(r);
}

void TFormSurface::AddPresent(const TRect& formRect) {
  const TRect r = TRegion::Intersection(formRect, Client());
  if (!TRegion::IsEmpty(r)) present_.Add(r, 64);
}

TRegion TFormSurface::TakeUpdate() {
  TRegion area;
  std::swap(area, update_);
  return area;
}

void TFormSurface::Painted(const TRegion& area) {
  for (const TRect& r : area.Rects()) AddPresent(r);
}

void TFormSurface::Present(host::WindowId window) {
  if (!window || !shown_) return;
  // A store taken back is neither read nor shown; the Exposed event that
  // follows binds the new one.
  if (lend_.pixels && !InLentStore()) return;
  const int stride = std::max(width_, 1);
  const host::PixelView view{Pixels(), std::max(width_, 1), std::max(height_, 1), stride};
  host::Host& h = host::TheHost();
  // The host compares a buffer of the form's own with what it shows: the
  // surface keeps no copy of that. Painted into the host's store, the pixels
  // shown are gone, and what was painted is presented.
  std::vector<host::Rect> boxes;
  if (presentAll_) {
    if (width_ > 0 && height_ > 0) boxes.push_back({0, 0, width_, height_});
  } else {
    for (const TRect& r : present_.Rects()) {
      const host::Rect painted{r.left, r.top, r.right - r.left, r.bottom - r.top};
      const host::Rect box = lend_.pixels ? painted : h.Changed(window, view, painted);
      if (box.w > 0 && box.h > 0) boxes.push_back(box);
    }
  }
  presentAll_ = false;
  present_.Clear();
  for (const host::Rect& b : boxes) h.Present(window, view, b);
}

void TFormSurface::PresentAll(host::WindowId window) {
  presentAll_ = true;
  Present(window);
}
