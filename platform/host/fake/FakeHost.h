#pragma once
// A scripted host for tests: a virtual clock that jumps to the next deadline
// instead of sleeping, input injected at screen positions, every window's
// presented pixels kept, and a log of links (the last ones and a count). Whole-program tests run the real
// loop on it with no display; FakeAudio plays their sounds on its clock.
//
// WaitEvent also answers false right after a scripted action that queued no
// event, with the clock at the action's time, so that the loop sees what the
// action changed. PollEvent always looks, and first runs the scripted actions
// due now.
//
// At a scale S (a high-density screen of S physical pixels per program pixel)
// the desktop, the scripted points and ScreenPixel are in physical pixels, as
// a player's screen is; the windows keep the program's sizes and positions,
// and each frame holds S x S physical pixels for every pixel of the program.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/host/MotionMerge.h"
#include "platform/host/fake/RecentLog.h"
#include "platform/host/host.h"

namespace host {

class FakeHost : public Host {
 public:
  struct Window {
    WindowId id = 0;
    WindowId owner = 0;
    Point position;  // screen position of the client area
    int width = 0;
    int height = 0;
    bool visible = false;
    bool minimized = false;
    std::string title;
    std::function<bool(Point client)> dragStrip;
    Cursor cursor = Cursor::Arrow;
    std::vector<std::uint32_t> icon;  // 0x00RRGGBB, iconWidth * iconHeight
    int iconWidth = 0;
    int iconHeight = 0;
    std::vector<std::uint32_t> frame;   // what was presented, 0x00RRGGBB, width * height blocks of S x S
    std::vector<std::uint32_t> store;   // the store lent to the program, when the host lends
    bool storeValid = false;            // false: the next LendStore makes a new one
    std::size_t shownSum = 0;           // the journal's checksum of `frame`, when it keeps only that
    int presents = 0;                   // Present calls
    std::uint64_t presentedPixels = 0;  // pixels over all Present calls
  };

  explicit FakeHost(Rect desktop = {0, 0, 1280, 1024}, int scale = 1);
  ~FakeHost() override;

  // Host
  WindowId CreateWindow(int width, int height, WindowId owner) override;
  void DestroyWindow(WindowId window) override;
  void MoveWindow(WindowId window, Point screen) override;
  void ResizeWindow(WindowId window, int width, int height) override;
  void ShowWindow(WindowId window) override;
  void HideWindow(WindowId window) override;
  void MinimizeWindow(WindowId window) override;
  void RaiseWindow(WindowId window) override;
  void SetCursor(WindowId window, Cursor cursor) override;
  void SetWindowIcon(WindowId window, const PixelView& icon) override;
  void SetWindowTitle(WindowId window, const std::string& title) override;
  void FocusWindow(WindowId window) override;
  void SetDragStrip(WindowId window, std::function<bool(Point client)> strip) override;
  void Present(WindowId window, const PixelView& pixels, Rect area) override;
  Rect Changed(WindowId window, const PixelView& pixels, Rect area) override;
  WindowStore LendStore(WindowId window) override;
  bool WaitEvent(Event& event, std::uint64_t deadline) override;
  bool PollEvent(Event& event) override;
  Point MousePosition() override;
  void CaptureMouse(bool on) override;
  std::uint64_t Now() override;
  Rect Desktop() override;
  void OpenUrl(const std::string& url) override;

  int Scale() const { return scale_; }

  // --- Scripting. Events are queued now and delivered in order, a run of
  // queued motions as its newest; mouse events also move the pointer when
  // they are delivered, and name the topmost visible window under the point
  // then (0 if none). Their `shift` holds the buttons held after the scripted
  // press or release, as the platform reports.
  void MoveMouse(Point screen);
  void PressMouse(Point screen, MouseButton button = MouseButton::Left);
  void ReleaseMouse(Point screen, MouseButton button = MouseButton::Left);
  void Click(Point screen, MouseButton button = MouseButton::Left);  // move, press, release
  // Keys (virtual-key codes, host.h) go to the window with the focus when
  // they are delivered: the one last shown, raised or focused, while it is
  // shown (0 once it is hidden, until another takes the focus).
  void KeyDown(int key, unsigned shift = 0, bool repeat = false);
  void KeyUp(int key, unsigned shift = 0);
  void PressKey(int key, unsigned shift = 0);  // down, then up
  void Push(const Event& event);               // as the program gets it: in the program's pixels
  // The window manager moves a window: it is there, and the program hears of
  // it, when the event is delivered.
  void MoveByDesktop(WindowId window, Point screen);
  // Whether MinimizeWindow iconifies at once and queues the Minimized event
  // or, as on a desktop with nothing to iconify to, changes nothing; it
  // iconifies unless told otherwise.
  void SetMinimizeIconifies(bool iconifies) { iconifies_ = iconifies; }
  // Whether a window loses what it shows (kLostPixel everywhere) when it is
  // iconified, and every present while it is, as on a desktop that keeps
  // nothing of the windows it does not show: only what is presented after
  // the restore shows. It keeps them unless told otherwise.
  void SetDropsMinimizedPixels(bool drops) { dropsMinimizedPixels_ = drops; }
  // Where the desktop moves windows itself: whether a left press at the
  // screen point would hand the window under it to the desktop.
  bool InDragStrip(Point screen) const;
  // Whether LendStore lends each window a store of its own (none unless told),
  // as the real host lends its window surfaces. A new store is filled with
  // kLostPixel. A resize makes the next LendStore give a new one and queues
  // an Exposed event, as the real host does; until then a present of the old
  // store is refused.
  void SetLendsStores(bool lends) { lendsStores_ = lends; }
  // The window loses what it shows (kLostPixel everywhere) and, with
  // `newStore`, the store it lent too; an Exposed event is queued.
  void Expose(WindowId window, bool newStore);
  static constexpr std::uint32_t kLostPixel = 0x00C0FFEE;
  // Runs `action` inside WaitEvent once the clock reaches `time`, at whatever
  // loop depth the program then waits (a modal window's loop included); the
  // wait then returns, so the loop sees what the action changed.
  void At(std::uint64_t time, std::function<void()> action);
  void After(std::uint64_t delay, std::function<void()> action) { At(now_ + delay, std::move(action)); }
  bool Pending() const;  // queued events or actions left

