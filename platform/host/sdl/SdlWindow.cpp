#include "platform/host/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/host/sdl/SdlVideoDriver.h"
#include "platform/host/sdl/X11Pointer.h"

namespace host {

namespace {

constexpr std::size_t kMovesKept = 16;

SDL_HitTestResult HitTest(SDL_Window* /*window*/, const SDL_Point* area, void* data) {
  const auto* self = static_cast<const SdlWindow*>(data);
  return self->InDragStrip({area->x, area->y}) ? SDL_HITTEST_DRAGGABLE : SDL_HITTEST_NORMAL;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(int width, int height, SdlWindow* owner, WindowId ownerId, int scale) {
  // High density where the driver scales itself (Wayland: a buffer at the
  // output's scale, the window's surface drawn into it in whole blocks).
  Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
  if (owner) flags |= SDL_WINDOW_SKIP_TASKBAR;
  // Created where the position record starts, so that record and screen agree.
  SDL_Window* window = SDL_CreateWindow("", 0, 0, std::max(width, 1) * scale, std::max(height, 1) * scale, flags);
  if (!window) return nullptr;
  // Only a hint to the window manager; drivers without one refuse it harmlessly.
  if (owner) SDL_SetWindowModalFor(window, owner->window_);
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, owner ? ownerId : 0, scale));
}

SdlWindow::SdlWindow(SDL_Window* window, WindowId owner, int scale)
    : window_(window), scale_(scale), owner_(owner), sdlId_(SDL_GetWindowID(window)), x11Window_(X11WindowOf(window)) {}

SdlWindow::~SdlWindow() { SDL_DestroyWindow(window_); }

Point SdlWindow::ScreenOf(Point relative) const {
  return {position_.x + FloorDiv(relative.x, scale_), position_.y + FloorDiv(relative.y, scale_)};
}

Point SdlWindow::Size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w / scale_, h / scale_};
}

Point SdlWindow::Origin() const { return {position_.x * scale_ + rest_.x, position_.y * scale_ + rest_.y}; }

void SdlWindow::Move(Point screen, Point rest) {
  // A move waits for the window manager on X11, so skip the ones that change nothing.
  if (screen == position_ && rest == rest_) return;
  position_ = screen;
  rest_ = rest;
  const Point origin = Origin();
  if (moves_.size() == kMovesKept) moves_.erase(moves_.begin());
  moves_.push_back(origin);
  SDL_SetWindowPosition(window_, origin.x, origin.y);
}

bool SdlWindow::MovedBySomeoneElse(Point origin) {
  auto own = std::find(moves_.begin(), moves_.end(), origin);
  if (own != moves_.end()) {
    moves_.erase(moves_.begin(), own + 1);
    return false;
  }
  if (origin == Origin()) return false;
  moves_.clear();
  position_ = {FloorDiv(origin.x, scale_), FloorDiv(origin.y, scale_)};
  rest_ = {origin.x - position_.x * scale_, origin.y - position_.y * scale_};
  return true;
}

void SdlWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

// Without a window manager nobody else gives a window the focus, and without
// it SDL clamps the pointer's motions to the window's edge.
void SdlWindow::Focus() {
  if (x11Window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN)) SDL_SetWindowInputFocus(window_);
}

void SdlWindow::SetDragStrip(std::function<bool(Point client)> strip) {
  if (!DesktopMovesWindows()) return;
  strip_ = std::move(strip);
  SDL_SetWindowHitTest(window_, strip_ ? HitTest : nullptr, this);
}

void SdlWindow::Resize(int width, int height) {
  SDL_SetWindowSize(window_, std::max(width, 1) * scale_, std::max(height, 1) * scale_);
}

void SdlWindow::Show() {
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
  // SDL shows a window only when its flags say hidden, and those follow the
  // server's notices; a late one can leave them saying shown over a window
  // that is not on the screen. The server's own answer decides.
  if (x11Window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN) && !X11Mapped(window_)) SDL_HideWindow(window_);
  SDL_ShowWindow(window_);
}

void SdlWindow::Hide() { SDL_HideWindow(window_); }

void SdlWindow::Minimize() { SDL_MinimizeWindow(window_); }

void SdlWindow::Raise() { SDL_RaiseWindow(window_); }

void SdlWindow::ShowAgain() {
  SDL_HideWindow(window_);
  SDL_ShowWindow(window_);
  // Not fetched again: the surface and its pixels stay as they were lent.
  SDL_UpdateWindowSurface(window_);
}

