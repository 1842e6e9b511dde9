#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/sdl/SdlAudio.h"
#include "platform/host/sdl/SdlHost.h"
#include "tests/host/changed_cases.h"
#include "tests/host/wav.h"

namespace {

using host::Event;
using host::EventType;
using host::SdlHost;

// The real host on SDL's headless drivers, with `audio` as the audio driver,
// at `scale` (0: as the settings say).
std::unique_ptr<SdlHost> OpenHost(const char* audio = "dummy", int scale = 0) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", audio, 1);
  std::string error;
  auto h = SdlHost::Open(error, scale);
  EXPECT_TRUE(h) << error;
  return h;
}

void Drain(SdlHost& h) {
  Event e;
  while (h.PollEvent(e)) {
  }
}

std::uint32_t SurfacePixel(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch)[x];
}

// Started from an ssh shell: no display named and no driver asked for. SDL
// would fall back to a driver that shows nothing; the host refuses it, but
// opens a headless driver that is asked for by name.
TEST(SdlHostOpen, WithoutADisplayOnlyAHeadlessDriverAskedForByNameOpens) {
  const char* saved[] = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"};
  std::vector<std::pair<std::string, std::string>> restore;
  for (const char* name : saved)
    if (const char* value = std::getenv(name)) restore.emplace_back(name, value);
  const std::string runtime = ::testing::TempDir();
  struct Case {
    const char* runtimeDir;  // XDG_RUNTIME_DIR, or null
    const char* driver;      // SDL_VIDEODRIVER, or null
    bool opens;
  } cases[] = {
      {nullptr, nullptr, false},          // nothing SDL could reach
      {runtime.c_str(), nullptr, false},  // SDL tries everything, then falls back
      {runtime.c_str(), "offscreen", true},
      {nullptr, "wayland,offscreen", true},
      {nullptr, "dummy", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.runtimeDir ? "runtime folder, " : "") << (c.driver ? c.driver : "no driver"));
    for (const char* name : saved) unsetenv(name);
    if (c.runtimeDir) setenv("XDG_RUNTIME_DIR", c.runtimeDir, 1);
    if (c.driver) setenv("SDL_VIDEODRIVER", c.driver, 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto h = SdlHost::Open(error);
    EXPECT_EQ(h != nullptr, c.opens) << error;
    if (!c.opens) {
      EXPECT_NE(error.find("DISPLAY is not set"), std::string::npos) << error;
      EXPECT_NE(error.find("WAYLAND_DISPLAY is not set"), std::string::npos) << error;
      EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
  }
  for (const char* name : saved) unsetenv(name);
  for (const auto& [name, value] : restore) setenv(name.c_str(), value.c_str(), 1);
}

TEST(SdlHostOpen, NoDisplayIsReportedAsText) {
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  std::string error;
  EXPECT_FALSE(SdlHost::Open(error));
  EXPECT_NE(error.find("no-such-driver"), std::string::npos) << error;
}

TEST(SdlHostWindows, PresentCopiesOnlyTheAreaAndFollowsAResize) {
  auto h = OpenHost();
  ASSERT_TRUE(h);
  EXPECT_GT(h->Desktop().w, 0);
  host::WindowId w = h->CreateWindow(8, 6, 0);
  ASSERT_NE(w, 0);
  h->ShowWindow(w);
  std::vector<std::uint32_t> red(12 * 10, 0xFF0000), green(12 * 10, 0x00FF00);
  h->Present(w, {red.data(), 8, 6, 8}, {0, 0, 8, 6});
  h->Present(w, {green.data(), 8, 6, 8}, {2, 1, 3, 20});  // clipped at the bottom

  SDL_Surface* s = SDL_GetWindowSurface(h->NativeWindow(w));
  ASSERT_EQ(s->format->format, SDL_PIXELFORMAT_RGB888);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) {
      bool inside = x >= 2 && x < 5 && y >= 1;
      ASSERT_EQ(SurfacePixel(s, x, y) & 0xFFFFFF, inside ? 0x00FF00u : 0xFF0000u) << x << "," << y;
    }

  Drain(*h);
  h->ResizeWindow(w, 12, 10);
  Event e;
  bool exposed = false;
  while (h->PollEvent(e)) exposed |= e.type == EventType::Exposed && e.window == w;
  EXPECT_TRUE(exposed) << "a resized window asks for all its pixels again";
  h->Present(w, {green.data(), 12, 10, 12}, {0, 0, 12, 10});
  s = SDL_GetWindowSurface(h->NativeWindow(w));
  ASSERT_EQ(s->w, 12);
  EXPECT_EQ(SurfacePixel(s, 11, 9) & 0xFFFFFF, 0x00FF00u);
  h->DestroyWindow(w);
  EXPECT_EQ(h->NativeWindow(w), nullptr);
}

