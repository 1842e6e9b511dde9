#include "platform/vcl/Mouse.h"

#include <climits>
#include <cstdlib>

#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Guard.h"

namespace {

TControl* captureControl = nullptr;
TControl* hoverControl = nullptr;

// The last left press, for telling a double click.
struct Press {
  TControl* control = nullptr;
  std::uint64_t time = 0;
  host::Point where;
};
Press lastPress;

// Where the pointer was at the last look, and whether a change since then
// asks for another.
host::Point lookedAt{INT_MIN, INT_MIN};
bool lookAgain = true;

host::WindowId cursorWindow = 0;
host::Cursor cursorShown = host::Cursor::Arrow;

unsigned Keys(unsigned shift) {
  unsigned keys = 0;
  if (shift & host::kShift) keys |= MK_SHIFT;
  if (shift & host::kCtrl) keys |= MK_CONTROL;
  if (shift & host::kLeftHeld) keys |= MK_LBUTTON;
  if (shift & host::kRightHeld) keys |= MK_RBUTTON;
  if (shift & host::kMiddleHeld) keys |= MK_MBUTTON;
  return keys;
}

bool IsDoubleClick(TControl* target, host::Point where, std::uint64_t now) {
  if (lastPress.control != target || now - lastPress.time > TMouseRouter::kDoubleClickTime)
    return false;
  return std::abs(where.x - lastPress.where.x) <= TMouseRouter::kDoubleClickDistance &&
         std::abs(where.y - lastPress.where.y) <= TMouseRouter::kDoubleClickDistance;
}

// The message of a press: a left press may be the second of a double click,
// which ends the pair.
unsigned PressMessage(const host::Event& event, TControl* target) {
  if (event.button != host::MouseButton::Left) {
    lastPress = {};
    return event.button == host::MouseButton::Right ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
  }
  const std::uint64_t now = host::TheHost().Now();
  if (IsDoubleClick(target, event.screen, now)) {
    lastPress = {};
    return target->ControlStyle().Contains(csDoubleClicks) ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
  }
  lastPress = {target, now, event.screen};
  return WM_LBUTTONDOWN;
}

unsigned ReleaseMessage(host::MouseButton button) {
  switch (button) {
    case host::MouseButton::Left: return WM_LBUTTONUP;
    case host::MouseButton::Right: return WM_RBUTTONUP;
    case host::MouseButton::Middle: return WM_MBUTTONUP;
  }
  return WM_LBUTTONUP;
}

bool OnForm(const TForm* form, host::Point p) {
  return p.x >= form->Left() && p.y >= form->Top() && p.x < form->Left() + form->Width() &&
         p.y < form->Top() + form->Height();
}

// The form under a screen point that takes input. Forms other than the main
// form stay above it, later shown ones above earlier ones.
TForm* InputFormAt(host::Point p) {
  if (Application && Application->Minimized()) return nullptr;
  const TForm* main = Application ? Application->MainForm() : nullptr;
  const std::vector<TForm*>& forms = TForm::Forms();
  for (int pass = 0; pass < 2; ++pass)
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
      TForm* f = *it;
      if ((f == main) != (pass == 1)) continue;
      if (f->Visible() && OnForm(f, p)) return f->InputEnabled() ? f : nullptr;
    }
  return nullptr;
}

TControl* ControlAt(host::Point p) {
  TForm* form = InputFormAt(p);
  if (!form) return nullptr;
  return form->ControlAtPoint({p.x - form->Left(), p.y - form->Top()}, true);
}

void ShowCursorOf(TControl* control) {
  if (!control) return;
  TForm* form = control->ParentForm();
  if (!form || !form->HandleAllocated()) return;
  TCursor cursor = crDefault;
  for (TControl* c = control; c && cursor == crDefault; c = c->Parent()) cursor = c->Cursor();
  const host::Cursor shown = cursor == crHandPoint ? host::Cursor::Hand : host::Cursor::Arrow;
  if (form->Handle() == cursorWindow && shown == cursorShown) return;
  cursorWindow = form->Handle();
  cursorShown = shown;
  host::TheHost().SetCursor(cursorWindow, shown);
}

}  // namespace

void SetCaptureControl(TControl* control) {
  if (control == captureControl) return;
  const bool had = captureControl != nullptr;
  captureControl = control;
  if (had != (control != nullptr)) host::TheHost().CaptureMouse(control != nullptr);
}

TControl* GetCaptureControl() { return captureControl; }

TControl* TMouseRouter::HoverControl() { return hoverControl; }

void TMouseRouter::Forget(TControl* control) {
  if (captureControl == control) SetCaptureControl(nullptr);
  if (hoverControl == control) hoverControl = nullptr;
  if (lastPress.control == control) lastPress = {};
}

void TMouseRouter::WindowDestroyed(host::WindowId window) {
  if (window == cursorWindow) cursorWindow = 0;
}

void TMouseRouter::HandleEvent(const host::Event& event) {
  TControl* target = captureControl;
  TForm* form = nullptr;
  if (target) {
    form = target->ParentForm();
  } else {
    form = TForm::FormOfWindow(event.window);
    if (!form || !form->Visible() || !form->InputEnabled()) return;
    target = form->ControlAtPoint({event.screen.x - form->Left(), event.screen.y - form->Top()}, false);
  }
  if (!form) return;

  unsigned msg = WM_MOUSEMOVE;
  if (event.type == host::EventType::MouseDown) {
    msg = PressMessage(event, target);
    // A press on a form that is not the active one makes it active first.
    if (!form->Active()) {
      TGuard<TControl> guard(target);
      form->Activate();
      if (!guard.Exists()) return;
    }
  } else if (event.type == host::EventType::MouseUp) {
    msg = ReleaseMessage(event.button);
  }
  const TPoint client = target->ScreenToClient({event.screen.x, event.screen.y});
  target->Perform(msg, Keys(event.shift), MakeMouseLParam(client.x, client.y));
}

void TMouseRouter::LayoutChanged() { lookAgain = true; }

void TMouseRouter::TrackHover() {
  const host::Point p = host::TheHost().MousePosition();
  if (!lookAgain && p.x == lookedAt.x && p.y == lookedAt.y) return;
  // Changes made by the handlers below ask for the next look themselves.
  lookAgain = false;
  lookedAt = p;
  TControl* now = ControlAt(p);
  if (now != hoverControl) {
    TControl* old = hoverControl;
    hoverControl = now;
    TGuard<TControl> guard(now);
    if (old) old->Perform(CM_MOUSELEAVE, 0, 0);
    // The leave handler may have freed the new control, or the pointer's target moved on.
    if (!guard.Exists() || hoverControl != now) return;
    if (now) now->Perform(CM_MOUSEENTER, 0, 0);
    if (!guard.Exists()) return;
  }
  ShowCursorOf(now);
}