  // A program waiting with nothing scripted for longer than this (virtual ms)
  // has hung: the fake reports it and aborts the test process.
  void SetHangLimit(std::uint64_t ms) { hangLimit_ = ms; }

  // --- Observing.
  const Window* FindWindow(WindowId id) const;
  std::vector<const Window*> Windows() const;  // bottom to top
  // The presented pixel at a screen position: the topmost visible, unminimised
  // window there, or `background` where there is none.
  std::uint32_t ScreenPixel(Point screen, std::uint32_t background = 0) const;
  // The last RecentLog::kKept links opened, oldest first, and how many in all.
  const std::deque<std::string>& Links() const { return links_.Entries(); }
  std::uint64_t LinksOpened() const { return links_.Count(); }
  bool MouseCaptured() const { return captured_; }
  // Waits that slept until their deadline: the program's timed wake-ups.
  int TimedWakeups() const { return timedWakeups_; }
  // From now on, a line for everything the player would notice, in order:
  // each present (time, window, area, a checksum of its pixels), sound,
  // window shown or hidden, and link; for comparing two runs. Each line goes
  // to `sink` as it comes, or, with none, stays in Journal(), the whole of it.
  // With `shownOnly`, a present is noted as a checksum of all the window
  // shows after it, and only when that changed: runs that present different
  // areas but show the same pictures then keep the same journal.
  void KeepJournal(bool shownOnly = false, std::function<void(const std::string&)> sink = {}) {
    journalOn_ = true;
    journalShownOnly_ = shownOnly;
    journalSink_ = std::move(sink);
  }
  const std::vector<std::string>& Journal() const { return journal_; }
  // A line in the journal, when one is kept: the scripted audio notes its
  // sounds there, in order with the rest.
  void Note(const std::string& what);
  // The clock moves on to `time`, never back, as while the program is held
  // (by a waited sound).
  void AdvanceTo(std::uint64_t time);
  WindowId Focused() const { return focused_; }  // the window with the focus (see KeyDown), 0 if none

 private:
  Window* Find(WindowId id);
  const Window* WindowAt(Point screen) const;
  Point Program(Point screen) const;  // a physical screen point in the program's pixels
  void BringToTop(WindowId id);
  void SetMinimized(WindowId id, bool minimized);
  bool DropsPixels(const Window& w) const;
  bool PopEvent(Event& event);
  bool TakeEvent(Event& event);
  bool RunNextAction(std::uint64_t until);
  void PushExposed(WindowId window);
  void TakeFocus(WindowId window);
  void PushKey(EventType type, int key, unsigned shift, bool repeat);

  Rect desktop_;  // physical pixels
  int scale_;
  std::uint64_t now_ = 1000;
  std::uint64_t hangLimit_ = 3'600'000;
  std::uint64_t lastActivity_ = 1000;
  WindowId nextId_ = 1;
  std::vector<Window> windows_;  // z-order, bottom first
  std::deque<Event> events_;
  MotionMerge merge_;
  std::multimap<std::uint64_t, std::function<void()>> actions_;
  Point mouse_;
  unsigned held_ = 0;  // buttons held as scripted so far
  bool captured_ = false;
  bool iconifies_ = true;
  bool dropsMinimizedPixels_ = false;
  bool lendsStores_ = false;
  int timedWakeups_ = 0;
  bool journalOn_ = false;
  bool journalShownOnly_ = false;
  std::function<void(const std::string&)> journalSink_;
  std::vector<std::string> journal_;
  WindowId focused_ = 0;
  RecentLog<std::string> links_;
};

}  // namespace host