// Whether a Quit event is waiting: the host posts one when it cannot draw.
bool QuitWaits(SdlHost& h) {
  Event e;
  bool quit = false;
  while (h.PollEvent(e)) quit |= e.type == EventType::Quit;
  return quit;
}

TEST(SdlHostWindows, TheSurfaceIsLentUntilAResizeReplacesItAndTheOldOneIsNeverRead) {
  auto h = OpenHost();
  ASSERT_TRUE(h);
  host::WindowId w = h->CreateWindow(8, 6, 0);
  h->ShowWindow(w);
  host::WindowStore store = h->LendStore(w);
  SDL_Surface* s = SDL_GetWindowSurface(h->NativeWindow(w));
  ASSERT_NE(store.pixels, nullptr);
  EXPECT_EQ(store.pixels, s->pixels);
  EXPECT_EQ(store.width, 8);
  EXPECT_EQ(store.height, 6);
  std::fill_n(store.pixels, 8 * 6, 0x00FF00u);
  h->Present(w, {store.pixels, 8, 6, 8}, {0, 0, 8, 6});
  EXPECT_EQ(SurfacePixel(s, 7, 5) & 0xFFFFFF, 0x00FF00u);
  EXPECT_FALSE(QuitWaits(*h));

  h->ResizeWindow(w, 12, 10);
  // Not yet asked again: the old store is refused, neither read (a sanitizer
  // build sees a read of freed pixels) nor taken for a window that cannot be drawn.
  h->Present(w, {store.pixels, 8, 6, 8}, {0, 0, 8, 6});
  EXPECT_FALSE(QuitWaits(*h));
  store = h->LendStore(w);
  ASSERT_NE(store.pixels, nullptr);
  EXPECT_EQ(store.width, 12);
  EXPECT_EQ(store.height, 10);
  h->DestroyWindow(w);
}

TEST(SdlHostWindows, ChangedIsTheBoxOfThePixelsThatDifferFromTheSurface) {
  for (int scale : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    auto h = OpenHost("dummy", scale);
    ASSERT_TRUE(h);
    host::WindowId w = h->CreateWindow(8, 6, 0);
    ASSERT_NE(w, 0);
    h->ShowWindow(w);
    ExpectChangedBoxes(*h, w);
    h->DestroyWindow(w);
  }
}

TEST(SdlHostEvents, WaitReturnsFalseOnceTheDeadlineHasPassed) {
  auto h = OpenHost();
  ASSERT_TRUE(h);
  Drain(*h);
  Event e;
  std::uint64_t deadline = h->Now() + 20;
  EXPECT_FALSE(h->WaitEvent(e, deadline));
  EXPECT_GE(h->Now(), deadline);
  EXPECT_FALSE(h->WaitEvent(e, 0)) << "a deadline in the past only looks";
}

// After a wait that ran out, the first look answers "none" without asking
// (an idle tick costs no round of reads); what came meanwhile is not lost: a
// later look or the next wait takes it.
TEST(SdlHostEvents, TheLookRightAfterAWaitThatRanOutAnswersNoneAndLosesNothing) {
  auto h = OpenHost();
  ASSERT_TRUE(h);
  Drain(*h);
  Event e;
  for (bool byWait : {false, true}) {
    SCOPED_TRACE(byWait ? "taken by the next wait" : "taken by the next look");
    ASSERT_FALSE(h->WaitEvent(e, h->Now() + 5));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_FALSE(h->PollEvent(e));
    ASSERT_TRUE(byWait ? h->WaitEvent(e, h->Now() + 1000) : h->PollEvent(e));
    EXPECT_EQ(e.type, EventType::Quit);
    EXPECT_FALSE(h->PollEvent(e));
  }
}