Rect SdlWindow::Changed(const PixelView& pixels, Rect area) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface || !pixels.pixels) return area;
  if (scale_ > 1) {
    // Blocks are compared where the surface holds them as they are made.
    if (SDL_MUSTLOCK(surface) || surface->format->format != SDL_PIXELFORMAT_RGB888) return area;
    const Rect clip =
        ClipToWindow(area, std::min(surface->w / scale_, pixels.width), std::min(surface->h / scale_, pixels.height));
    if (clip.w == 0 || clip.h == 0) return {clip.x, clip.y, 0, 0};
    return ChangedBlocks(pixels, clip, scale_, static_cast<const std::uint32_t*>(surface->pixels), surface->pitch / 4);
  }
  const Rect clip = ClipToWindow(area, std::min(surface->w, pixels.width), std::min(surface->h, pixels.height));
  if (clip.w == 0 || clip.h == 0) return {clip.x, clip.y, 0, 0};
  const int x0 = clip.x, y0 = clip.y, x1 = clip.x + clip.w, y1 = clip.y + clip.h;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return area;
  // Each row is converted as Present would convert it and compared byte for
  // byte with the surface: equal bytes would put nothing new on the screen.
  const int bpp = surface->format->BytesPerPixel;
  row_.resize(static_cast<std::size_t>(x1 - x0) * bpp);
  int left = x1, right = x0, top = y1, bottom = y0;
  for (int y = y0; y < y1; ++y) {
    SDL_ConvertPixels(x1 - x0, 1, SDL_PIXELFORMAT_RGB888,
                      pixels.pixels + static_cast<std::ptrdiff_t>(y) * pixels.stride + x0, pixels.stride * 4,
                      surface->format->format, row_.data(), static_cast<int>(row_.size()));
    const auto* shown =
        static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch + x0 * bpp;
    const std::size_t n = row_.size();
    std::size_t a = 0;
    while (a < n && row_[a] == shown[a]) ++a;
    if (a == n) continue;
    std::size_t b = n - 1;
    while (row_[b] == shown[b]) --b;
    left = std::min(left, x0 + static_cast<int>(a) / bpp);
    right = std::max(right, x0 + static_cast<int>(b) / bpp + 1);
    top = std::min(top, y);
    bottom = y + 1;
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (right <= left) return {x0, y0, 0, 0};
  return {left, top, right - left, bottom - top};
}

WindowStore SdlWindow::LendStore() {
  lent_ = nullptr;
  // A surface of blocks is not in the program's pixels.
  if (scale_ > 1) return {};
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // A surface that must be locked may move its pixels, so it is not lent.
  if (!surface || SDL_MUSTLOCK(surface) || surface->format->format != SDL_PIXELFORMAT_RGB888 || surface->w != w ||
      surface->h != h || surface->pitch != w * 4)
    return {};
  lent_ = static_cast<const std::uint32_t*>(surface->pixels);
  return {static_cast<std::uint32_t*>(surface->pixels), w, h};
}

bool SdlWindow::Present(const PixelView& pixels, Rect area) {
  if (lent_ && pixels.pixels == lent_) return PresentLent(area);
  // Fetched each time: a resize replaces the surface, and the call is cheap otherwise.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return false;
  if (!pixels.pixels) return true;
  if (scale_ > 1) return PresentBlocks(surface, pixels, area);
  const Rect clip = ClipToWindow(area, std::min(surface->w, pixels.width), std::min(surface->h, pixels.height));
  if (clip.w == 0 || clip.h == 0) return true;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return true;
  auto* target =
      static_cast<Uint8*>(surface->pixels) + clip.y * surface->pitch + clip.x * surface->format->BytesPerPixel;
  // A row copy when the surface is 0x00RRGGBB already, a conversion otherwise.
  SDL_ConvertPixels(clip.w, clip.h, SDL_PIXELFORMAT_RGB888,
                    pixels.pixels + static_cast<std::ptrdiff_t>(clip.y) * pixels.stride + clip.x, pixels.stride * 4,
                    surface->format->format, target, surface->pitch);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  UpdateRect(clip);
  return true;
}

// Each pixel an S x S block; a surface in another format gets each row of
// blocks converted once and copied to the block's other rows.
bool SdlWindow::PresentBlocks(SDL_Surface* surface, const PixelView& pixels, Rect area) {
  const int s = scale_;
  const Rect clip = ClipToWindow(area, std::min(surface->w / s, pixels.width), std::min(surface->h / s, pixels.height));
  if (clip.w == 0 || clip.h == 0) return true;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return true;
  if (surface->format->format == SDL_PIXELFORMAT_RGB888) {
    PutBlocks(pixels, clip, s, static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4);
  } else {
    const int bpp = surface->format->BytesPerPixel, width = clip.w * s;
    blocks_.resize(static_cast<std::size_t>(width));
    for (int y = clip.y; y < clip.y + clip.h; ++y) {
      ScaleRow(pixels.pixels + static_cast<std::ptrdiff_t>(y) * pixels.stride + clip.x, clip.w, s, blocks_.data());
      auto* first = static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * s * surface->pitch +
                    static_cast<std::ptrdiff_t>(clip.x) * s * bpp;
      SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_RGB888, blocks_.data(), width * 4, surface->format->format, first,
                        surface->pitch);
      for (int k = 1; k < s; ++k)
        std::memcpy(first + static_cast<std::ptrdiff_t>(k) * surface->pitch, first, width * bpp);
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  UpdateRect(clip);
  return true;
}

void SdlWindow::UpdateRect(Rect area) {
  SDL_Rect rect{area.x * scale_, area.y * scale_, area.w * scale_, area.h * scale_};
  SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
}

// The program painted into the surface itself. The surface is not fetched
// here: a fetch after a resize would free the lent pixels under the program.
// Until it asks again (after the Exposed event that follows every change of
// the surface), a stale surface only refuses the update.
bool SdlWindow::PresentLent(Rect area) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const Rect clip = ClipToWindow(area, w, h);
  if (clip.w == 0 || clip.h == 0) return true;
  UpdateRect(clip);
  return true;
}

}  // namespace host
