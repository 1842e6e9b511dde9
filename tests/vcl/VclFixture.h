#pragma once
// A fake host, an application and a shown main form for each test, plus a
// windowless box that paints one colour and logs what reaches it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/Color.h"
#include "platform/host/fake/FakeHost.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/GraphicControl.h"
#include "platform/vcl/WinControl.h"

using Log = std::vector<std::string>;

inline std::uint32_t Px(TColor c) { return ColorToPixel(ColorToRGB(c)); }

constexpr TColor kBlue = RGBColor(0, 0, 255);
constexpr TColor kYellow = RGBColor(255, 255, 0);
constexpr TColor kFuchsia = RGBColor(255, 0, 255);
constexpr TColor kAqua = RGBColor(0, 255, 255);

// Paints its client area in one colour; logs enter and leave as "name:enter".
class Box : public TGraphicControl {
 public:
  Box(TWinControl* parent, const TRect& r, TColor fill, Log* events = nullptr, const std::string& name = "")
      : TGraphicControl(parent), color(fill), log(events) {
    SetName(name);
    SetBoundsRect(r);
    SetParent(parent);
  }

  void Paint() override {
    ++paints;
    Canvas()->Brush().SetColor(color);
    Canvas()->FillRect(ClientRect());
  }

  void WndProc(TMessage& m) override {
    if (log && m.Msg == CM_MOUSEENTER) log->push_back(Name() + ":enter");
    if (log && m.Msg == CM_MOUSELEAVE) log->push_back(Name() + ":leave");
    TGraphicControl::WndProc(m);
  }

  // Logs the mouse events as "name:down", "name:click" and so on.
  void LogMouse() {
    OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
      log->push_back(Name() + ":down" + Suffix(b, s) + At(x, y));
    };
    OnMouseUp = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
      log->push_back(Name() + ":up" + Suffix(b, s) + At(x, y));
    };
    OnClick = [this](TObject*) { log->push_back(Name() + ":click"); };
  }

  // Appended piece by piece: GCC 12 at -O2 warns falsely on a chain of + that starts with a literal.
  static std::string At(int x, int y) {
    std::string out = "@";
    out += std::to_string(x);
    out += ',';
    out += std::to_string(y);
    return out;
  }
  static std::string Suffix(TMouseButton b, TShiftState s) {
    std::string out = b == mbRight ? "R" : b == mbMiddle ? "M" : "";
    if (s.Contains(ssDouble)) out += "2";
    return out;
  }

  TColor color;
  Log* log;
  int paints = 0;
};

class VclTest : public ::testing::Test {
 protected:
  VclTest() {
    host::SetHost(&fake);
    app = std::make_unique<TApplication>();
  }
  ~VclTest() override {
    app.reset();
    host::SetHost(nullptr);
  }

  // The main form: at (100, 50), 200 x 150, white, shown and painted.
  TForm* MainForm() {
    if (!main) {
      Application->CreateForm(main);
      main->SetBounds(100, 50, 200, 150);
      main->SetColor(clWhite);
    }
    return main;
  }
  void ShowMain() {
    MainForm()->Show();
    Idle();
  }

  // The screen point of client point (x, y) of `c`.
  static host::Point At(TControl* c, int x, int y) {
    TPoint p = c->ClientToScreen({x, y});
    return {p.x, p.y};
  }
  std::uint32_t Screen(TControl* c, int x, int y) { return fake.ScreenPixel(At(c, x, y)); }
  const host::FakeHost::Window& Window(TForm* f) { return *fake.FindWindow(f->Handle()); }

  void Idle() { Application->ProcessMessages(); }

  host::FakeHost fake;
  std::unique_ptr<TApplication> app;
  TForm* main = nullptr;
};
