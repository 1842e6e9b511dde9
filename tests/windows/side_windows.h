#pragma once
// A fake desktop with a plain main window at a known place and the five side
// windows created after it, in the order the program entry creates them.
// Each modal showing runs inside the test body; what happens while it is up
// is scripted beforehand on the fake host's virtual clock.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/Geometry.h"
#include "main/main.h"
#include "platform/host/fake/FakeAudio.h"
#include "platform/host/fake/FakeHost.h"
#include "platform/vcl/Application.h"
#include "resources/embedded.h"
#include "windows/SideWindows.h"
#include "windows/about.h"
#include "windows/finish.h"
#include "windows/option.h"
#include "windows/rules.h"
#include "windows/win.h"

// Tells the test about each sound request at the moment it is made, so that
// it can look at what the screen shows right then.
class WatchingAudio : public host::FakeAudio {
 public:
  using FakeAudio::FakeAudio;
  std::function<void()> onPlay;
  void PlaySound(const std::uint8_t* wav, std::size_t size) override {
    if (onPlay) onPlay();
    FakeAudio::PlaySound(wav, size);
  }
};

class SideWindowsTest : public ::testing::Test {
 protected:
  static constexpr int kMainLeft = 100;
  static constexpr int kMainTop = 50;

  SideWindowsTest() {
    host::SetHost(&fake);
    host::SetAudio(&audio);
    app.emplace();
    Application->CreateForm(mainForm);
    mainForm->SetBounds(kMainLeft, kMainTop, Geometry::FormWidth, Geometry::FormHeight);
    CreateSideWindows();
    SoundOn = true;
    Application->RunFor(20);
  }
  ~SideWindowsTest() override {
    app.reset();
    host::SetAudio(nullptr);
    host::SetHost(nullptr);
  }

  // What happens while a window is up: actions at times after the showing
  // began. An action whose showing has already ended is skipped.
  using Script = std::vector<std::pair<std::uint64_t, std::function<void()>>>;

  // A point of `form`'s client area on the screen.
  static host::Point At(TForm* form, int x, int y) { return {form->Left() + x, form->Top() + y}; }

  // Shows `form` modally with `script` and returns once it has closed. A
  // showing that is still up after `limit` ms is closed so that the test
  // ends, and fails it.
  // NOLINTNEXTLINE(performance-unnecessary-value-param): the actions are moved out of `script`.
  void ShowModal(TForm* form, Script script, std::uint64_t limit = 60000) {
    auto on = std::make_shared<bool>(true);
    const std::uint64_t start = fake.Now();
    for (auto& [ms, action] : script)
      fake.At(start + ms, [on, action = std::move(action)] {
        if (*on) action();
      });
    bool hung = false;
    fake.At(start + limit, [this, on, form, &hung] {
      if (!*on) return;
      hung = true;
      form->Close();
      fake.MoveMouse(fake.MousePosition());  // an event, so that the loop looks again
    });
    form->ShowModal();
    *on = false;
    EXPECT_FALSE(hung) << form->Name() << " was still open after " << limit << " ms";
  }

  const host::FakeHost::Window& HostWindow(TForm* form) { return *fake.FindWindow(form->Handle()); }

  // Whether the presented pixels of `form` at (x, y) show `picture` there.
  bool Shows(TForm* form, int x, int y, TBitmap* picture) {
    const auto& w = HostWindow(form);
    const gdi::GdiBitmap& pixels = *picture->Handle();
    for (int py = 0; py < picture->Height(); ++py)
      for (int px = 0; px < picture->Width(); ++px)
        if (w.frame[(y + py) * w.width + x + px] != pixels.Pixel(px, py)) return false;
    return true;
  }

  host::FakeHost fake;
  WatchingAudio audio{fake};
  std::optional<TApplication> app;
  TForm* mainForm = nullptr;
};
