#include "platform/host/sdl/SdlHost.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/host/sdl/DisplayScale.h"
#include "platform/host/sdl/SdlKeys.h"
#include "platform/host/sdl/SdlVideoDriver.h"
#include "platform/host/sdl/WaylandDisplay.h"
#include "platform/host/sdl/X11Display.h"
#include "platform/host/sdl/X11Pointer.h"

namespace host {

namespace {

void SetHints() {
  // A click that activates a window is still a click, as the game expects.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A drag keeps its events when the pointer leaves the window.
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
  // A small windowed game: leave the compositor alone.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Closing is the program's decision, reported as a close request.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // Where the driver scales a window's surface up itself, each pixel stays a sharp block.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_SCALE_QUALITY, "nearest", SDL_HINT_OVERRIDE);
  // The window's X11 class, and its Wayland app id, which SDL takes from the same variable, name the desktop entry.
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", QZ_APP_ID, 0);
}

// The icon's least size, so that a dock's large icons show it sharp.
constexpr int kIconSize = 64;

// The scale the desktop asks for. On Wayland the driver itself draws at the
// output's scale; elsewhere the host draws the blocks.
int DesktopScale() {
  if (DriverScalesWindows()) return 1;
  const std::string resources = DriverIsX11() ? X11Resources() : std::string();
  return ScaleFromSettings(std::getenv("GDK_SCALE"), resources.c_str());
}

unsigned FlagIf(bool set, unsigned flag) { return set ? flag : 0; }

unsigned HeldFromMask(Uint32 mask) {
  return FlagIf(mask & SDL_BUTTON_LMASK, kLeftHeld) | FlagIf(mask & SDL_BUTTON_RMASK, kRightHeld) |
         FlagIf(mask & SDL_BUTTON_MMASK, kMiddleHeld);
}

unsigned ModifiersOf(unsigned mod) {
  return FlagIf(mod & KMOD_SHIFT, kShift) | FlagIf(mod & KMOD_CTRL, kCtrl) | FlagIf(mod & KMOD_ALT, kAlt);
}

unsigned Modifiers() { return ModifiersOf(SDL_GetModState()); }

// The button and its held flag; false for buttons the game does not know.
bool Button(Uint8 sdlButton, MouseButton& button, unsigned& flag) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      button = MouseButton::Left;
      flag = kLeftHeld;
      return true;
    case SDL_BUTTON_RIGHT:
      button = MouseButton::Right;
      flag = kRightHeld;
      return true;
    case SDL_BUTTON_MIDDLE:
      button = MouseButton::Middle;
      flag = kMiddleHeld;
      return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<SdlHost> SdlHost::Open(std::string& error, int scale) {
  if (!DisplayNamed(error)) return nullptr;
  SetHints();
  IgnoreWakeupsOfDestroyedWindows();
  EndOnLostDisplay();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open the display: ") + SDL_GetError();
    return nullptr;
  }
  if (!AcceptVideoDriver(error)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SetVideoDriverHints();
  return std::unique_ptr<SdlHost>(new SdlHost(scale));
}

SdlHost::SdlHost(int scale)
    : endBound_(std::make_unique<EndBound>()),
      scale_(scale > 0 ? scale : DesktopScale()),
      fitScale_(scale <= 0),
      x11Pointer_(UseX11Pointer()) {
  // Null under drivers without cursors; SDL_SetCursor is then never called.
  cursors_[static_cast<int>(Cursor::Arrow)] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  cursors_[static_cast<int>(Cursor::Hand)] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

SdlHost::~SdlHost() {
  windows_.clear();
  for (SDL_Cursor* c : cursors_)
    if (c) SDL_FreeCursor(c);
  x11Wait_.reset();  // gives the signals back to SDL, which restores them as it ends
  endBound_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlWindow* SdlHost::Find(WindowId window) const {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : it->second.get();
}

WindowId SdlHost::FindBySdlId(std::uint32_t sdlId) const {
  for (const auto& [id, w] : windows_)
    if (w->SdlId() == sdlId) return id;
  return 0;
}

SDL_Window* SdlHost::NativeWindow(WindowId window) const {
  SdlWindow* w = Find(window);
  return w ? w->Native() : nullptr;
}

// --- Windows.

WindowId SdlHost::CreateWindow(int width, int height, WindowId owner) {
  // The first window is the main one: the scale is lowered until it fits.
  if (std::exchange(fitScale_, false)) scale_ = FittingScale(scale_, width, height, PhysicalDesktop());
  auto window = SdlWindow::Create(width, height, Find(owner), owner, scale_);
  if (!window) {
    std::fprintf(stderr, "qz: cannot create a window: %s\n", SDL_GetError());
    return 0;
  }
  if (!x11Wait_) x11Wait_ = std::make_unique<X11Wait>(window->Native());
  WindowId id = nextId_++;
  windows_[id] = std::move(window);
  return id;
}

void SdlHost::DestroyWindow(WindowId window) { windows_.erase(window); }

// An owned window takes its owner's remainder, so that it stands where the
// program puts it relative to the owner to the physical pixel; placed centred
// on the owner, where the program rounds the centre down to its own pixels,
// it stands centred to the physical pixel.
void SdlHost::MoveWindow(WindowId window, Point screen) {
  SdlWindow* w = Find(window);
  if (!w) return;
  if (Dragging(window)) return w->Move(screen, DragRest());
  const SdlWindow* owner = Find(w->Owner());
  if (!owner) return w->Move(screen, w->Rest());
  const Point at = owner->Position(), room = {owner->Size().x - w->Size().x, owner->Size().y - w->Size().y};
  const auto half = [this](int start, int space, int to) {
    return to == start + space / 2 && space % 2 ? scale_ / 2 : 0;
  };
  w->Move(screen, {owner->Rest().x + half(at.x, room.x, screen.x), owner->Rest().y + half(at.y, room.y, screen.y)});
}

void SdlHost::ResizeWindow(WindowId window, int width, int height) {
  if (SdlWindow* w = Find(window)) w->Resize(width, height);
}

void SdlHost::ShowWindow(WindowId window) {
  SdlWindow* w = Find(window);
  if (!w) return;
  w->Show();
  w->SetShownAt(++steps_);
}

void SdlHost::HideWindow(WindowId window) {
  if (SdlWindow* w = Find(window)) w->Hide();
}

void SdlHost::MinimizeWindow(WindowId window) {
  if (SdlWindow* w = Find(window)) w->Minimize();
}

void SdlHost::SetWindowTitle(WindowId window, const std::string& title) {
  if (SdlWindow* w = Find(window)) w->SetTitle(title);
}

void SdlHost::FocusWindow(WindowId window) {
  if (SdlWindow* w = Find(window)) w->Focus();
}

void SdlHost::SetDragStrip(WindowId window, std::function<bool(Point client)> strip) {
  if (SdlWindow* w = Find(window)) w->SetDragStrip(std::move(strip));
}

// A Wayland compositor raises a window only for a token of the user's own
// action (which weston does not even offer), yet raises the window a click
// lands in over one that must be answered. A window shown anew comes on top
// with the focus, so a window that another of the program's windows took the
// focus from since it was shown is shown again.
void SdlHost::RaiseWindow(WindowId window) {
  SdlWindow* w = Find(window);
  if (!w) return;
  if (!DesktopMovesWindows() || !FocusTakenFrom(*w)) return w->Raise();
  w->ShowAgain();
  w->SetShownAt(++steps_);
}

bool SdlHost::FocusTakenFrom(const SdlWindow& window) const {
  for (const auto& [id, w] : windows_)
    if (w.get() != &window && w->FocusedAt() > window.ShownAt() && SDL_GetKeyboardFocus() == w->Native()) return true;
  return false;
}

void SdlHost::SetCursor(WindowId window, Cursor cursor) {
  SdlWindow* w = Find(window);
  if (!w) return;
  w->SetCursor(cursor);
  if (SDL_GetMouseFocus() == w->Native()) ShowCursorOf(window);
}

// A small icon goes to the desktop in whole blocks of at least kIconSize
// pixels, which a dock shows as sharp as the picture is.
void SdlHost::SetWindowIcon(WindowId window, const PixelView& icon) {
  SdlWindow* w = Find(window);
  if (!w || !icon.pixels || icon.width <= 0 || icon.height <= 0) return;
  const int k = std::max(1, (kIconSize + std::max(icon.width, icon.height) - 1) / std::max(icon.width, icon.height));
  std::vector<std::uint32_t> blocks(static_cast<std::size_t>(icon.width) * k * icon.height * k);
  PutBlocks(icon, {0, 0, icon.width, icon.height}, k, blocks.data(), icon.width * k);
  // SDL copies the pixels, so the surface only borrows them for the call.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(blocks.data(), icon.width * k, icon.height * k, 32,
                                                            icon.width * k * static_cast<int>(sizeof(std::uint32_t)),
                                                            SDL_PIXELFORMAT_RGB888);
  if (!surface) return;
  SDL_SetWindowIcon(w->Native(), surface);
  SDL_FreeSurface(surface);
}

bool SdlHost::Dragging(WindowId window) const { return window && window == press_.window && (held_ & kLeftHeld); }

// A move of the window that the left button holds is a drag: the window goes
// as far as the pointer went since the press, to the physical pixel. The
// program's pixels count the whole steps of S; the remainder is the rest's.
Point SdlHost::DragRest() const {
  const auto rest = [this](int at, int from, int rest0) {
    const int moved = at - from;
    return rest0 + moved - FloorDiv(moved, scale_) * scale_;
  };
  return {rest(pointer_.x, press_.pointer.x, press_.rest.x), rest(pointer_.y, press_.pointer.y, press_.rest.y)};
}

// The system has one cursor at a time: it is the one of the window under the pointer.
void SdlHost::ShowCursorOf(WindowId window) {
  SdlWindow* w = Find(window);
  SDL_Cursor* cursor = w ? cursors_[static_cast<int>(w->Cursor())] : nullptr;
  if (!cursor || cursor == shown_) return;
  SDL_SetCursor(cursor);
  shown_ = cursor;
}

void SdlHost::Present(WindowId window, const PixelView& pixels, Rect area) {
  SdlWindow* w = Find(window);
  if (w && !failed_ && !w->Present(pixels, area)) CannotDraw(w->Native());
}

Rect SdlHost::Changed(WindowId window, const PixelView& pixels, Rect area) {
  SdlWindow* w = Find(window);
  return w && !failed_ ? w->Changed(pixels, area) : area;
}

WindowStore SdlHost::LendStore(WindowId window) {
  SdlWindow* w = Find(window);
  return w && !failed_ ? w->LendStore() : WindowStore{};
}

// A window without a surface would stay black: say why, on what screen, and
// end the program. SDL's window surfaces take 15, 16, 24 and 32-bit true
// colour only, so a 30-bit true-colour screen is refused as well.
void SdlHost::CannotDraw(SDL_Window* window) {
  failed_ = true;
  const std::string screen = DescribeScreen(window);
  std::fprintf(stderr,
               "qz: cannot draw in the game's window (%s)%s%s; the game needs a true-colour display of 24 bits "
               "per pixel\n",
               SDL_GetError(), screen.empty() ? "" : " on ", screen.c_str());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

// --- Events.

bool SdlHost::WaitEvent(Event& event, std::uint64_t deadline) {
  if (merge_.Holding()) return HandOut(merge_.Take(event, Queued()), event);
  for (;;) {
    std::uint64_t now = Now();
    const std::uint64_t workDue = waitWork_ ? waitWork_(now) : 0;
    const std::uint64_t until = workDue ? std::min(deadline, workDue) : deadline;
    int timeout = now >= until ? 0 : static_cast<int>(std::min<std::uint64_t>(until - now, INT_MAX));
    if (x11Wait_ && x11Wait_->Sleep(now, timeout)) {
      if (Now() < deadline) continue;
      displayQuiet_ = true;
      return false;
    }
    // On X11 only the wait above sleeps: SDL's own wait would sleep through
    // a signal, so it is asked only to read what came.
    const bool x11 = x11Wait_ && x11Wait_->Active();
    SDL_Event e;
    if (x11 ? SDL_PollEvent(&e) : SDL_WaitEventTimeout(&e, timeout)) {
      if (!Translate(e, event)) continue;
      merge_.Merge(event, Queued());
      return HandOut(true, event);
    } else if (Now() >= deadline) {
      displayQuiet_ = true;
      return false;
    } else if (!x11 && Now() < until) {
      SDL_Delay(1);  // woken early without an event: never spin on that
    }
  }
}

bool SdlHost::PollEvent(Event& event) {
  // A wait that has just run out left SDL's queue empty, and the display's
  // events reach it only when this thread reads them; asking at once would
  // cost every tick of an idle loop a round of socket reads and find nothing.
  // The next wait, which follows this pass of the loop, asks before it sleeps.
  if (std::exchange(displayQuiet_, false)) return false;
  return HandOut(merge_.Take(event, Queued()), event);
}

MotionMerge::Source SdlHost::Queued() {
  return [this](Event& event) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (Translate(e, event)) return true;
    return false;
  };
}

// The pointer's position is the one of the last mouse event handed out, not
// of one merged away or held back.
bool SdlHost::HandOut(bool taken, const Event& event) {
  if (taken && IsMouseEvent(event.type)) mouse_ = event.screen;
  return taken;
}

bool SdlHost::Translate(const SDL_Event& from, Event& to) {
  to = Event{};
  switch (from.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return TranslateMouse(from, to);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return TranslateKey(from, to);
    case SDL_WINDOWEVENT: return TranslateWindow(from, to);
    case SDL_SYSWMEVENT: EndIfDestroyed(from); return TranslateX11Motion(from, to);
    case SDL_QUIT: return TranslateQuit(to);
  }
  return false;
}

// SDL asks the program to quit when the Wayland compositor has gone, as it
// does for a signal: only the connection tells the two apart.
bool SdlHost::TranslateQuit(Event& to) {
  to.type = EventType::Quit;
  if (failed_ || windows_.empty() || !WaylandDisplayLost(windows_.begin()->second->Native())) return true;
  SayLostCompositor();
  failed_ = true;
  return true;
}

// The program's windows live until it ends, so one destroyed is another program's doing.
void SdlHost::EndIfDestroyed(const SDL_Event& from) const {
  if (const unsigned long gone = X11DestroyedWindow(from))
    for (const auto& [id, w] : windows_)
      if (w->X11Window() == gone) EndOnDestroyedWindow();
}

bool SdlHost::TranslateX11Motion(const SDL_Event& from, Event& to) {
  X11Motion motion;
  // Only a drag needs them; other motions reach the program through SDL,
  // which also reports those the server sends in its extended form.
  if (!X11MotionOf(from, motion) || motion.held == 0) return false;
  for (const auto& [id, w] : windows_)
    if (w->X11Window() == motion.window) to.window = id;
  const SdlWindow* w = Find(to.window);
  if (!w) return false;
  to.type = EventType::MouseMove;
  pointer_ = motion.screen;
  to.screen = ScreenOf(to.window, *w);
  held_ = motion.held;
  to.shift = held_ | Modifiers();
  ShowCursorOf(to.window);
  return true;
}

// Mouse positions are window-relative plus the position the program gave the
// window, so that a drag never chases a window move still on its way; at a
// scale the window-relative point is divided into the program's pixels.
bool SdlHost::TranslateMouse(const SDL_Event& from, Event& to) {
  // While a button is held the X server's own motions stand in for SDL's.
  if (from.type == SDL_MOUSEMOTION && x11Pointer_ && from.motion.state != 0) return false;
  bool motion = from.type == SDL_MOUSEMOTION;
  to.window = FindBySdlId(motion ? from.motion.windowID : from.button.windowID);
  SdlWindow* w = Find(to.window);
  if (!w) return false;
  if (motion) {
    to.type = EventType::MouseMove;
    to.screen = {from.motion.x, from.motion.y};
    held_ = HeldFromMask(from.motion.state);
    ShowCursorOf(to.window);
  } else {
    unsigned flag = 0;
    if (!Button(from.button.button, to.button, flag)) return false;
    bool down = from.type == SDL_MOUSEBUTTONDOWN;
    to.type = down ? EventType::MouseDown : EventType::MouseUp;
    to.screen = {from.button.x, from.button.y};
    held_ = down ? held_ | flag : held_ & ~flag;
    if (down && to.button == MouseButton::Left)
      press_ = {to.window, w->Origin() + to.screen, w->ScreenOf(to.screen), w->Rest()};
  }
  pointer_ = w->Origin() + to.screen;
  to.screen = ScreenOf(to.window, *w);
  to.shift = held_ | Modifiers();
  return true;
}

// The modifiers are those of the event, not of SDL's state when it is read.
bool SdlHost::TranslateKey(const SDL_Event& from, Event& to) {
  to.key = VirtualKey(from.key.keysym);
  if (to.key == 0) return false;
  to.type = from.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp;
  to.window = FindBySdlId(from.key.windowID);
  to.repeat = from.type == SDL_KEYDOWN && from.key.repeat != 0;
  to.shift = ModifiersOf(from.key.keysym.mod);
  return true;
}

bool SdlHost::TranslateWindow(const SDL_Event& from, Event& to) {
  to.window = FindBySdlId(from.window.windowID);
  if (!to.window) return false;
  switch (from.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:  // a new surface: its pixels are not there yet
      to.type = EventType::Exposed;
      return true;
    case SDL_WINDOWEVENT_MINIMIZED: to.type = EventType::Minimized; return true;
    case SDL_WINDOWEVENT_RESTORED: to.type = EventType::Restored; return true;
    case SDL_WINDOWEVENT_CLOSE: to.type = EventType::CloseRequested; return true;
    case SDL_WINDOWEVENT_MOVED: {
      SdlWindow* w = Find(to.window);
      if (!w->MovedBySomeoneElse({from.window.data1, from.window.data2})) return false;
      to.type = EventType::Moved;
      to.screen = w->Position();
      return true;
    }
    case SDL_WINDOWEVENT_ENTER: ShowCursorOf(to.window); return false;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Find(to.window)->SetFocusedAt(++steps_); return false;
    case SDL_WINDOWEVENT_LEAVE: return PointerLeft(to.window, to);
  }
  return false;
}

// The pointer in the program's pixels. While the left button holds a window
// they count from the press, so that a drag follows the pointer's whole steps
// of S and the window the rest (DragRest).
Point SdlHost::ScreenOf(WindowId window, const SdlWindow& w) const {
  if (!Dragging(window)) return w.ScreenOf(pointer_ - w.Origin());
  const Point moved = pointer_ - press_.pointer;
  return press_.screen + Point{FloorDiv(moved.x, scale_), FloorDiv(moved.y, scale_)};
}

// Without a button held no motion follows the pointer out of the window, so
// the last position would stay inside it. Report where the pointer went as a
// motion over no window, so that hover tracking lets go. The system's answer
// may be stale; it is used only when it lies outside the window.
bool SdlHost::PointerLeft(WindowId window, Event& to) {
  SdlWindow* w = Find(window);
  if (held_ || !w) return false;
  int x = 0, y = 0, width = 0, height = 0;
  SDL_GetGlobalMouseState(&x, &y);
  SDL_GetWindowSize(w->Native(), &width, &height);
  const Point p = w->Origin();
  if (x >= p.x && y >= p.y && x < p.x + width && y < p.y + height) return false;
  to.type = EventType::MouseMove;
  to.window = 0;
  to.screen = {FloorDiv(x, scale_), FloorDiv(y, scale_)};
  to.shift = Modifiers();
  return true;
}

Point SdlHost::MousePosition() { return mouse_; }

void SdlHost::CaptureMouse(bool on) { SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE); }

// --- Clock, desktop, links.

std::uint64_t SdlHost::Now() { return SDL_GetTicks64(); }

Rect SdlHost::PhysicalDesktop() const {
  SDL_Rect all{0, 0, 0, 0};
  for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayBounds(i, &r) == 0) SDL_UnionRect(&all, &r, &all);
  }
  return {all.x, all.y, all.w, all.h};
}

Rect SdlHost::Desktop() {
  const Rect all = PhysicalDesktop();
  return {FloorDiv(all.x, scale_), FloorDiv(all.y, scale_), all.w / scale_, all.h / scale_};
}

void SdlHost::OpenUrl(const std::string& url) { SDL_OpenURL(url.c_str()); }

}  // namespace host