SDL_Event Motion(Uint32 window, int x, int y, Uint32 state = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = window;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.state = state;
  return e;
}

SDL_Event Button(Uint32 type, Uint32 window, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.windowID = window;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event WindowEvent(Uint32 window, Uint8 what, int data1 = 0, int data2 = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = window;
  e.window.event = what;
  e.window.data1 = data1;
  e.window.data2 = data2;
  return e;
}

TEST(SdlHostEvents, EventsArriveInScreenCoordinatesWithRunsOfMotionsMerged) {
  auto h = OpenHost();
  ASSERT_TRUE(h);
  host::WindowId w = h->CreateWindow(100, 100, 0);
  h->MoveWindow(w, {290, 200});
  h->MoveWindow(w, {300, 190});
  h->MoveWindow(w, {300, 200});
  Uint32 id = SDL_GetWindowID(h->NativeWindow(w));
  Drain(*h);

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.windowID = id;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_Event sdl[] = {
      Motion(id, 1, 1),
      Motion(id, 2, 2),  // merged into the newer one
      Button(SDL_MOUSEBUTTONDOWN, id, SDL_BUTTON_LEFT, 3, 4),
      Motion(id, 150, -5, SDL_BUTTON_LMASK),  // dragged outside, still the window's
      Button(SDL_MOUSEBUTTONDOWN, id, SDL_BUTTON_X1, 5, 5),
      Button(SDL_MOUSEBUTTONUP, id, SDL_BUTTON_LEFT, 150, -5),
      Motion(id + 100, 1, 1),  // a window that is not ours
      key,
      WindowEvent(id, SDL_WINDOWEVENT_CLOSE),
      WindowEvent(id, SDL_WINDOWEVENT_EXPOSED),
      WindowEvent(id, SDL_WINDOWEVENT_MINIMIZED),
      WindowEvent(id, SDL_WINDOWEVENT_RESTORED),
      // The program's own moves, reported late: nothing new.
      WindowEvent(id, SDL_WINDOWEVENT_MOVED, 290, 200),
      WindowEvent(id, SDL_WINDOWEVENT_MOVED, 300, 190),
      WindowEvent(id, SDL_WINDOWEVENT_MOVED, 300, 200),
      // The window manager's move, which the pointer's positions follow.
      WindowEvent(id, SDL_WINDOWEVENT_MOVED, 500, 400),
      Motion(id, 1, 2),
      WindowEvent(id, SDL_WINDOWEVENT_MOVED, 500, 400),
      quit,
  };
  for (SDL_Event& e : sdl) ASSERT_EQ(SDL_PushEvent(&e), 1);

  struct Expected {
    EventType type;
    host::Point screen;
    unsigned shift;
    host::WindowId window;
  } expected[] = {
      {EventType::MouseMove, {302, 202}, 0, w},
      {EventType::MouseDown, {303, 204}, host::kLeftHeld, w},
      {EventType::MouseMove, {450, 195}, host::kLeftHeld, w},
      {EventType::MouseUp, {450, 195}, 0, w},
      {EventType::CloseRequested, {}, 0, w},
      {EventType::Exposed, {}, 0, w},
      {EventType::Minimized, {}, 0, w},
      {EventType::Restored, {}, 0, w},
      {EventType::Moved, {500, 400}, 0, w},
      {EventType::MouseMove, {501, 402}, 0, w},
      {EventType::Quit, {}, 0, 0},
  };
  for (const Expected& x : expected) {
    Event e;
    ASSERT_TRUE(h->PollEvent(e));
    EXPECT_EQ(e.type, x.type);
    EXPECT_EQ(e.window, x.window);
    EXPECT_EQ(e.screen, x.screen);
    EXPECT_EQ(e.shift, x.shift);
    if (e.type == EventType::MouseUp) {
      EXPECT_EQ(h->MousePosition(), x.screen);
    }
  }
  Event e;
  EXPECT_FALSE(h->PollEvent(e));
}

// At a scale the surface holds S x S blocks: nothing of it is lent, a present
// fills whole blocks, and points and places come back in the program's pixels.
TEST(SdlHostWindows, AtScaleTwoEachPixelIsABlockAndPointsAndPlacesAreDivided) {
  auto h = OpenHost("dummy", 2);
  ASSERT_TRUE(h);
  host::WindowId w = h->CreateWindow(8, 6, 0);
  h->ShowWindow(w);
  EXPECT_EQ(h->LendStore(w).pixels, nullptr);
  std::vector<std::uint32_t> red(8 * 6, 0xFF0000), green(8 * 6, 0x00FF00);
  h->Present(w, {red.data(), 8, 6, 8}, {0, 0, 8, 6});
  h->Present(w, {green.data(), 8, 6, 8}, {2, 1, 3, 20});
  SDL_Surface* s = SDL_GetWindowSurface(h->NativeWindow(w));
  ASSERT_EQ(s->w, 16);
  ASSERT_EQ(s->h, 12);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 16; ++x) {
      const bool inside = x / 2 >= 2 && x / 2 < 5 && y / 2 >= 1;
      ASSERT_EQ(SurfacePixel(s, x, y) & 0xFFFFFF, inside ? 0x00FF00u : 0xFF0000u) << x << "," << y;
    }

  SDL_Rect bounds;
  ASSERT_EQ(SDL_GetDisplayBounds(0, &bounds), 0);
  EXPECT_EQ(h->Desktop(), (host::Rect{0, 0, bounds.w / 2, bounds.h / 2}));
  h->MoveWindow(w, {100, 50});
  int x = 0, y = 0;
  SDL_GetWindowPosition(h->NativeWindow(w), &x, &y);
  EXPECT_EQ((host::Point{x, y}), (host::Point{200, 100}));
  Drain(*h);
  const Uint32 id = SDL_GetWindowID(h->NativeWindow(w));
  SDL_Event sdl[] = {
      Button(SDL_MOUSEBUTTONDOWN, id, SDL_BUTTON_LEFT, 5, 7),  // program pixel (2, 3)
      Button(SDL_MOUSEBUTTONUP, id, SDL_BUTTON_LEFT, 5, 7),
      WindowEvent(id, SDL_WINDOWEVENT_MOVED, 301, 201),  // the window manager's, between two pixels
      Motion(id, 0, 0),
  };
  for (SDL_Event& e : sdl) ASSERT_EQ(SDL_PushEvent(&e), 1);
  const host::Point expected[] = {{102, 53}, {102, 53}, {150, 100}, {150, 100}};
  for (host::Point p : expected) {
    Event e;
    ASSERT_TRUE(h->PollEvent(e));
    EXPECT_EQ(e.screen, p) << static_cast<int>(e.type);
  }
  const auto at = [&](host::WindowId window) {
    SDL_GetWindowPosition(h->NativeWindow(window), &x, &y);
    return host::Point{x, y};
  };
  // The program's next move keeps the remainder the window manager gave; an
  // owned window centred on it stands centred to the physical pixel.
  h->MoveWindow(w, {160, 100});
  EXPECT_EQ(at(w), (host::Point{321, 201}));
  host::WindowId side = h->CreateWindow(3, 2, w);
  h->MoveWindow(side, {160 + (8 - 3) / 2, 100 + (6 - 2) / 2});
  EXPECT_EQ(at(side), (host::Point{321 + (16 - 6) / 2, 201 + (12 - 4) / 2}));

  // A drag: the window goes exactly as far as the pointer, odd steps too.
  Drain(*h);
  SDL_Event press = Button(SDL_MOUSEBUTTONDOWN, id, SDL_BUTTON_LEFT, 5, 7), drag = Motion(id, 8, 12, SDL_BUTTON_LMASK);
  ASSERT_EQ(SDL_PushEvent(&press), 1);
  ASSERT_EQ(SDL_PushEvent(&drag), 1);
  Event e;
  ASSERT_TRUE(h->PollEvent(e));
  const host::Point pressed = e.screen;
  ASSERT_TRUE(h->PollEvent(e));
  h->MoveWindow(w, host::Point{160, 100} + (e.screen - pressed));  // as the program drags it
  EXPECT_EQ(at(w), (host::Point{321 + 3, 201 + 5}));
}

