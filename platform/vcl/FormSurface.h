#pragma once
// TFormSurface: the pixels a form's controls paint into (its client area, in
// form coordinates), with what is still to be painted and what is painted
// but not yet presented. While the form is shown it is the window's own
// store where the host lends one of the form's size, else a buffer of its
// own; while hidden, a buffer of one pixel that keeps every drawing call
// valid.
//
// A lend lasts until the next LendStore for the window: every lend carries
// the serial of the call that made it, and only the lend of the latest call
// is painted in or presented. The host takes its store back with an Exposed
// event (a new store, say after a resize), after which the form binds again.
//
// From a buffer of its own the surface presents only what differs from what
// the window shows (the host tells); in a lent store, whose pixels shown are
// painted over, the painted rectangles.

#include <cstddef>
#include <cstdint>

#include "platform/gdi/Gdi.h"
#include "platform/host/host.h"
#include "platform/vcl/Region.h"

class TFormSurface {
 public:
  TFormSurface();
  ~TFormSurface();
  TFormSurface(const TFormSurface&) = delete;
  TFormSurface& operator=(const TFormSurface&) = delete;

  // Binds the surface for a client area of `width` x `height`, shown in
  // `window` or hidden; all of it is then to be painted and presented.
  void Bind(bool shown, host::WindowId window, int width, int height);
  // The host's Exposed event: a lent store may be a new one now, its pixels
  // lost, and the old one gone, so the surface binds again and repaints; so
  // does one that the host lends a store only now. A buffer of its own still
  // holds the picture, which is presented again.
  void Exposed(host::WindowId window);

  gdi::HDC DC() const { return dc_; }
  const std::uint32_t* Pixels() const;  // width per row while shown
  std::size_t HeldPixels() const;       // none in a lent store
  bool InLentStore() const { return lend_.pixels && lend_.serial == serial_; }

  // Rectangles in form coordinates, clipped to the client area.
  void AddUpdate(const TRect& formRect);
  void AddPresent(const TRect& formRect);
  bool UpdatePending() const { return !update_.Empty(); }
  // Hands over the area to paint; once painted, it is to be presented.
  TRegion TakeUpdate();
  void Painted(const TRegion& area);

  // Presents what changed, or all of it when the window's pixels are unknown.
  void Present(host::WindowId window);
  void PresentAll(host::WindowId window);

 private:
  // A store lent by the host, stamped with the serial of its LendStore call.
  struct Lend {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t serial = 0;
  };

  Lend TakeLend(host::WindowId window);
  void BindTo(Lend lend);
  TRect Client() const { return {0, 0, width_, height_}; }

  int width_ = 0;
  int height_ = 0;
  bool shown_ = false;
  gdi::HDC dc_ = nullptr;
  gdi::HBITMAP buffer_ = nullptr;
  gdi::HGDIOBJ firstBitmap_ = nullptr;
  Lend lend_;                 // the store buffer_ paints in, when it is lent
  std::uint64_t serial_ = 0;  // of the latest LendStore call
  TRegion update_;
  TRegion present_;
  bool presentAll_ = true;  // the host's pixels are unknown: present everything
};
