/*
 * Simulates a desktop in memory: windows with their frames, an event queue, timed actions and a
 * virtual clock. Input calls only queue events; TakeEvent applies their effects to the windows and
 * the mouse position when the program receives them. WaitEvent and PollEvent empty the queue first
 * and then run scripted actions, which may queue more. The windows_ list runs from bottom to top,
 * so stacking is a matter of order in it. Window positions and sizes are in program pixels, while
 * frames hold screen pixels, scale_ times as many each way.
 */
#include "platform/host/fake/FakeHost.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

namespace host {

namespace {

bool Contains(const FakeHost::Window& w, Point p) {
  // The right and bottom edges lie outside: a window at x 10 with width 5 covers 10 to 14.
  return p.x >= w.position.x && p.y >= w.position.y && p.x < w.position.x + w.width && p.y < w.position.y + w.height;
}

unsigned HeldFlag(MouseButton button) {
  switch (button) {
    case MouseButton::Left: return kLeftHeld;
    case MouseButton::Right: return kRightHeld;
    case MouseButton::Middle: return kMiddleHeld;
  }
  // A value outside the enum gives no flag, which leaves held_ unchanged in the callers.
  return 0;
}

}  // namespace

// The scale is a divisor and a frame factor, so it is kept at 1 or more.
FakeHost::FakeHost(Rect desktop, int scale) : desktop_(desktop), scale_(std::max(scale, 1)) {}

FakeHost::~FakeHost() = default;

FakeHost::Window* FakeHost::Find(WindowId id) {
  auto it = std::find_if(windows_.begin(), windows_.end(), [id](const Window& w) { return w.id == id; });
  // The pointer names a place in windows_, not a window for good: after BringToTop reorders the
  // list, another window may stand there.
  return it == windows_.end() ? nullptr : &*it;
}

const FakeHost::Window* FakeHost::FindWindow(WindowId id) const { return const_cast<FakeHost*>(this)->Find(id); }

std::vector<const FakeHost::Window*> FakeHost::Windows() const {
  std::vector<const Window*> all;
  for (const Window& w : windows_) all.push_back(&w);
  return all;
}

const FakeHost::Window* FakeHost::WindowAt(Point screen) const {
  // Searched from the back, where the topmost window stands; hidden and minimized ones let the
  // point through to those below.
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
    if (it->visible && !it->minimized && Contains(*it, screen)) return &*it;
  return nullptr;
}

// Puts a window on top, then its owned windows above it again, as the
// platform keeps owned windows above their owner.
void FakeHost::BringToTop(WindowId id) {
  auto it = std::find_if(windows_.begin(), windows_.end(), [id](const Window& w) { return w.id == id; });
  if (it == windows_.end()) return;
  std::rotate(it, it + 1, windows_.end());
  // The ids are gathered first because each recursive call reorders windows_, which must not
  // happen while it is being walked. With 1, 2, 3 and 2 owned by 1, raising 1 gives 2, 3, 1 and
  // then 3, 1, 2.
  std::vector<WindowId> owned;
  for (const Window& w : windows_)
    if (w.owner == id && w.id != id) owned.push_back(w.id);
  for (WindowId o : owned) BringToTop(o);
}

// Owned windows go to the taskbar and come back with their owner.
void FakeHost::SetMinimized(WindowId id, bool minimized) {
  // Windows without an owner carry owner 0, so going on with id 0 would minimize or restore them
  // all.
  if (id == 0) return;
  for (Window& w : windows_) {
    if (w.id == id) {
      w.minimized = minimized;
      if (DropsPixels(w)) std::fill(w.frame.begin(), w.frame.end(), kLostPixel);
    } else if (w.owner == id) {
      // The recursion takes in the windows owned by owned windows too.
      SetMinimized(w.id, minimized);
    }
  }
}

bool FakeHost::DropsPixels(const Window& w) const { return dropsMinimizedPixels_ && w.minimized; }

WindowId FakeHost::CreateWindow(int width, int height, WindowId owner) {
  Window w;
  w.id = nextId_++;
  w.owner = owner;
  w.width = std::max(width, 0);
  w.height = std::max(height, 0);
  // One entry per screen pixel: 10x5 at scale 2 needs 20 x 10 = 200.
  w.frame.assign(static_cast<std::size_t>(w.width) * w.height * scale_ * scale_, 0);
  windows_.push_back(std::move(w));
  BringToTop(windows_.back().id);
  return nextId_ - 1;
}

void FakeHost::DestroyWindow(WindowId window) {
  // Only this window goes; windows it owned stay in the list.
  std::erase_if(windows_, [window](const Window& w) { return w.id == window; });
  if (focused_ == window) focused_ = 0;
}

void FakeHost::MoveWindow(WindowId window, Point screen) {
  if (Window* w = Find(window)) w->position = screen;
}

void FakeHost::ResizeWindow(WindowId window, int width, int height) {
  Window* w = Find(window);
  if (!w) return;
  width = std::max(width, 0);
  height = std::max(height, 0);
  const int s = scale_;
  std::vector<std::uint32_t> frame(static_cast<std::size_t>(width) * height * s * s, 0);
  // Rows and columns are counted in screen pixels, and the top-left part common to both sizes
  // survives. Growing from 4 to 6 wide at scale 2 copies 8 of 12 columns in each row.
  int rows = std::min(height, w->height) * s, cols = std::min(width, w->width) * s;
  for (int y = 0; y < rows; ++y)
    std::copy_n(w->frame.begin() + static_cast<std::ptrdiff_t>(y) * w->width * s, cols,
                frame.begin() + static_cast<std::ptrdiff_t>(y) * width * s);
  // The old width is the source stride of the copy above, so the new size is stored only now.
  w->frame = std::move(frame);
  w->width = width;
  w->height = height;
  // With lent stores a new size makes the old store stale, and the Exposed event tells the program
  // to draw again.
  if (!lendsStores_) return;
  w->storeValid = false;
  PushExposed(window);
}

void FakeHost::Expose(WindowId window, bool newStore) {
  Window* w = Find(window);
  if (!w) return;
  std::fill(w->frame.begin(), w->frame.end(), kLostPixel);
  // Without newStore the program keeps its store and has lost only what was on the screen.
  if (newStore) w->storeValid = false;
  PushExposed(window);
}

void FakeHost::PushExposed(WindowId window) {
  Event e;
  e.type = EventType::Exposed;
  e.window = window;
  Push(e);
}

// The old store lives until the program asks again, as a real surface does.
WindowStore FakeHost::LendStore(WindowId window) {
  Window* w = Find(window);
  if (!w || !lendsStores_) return {};
  if (!w->storeValid) {
    // The store has one entry per program pixel, unlike the scaled frame. Replacing the vector
    // frees the old one, so pointers lent earlier end here.
    w->store = std::vector<std::uint32_t>(static_cast<std::size_t>(w->width) * w->height, kLostPixel);
    w->storeValid = true;
  }
  return {w->store.data(), w->width, w->height};
}

void FakeHost::Note(const std::string& what) {
  if (!journalOn_) return;
  std::string line = std::to_string(now_) + " " + what;
  // With a sink set, lines go there and journal_ does not grow.
  if (journalSink_)
    journalSink_(line);
  else
    journal_.push_back(std::move(line));
}

void FakeHost::ShowWindow(WindowId window) {
  Window* w = Find(window);
  if (!w) return;
  Note("show " + std::to_string(window));
  // Set before TakeFocus, which refuses hidden windows. The pointer is not used after BringToTop,
  // which may put another window in its place.
  w->visible = true;
  SetMinimized(window, false);
  BringToTop(window);
  TakeFocus(window);
}

void FakeHost::HideWindow(WindowId window) {
  Window* w = Find(window);
  if (!w) return;
  Note("hide " + std::to_string(window));
  w->visible = false;
  // Without a window manager, nobody takes the focus over.
  if (focused_ == window) focused_ = 0;
}

// Iconified at once, as a window manager does it, and reported as it reports it.
void FakeHost::MinimizeWindow(WindowId window) {
  // The state changes at once, while the program learns of it from the queued event; TakeEvent
  // then sets the same state again without harm.
  if (!iconifies_ || !Find(window)) return;
  SetMinimized(window, true);
  Event e;
  e.type = EventType::Minimized;
  e.window = window;
  Push(e);
}

void FakeHost::SetWindowTitle(WindowId window, const std::string& title) {
  if (Window* w = Find(window)) w->title = title;
}

void FakeHost::FocusWindow(WindowId window) { TakeFocus(window); }

void FakeHost::TakeFocus(WindowId window) {
  // An unknown or hidden window leaves the focus where it was.
  if (Window* w = Find(window); w && w->visible) focused_ = window;
}

void FakeHost::SetDragStrip(WindowId window, std::function<bool(Point client)> strip) {
  if (Window* w = Find(window)) w->dragStrip = std::move(strip);
}

bool FakeHost::InDragStrip(Point screen) const {
  const Point p = Program(screen);
  const Window* w = WindowAt(p);
  // The strip is asked in client coordinates: at scale 2, screen point 50,30 is program point
  // 25,15, and in a window at 10,5 that is 15,10.
  return w && w->dragStrip && w->dragStrip({p.x - w->position.x, p.y - w->position.y});
}

void FakeHost::RaiseWindow(WindowId window) {
  BringToTop(window);
  TakeFocus(window);
}

void FakeHost::SetCursor(WindowId window, Cursor cursor) {
  if (Window* w = Find(window)) w->cursor = cursor;
}

void FakeHost::SetWindowIcon(WindowId window, const PixelView& icon) {
  Window* w = Find(window);
  if (!w || !icon.pixels) return;
  w->iconWidth = icon.width;
  w->iconHeight = icon.height;
  w->icon.clear();
  // Copied row by row so that the stride's padding is left out and the stored icon is tightly
  // packed.
  for (int y = 0; y < icon.height; ++y)
    w->icon.insert(w->icon.end(), icon.pixels + y * icon.stride, icon.pixels + y * icon.stride + icon.width);
}

void FakeHost::Present(WindowId window, const PixelView& pixels, Rect area) {
  Window* w = Find(window);
  if (!w || !pixels.pixels || DropsPixels(*w)) return;
  // Drawing from a store that was invalidated is dropped until LendStore has made a new one;
  // pixels from elsewhere still pass.
  if (!w->storeValid && !w->store.empty() && pixels.pixels == w->store.data()) return;  // a stale store
  const Rect clip = ClipToWindow(area, std::min(w->width, pixels.width), std::min(w->height, pixels.height));
  const int x0 = clip.x, y0 = clip.y, x1 = clip.x + clip.w, y1 = clip.y + clip.h;
  // Counted before the empty-clip test, so a present with nothing to show counts as a call but
  // adds no pixels.
  ++w->presents;
  if (clip.w == 0 || clip.h == 0) return;
  PutBlocks(pixels, clip, scale_, w->frame.data(), w->width * scale_);
  w->presentedPixels += static_cast<std::uint64_t>(x1 - x0) * (y1 - y0);
  if (!journalOn_) return;
  if (journalShownOnly_) {
    // The whole frame is hashed, not just the area, so a present that leaves the picture as it was
    // writes no line.
    const std::size_t shown = std::hash<std::string_view>{}(
        {reinterpret_cast<const char*>(w->frame.data()), w->frame.size() * sizeof(std::uint32_t)});
    if (shown != std::exchange(w->shownSum, shown))
      Note("shows " + std::to_string(window) + " " + std::to_string(shown));
    return;
  }
  std::uint64_t sum = 14695981039346656037ull;  // FNV-1a over the pixels presented
  // Hashes the program's own pixels inside the clip, before scaling, so the sum does not cover the
  // enlarged blocks.
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      sum = (sum ^ pixels.pixels[static_cast<std::ptrdiff_t>(y) * pixels.stride + x]) * 1099511628211ull;
  Note("present " + std::to_string(window) + " " + std::to_string(x0) + "," + std::to_string(y0) + " " +
       std::to_string(x1 - x0) + "x" + std::to_string(y1 - y0) + " " + std::to_string(sum));
}

// Compares the pixels with what the frame already shows, using the same clip and scale as Present.
// For an unknown window or null pixels the area comes back as given, unclipped.
Rect FakeHost::Changed(WindowId window, const PixelView& pixels, Rect area) {
  const Window* w = Find(window);
  if (!w || !pixels.pixels) return area;
  const Rect clip = ClipToWindow(area, std::min(w->width, pixels.width), std::min(w->height, pixels.height));
  return ChangedBlocks(pixels, clip, scale_, w->frame.data(), w->width * scale_);
}

std::uint32_t FakeHost::ScreenPixel(Point screen, std::uint32_t background) const {
  const Window* w = WindowAt(Program(screen));
  if (!w) return background;
  const int s = scale_;
  // The window is found in program pixels but its frame is indexed in screen pixels: at scale 2,
  // with the window at x 10, screen x 25 is column 25 - 20 = 5.
  const std::size_t row = static_cast<std::size_t>(screen.y - w->position.y * s) * w->width * s;
  return w->frame[row + (screen.x - w->position.x * s)];
}

Point FakeHost::Program(Point screen) const { return {FloorDiv(screen.x, scale_), FloorDiv(screen.y, scale_)}; }

// --- Events and the clock.

bool FakeHost::PopEvent(Event& event) {
  if (events_.empty()) return false;
  event = events_.front();
  events_.pop_front();
  return true;
}

// What an event changes happens when it is handed out, after the merge.
bool FakeHost::TakeEvent(Event& event) {
  if (!merge_.Take(event, [this](Event& next) { return PopEvent(next); })) return false;
  // Restarts the idle time that WaitEvent measures against hangLimit_.
  lastActivity_ = now_;
  if (IsMouseEvent(event.type)) {
    mouse_ = event.screen;
    // The target is looked up on delivery, so windows moved or raised since the event was queued
    // count as they stand now.
    if (event.window == 0) {
      const Window* w = WindowAt(event.screen);
      event.window = w ? w->id : 0;
    }
  } else if (event.type == EventType::KeyDown || event.type == EventType::KeyUp) {
    // Goes to the window focused at delivery, not the one focused when the key was scripted.
    if (event.window == 0) event.window = focused_;
  } else if (event.type == EventType::Minimized || event.type == EventType::Restored) {
    // The platform's own minimising and restoring reach the windows' state too.
    SetMinimized(event.window, event.type == EventType::Minimized);
  } else if (event.type == EventType::Moved) {
    if (Window* w = Find(event.window)) w->position = event.screen;
  }
  return true;
}

bool FakeHost::RunNextAction(std::uint64_t until) {
  if (actions_.empty() || actions_.begin()->first > until) return false;
  // Taken off the list before it runs, so that it may script more or wait itself.
  auto node = actions_.extract(actions_.begin());
  // An overdue action does not turn the clock back: one set for 80 and run at 100 runs at 100.
  now_ = std::max(now_, node.key());
  lastActivity_ = now_;
  node.mapped()();
  return true;
}

bool FakeHost::WaitEvent(Event& event, std::uint64_t deadline) {
  if (TakeEvent(event)) return true;
  // An action may change what the program waits for (a script closing a
  // window), so the program gets control back after each one, as after a
  // wake-up on a real desktop.
  if (RunNextAction(deadline)) return TakeEvent(event);
  if (deadline <= now_) return false;
  // Nothing queued, held or scheduled means nothing can wake the program but the deadline. A last
  // activity at 1000 and a deadline of 6000 make 5000 ms to compare with the limit.
  if (!Pending() && deadline - std::min(deadline, lastActivity_) > hangLimit_) {
    std::fprintf(stderr, "fake host: the program waited %llu ms with nothing scripted\n",
                 static_cast<unsigned long long>(hangLimit_));
    std::abort();
  }
  // No real time passes; the clock jumps to the deadline.
  now_ = deadline;
  ++timedWakeups_;
  return false;
}

bool FakeHost::PollEvent(Event& event) {
  if (TakeEvent(event)) return true;
  // Runs only actions already due, one at a time, until one of them yields an event; later ones
  // wait for the clock.
  while (RunNextAction(now_))
    if (TakeEvent(event)) return true;
  return false;
}

// The held event has left events_ already, so it has to be asked for separately.
bool FakeHost::Pending() const { return !events_.empty() || merge_.Holding() || !actions_.empty(); }

// A time already past is allowed; the action then runs at the next wait or poll.
void FakeHost::At(std::uint64_t time, std::function<void()> action) { actions_.emplace(time, std::move(action)); }

std::uint64_t FakeHost::Now() { return now_; }

// Scheduled actions do not run here; those passed over are due at the next wait or poll.
void FakeHost::AdvanceTo(std::uint64_t time) { now_ = std::max(now_, time); }

Rect FakeHost::Desktop() {
  const Point p = Program({desktop_.x, desktop_.y});
  // desktop_ is in screen pixels, so 1920x1080 at scale 2 is reported as 960x540.
  return {p.x, p.y, desktop_.w / scale_, desktop_.h / scale_};
}

// --- Input scripting.

void FakeHost::Push(const Event& event) { events_.push_back(event); }

// The window's position changes only when TakeEvent hands this event out.
void FakeHost::MoveByDesktop(WindowId window, Point screen) {
  Event e;
  e.type = EventType::Moved;
  e.window = window;
  e.screen = Program(screen);
  Push(e);
}

void FakeHost::MoveMouse(Point screen) {
  Event e;
  e.type = EventType::MouseMove;
  e.screen = Program(screen);
  e.shift = held_;
  Push(e);
}

void FakeHost::PressMouse(Point screen, MouseButton button) {
  // Set before the event is built, so a press reports its own button as held.
  held_ |= HeldFlag(button);
  Event e;
  e.type = EventType::MouseDown;
  e.screen = Program(screen);
  e.button = button;
  e.shift = held_;
  Push(e);
}

void FakeHost::ReleaseMouse(Point screen, MouseButton button) {
  // Cleared before the event is built, so a release no longer reports its own button.
  held_ &= ~HeldFlag(button);
  Event e;
  e.type = EventType::MouseUp;
  e.screen = Program(screen);
  e.button = button;
  e.shift = held_;
  Push(e);
}

void FakeHost::Click(Point screen, MouseButton button) {
  // The move comes first, so the program sees the pointer arrive before the press.
  MoveMouse(screen);
  PressMouse(screen, button);
  ReleaseMouse(screen, button);
}

// No window is named here; TakeEvent fills in the focused one when the event's window is 0.
void FakeHost::PushKey(EventType type, int key, unsigned shift, bool repeat) {
  Event e;
  e.type = type;
  e.key = key;
  e.shift = shift;
  e.repeat = repeat;
  Push(e);
}

void FakeHost::KeyDown(int key, unsigned shift, bool repeat) { PushKey(EventType::KeyDown, key, shift, repeat); }

void FakeHost::KeyUp(int key, unsigned shift) { PushKey(EventType::KeyUp, key, shift, false); }

void FakeHost::PressKey(int key, unsigned shift) {
  KeyDown(key, shift);
  KeyUp(key, shift);
}

Point FakeHost::MousePosition() { return mouse_; }

void FakeHost::CaptureMouse(bool on) { captured_ = on; }

// --- Links.

void FakeHost::OpenUrl(const std::string& url) {
  // Nothing is opened; the address is logged for the script to look at.
  links_.Add(url);
  Note("link " + url);
}

}  // namespace host