// Keys as the platform the game was designed for codes them: letters as the
// layout names them (or by their place under a layout of another script),
// digits by their place; the window, the modifiers and the repeat from the event.
TEST(SdlHostEvents, KeysArriveAsVirtualKeyCodesWithTheirWindowModifiersAndRepeat) {
  auto h = OpenHost();
  ASSERT_TRUE(h);
  host::WindowId w = h->CreateWindow(100, 100, 0);
  const Uint32 id = SDL_GetWindowID(h->NativeWindow(w));
  Drain(*h);
  const struct {
    const char* what;
    Uint32 type;
    SDL_Keycode sym;
    SDL_Scancode place;
    Uint16 mod;
    Uint8 repeat;
    Uint32 window;
    int key;  // 0: not delivered
    unsigned shift;
  } cases[] = {
      {"Escape", SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_LCTRL | KMOD_RSHIFT, 0, id, host::kVkEscape,
       host::kCtrl | host::kShift},
      {"held q", SDL_KEYDOWN, SDLK_q, SDL_SCANCODE_Q, KMOD_RALT, 1, id, 'Q', host::kAlt},
      {"q let go", SDL_KEYUP, SDLK_q, SDL_SCANCODE_Q, KMOD_NONE, 1, id, 'Q', 0},
      {"no window focused", SDL_KEYDOWN, SDLK_SPACE, SDL_SCANCODE_SPACE, KMOD_NONE, 0, 0, host::kVkSpace, 0},
      {"keypad Enter", SDL_KEYDOWN, SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NONE, 0, id, host::kVkReturn, 0},
      {"Enter", SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE, 0, id, host::kVkReturn, 0},
      {"Backspace", SDL_KEYDOWN, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_NONE, 0, id, host::kVkBack, 0},
      {"Tab", SDL_KEYDOWN, SDLK_TAB, SDL_SCANCODE_TAB, KMOD_NONE, 0, id, host::kVkTab, 0},
      {"Left", SDL_KEYDOWN, SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_NONE, 0, id, host::kVkLeft, 0},
      {"Up", SDL_KEYDOWN, SDLK_UP, SDL_SCANCODE_UP, KMOD_NONE, 0, id, host::kVkUp, 0},
      {"Right", SDL_KEYDOWN, SDLK_RIGHT, SDL_SCANCODE_RIGHT, KMOD_NONE, 0, id, host::kVkRight, 0},
      {"Down", SDL_KEYDOWN, SDLK_DOWN, SDL_SCANCODE_DOWN, KMOD_NONE, 0, id, host::kVkDown, 0},
      {"F1", SDL_KEYDOWN, SDLK_F1, SDL_SCANCODE_F1, KMOD_NONE, 0, id, host::kVkF1, 0},
      {"F2", SDL_KEYDOWN, SDLK_F2, SDL_SCANCODE_F2, KMOD_NONE, 0, id, 0, 0},
      {"Shift alone", SDL_KEYDOWN, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, 0, id, 0, 0},
      {"AZERTY: A where QWERTY has Q", SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_Q, KMOD_NONE, 0, id, 'A', 0},
      {"AZERTY: a comma where QWERTY has M", SDL_KEYDOWN, SDLK_COMMA, SDL_SCANCODE_M, KMOD_NONE, 0, id, 0, 0},
      {"AZERTY: & on the digit 1", SDL_KEYDOWN, SDLK_AMPERSAND, SDL_SCANCODE_1, KMOD_NONE, 0, id, '1', 0},
      {"digit 0", SDL_KEYDOWN, SDLK_0, SDL_SCANCODE_0, KMOD_NONE, 0, id, '0', 0},
      {"digit 9", SDL_KEYDOWN, SDLK_9, SDL_SCANCODE_9, KMOD_NONE, 0, id, '9', 0},
      {"keypad 1", SDL_KEYDOWN, SDLK_KP_1, SDL_SCANCODE_KP_1, KMOD_NONE, 0, id, 0, 0},
      {"Cyrillic layout: the Q key", SDL_KEYDOWN, 0x0439, SDL_SCANCODE_Q, KMOD_LCTRL, 0, id, 'Q', host::kCtrl},
      {"z", SDL_KEYDOWN, SDLK_z, SDL_SCANCODE_Z, KMOD_NONE, 0, id, 'Z', 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SDL_Event sdl{};
    sdl.type = c.type;
    sdl.key.windowID = c.window;
    sdl.key.repeat = c.repeat;
    sdl.key.keysym.sym = c.sym;
    sdl.key.keysym.scancode = c.place;
    sdl.key.keysym.mod = c.mod;
    ASSERT_EQ(SDL_PushEvent(&sdl), 1);
    Event e;
    ASSERT_EQ(h->PollEvent(e), c.key != 0);
    Drain(*h);  // SDL's mark of the end of what a look found
    if (c.key == 0) continue;
    EXPECT_EQ(e.type, c.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp);
    EXPECT_EQ(e.key, c.key);
    EXPECT_EQ(e.window, c.window ? w : 0);
    EXPECT_EQ(e.shift, c.shift);
    EXPECT_EQ(e.repeat, c.type == SDL_KEYDOWN && c.repeat != 0);
  }
}

TEST(SdlHostSound, WithoutAnAudioDeviceSoundCallsReturnAtOnce) {
  auto h = OpenHost("no-such-driver");
  ASSERT_TRUE(h);
  host::SdlAudio audio;
  ASSERT_TRUE(audio.WaitUntilSettled(5000));
  EXPECT_FALSE(audio.Available());
  auto wav = hosttest::Wav({8000, 1, 8}, hosttest::Saw(8000 * 30));  // 30 s
  audio.PlaySound(wav.data(), wav.size());
  audio.WaitSound();
}

// SDL's audio keeps a thread of its own for as long as it is up (ALSA's looks
// for new cards ten times a second), so a start that finds no device lets it
// go; with a device it stays.
TEST(SdlHostSound, SdlsAudioStaysUpOnlyWhenTheStartFoundADevice) {
  struct Case {
    const char* file;
    bool device;
  };
  for (const Case c : {Case{"/dev/null", true}, Case{"/no-such-folder/sound.raw", false}}) {
    SCOPED_TRACE(c.file);
    setenv("SDL_DISKAUDIOFILE", c.file, 1);
    auto h = OpenHost("disk");
    ASSERT_TRUE(h);
    host::SdlAudio audio;
    ASSERT_TRUE(audio.WaitUntilSettled(5000));
    EXPECT_EQ(audio.Available(), c.device);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO) != 0, c.device);
  }
  unsetenv("SDL_DISKAUDIOFILE");
}

// SDL's own one-shot conversion of `wav` to the device format, as the device must receive it.
std::vector<std::uint8_t> ConvertedLikeTheDevice(const std::vector<std::uint8_t>& wav,
                                                 const host::SdlAudio::Format& f) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &spec, &buffer, &length))
    return {};
  SDL_AudioCVT cvt;
  SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, f.format, static_cast<Uint8>(f.channels), f.rate);
  std::vector<std::uint8_t> out(static_cast<std::size_t>(length) * cvt.len_mult);
  std::copy_n(buffer, length, out.begin());
  SDL_FreeWAV(buffer);
  cvt.buf = out.data();
  cvt.len = static_cast<int>(length);
  if (SDL_ConvertAudio(&cvt) != 0) return {};
  out.resize(static_cast<std::size_t>(cvt.len_cvt));
  return out;
}

TEST(SdlHostSound, AWaitedSoundReachesTheDeviceWholeInItsFormat) {
  std::filesystem::path file =
      std::filesystem::path(testing::TempDir()) / ("qz_host_audio_" + std::to_string(getpid()) + ".raw");
  std::filesystem::remove(file);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  // Half the device rate and one channel: the host must resample and widen.
  auto wav = hosttest::Wav({22050, 1, 16}, hosttest::Saw(2205 * 2));  // 100 ms
  std::vector<std::uint8_t> expected;
  {
    auto h = OpenHost("disk");
    ASSERT_TRUE(h);
    host::SdlAudio audio;
    ASSERT_TRUE(audio.WaitUntilSettled(5000));
    ASSERT_TRUE(audio.Available());
    expected = ConvertedLikeTheDevice(wav, audio.DeviceFormat());
    ASSERT_GT(expected.size(), wav.size());
    audio.PlaySound(wav.data(), wav.size());
    audio.WaitSound();
    // Closing the device right away drops whatever was still queued.
  }
  unsetenv("SDL_DISKAUDIOFILE");
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> written{std::istreambuf_iterator<char>(in), {}};
  EXPECT_NE(std::search(written.begin(), written.end(), expected.begin(), expected.end()), written.end())
      << written.size() << " bytes written, " << expected.size() << " expected among them";
  std::filesystem::remove(file);
}

}  // namespace
