#include "platform/vcl/Mouse.h"

#include <cstdlib>
#include <vector>

#include "platform/vcl/Form.h"
#include "platform/vcl/Guard.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/Toolkit.h"

namespace {

unsigned Keys(unsigned shift) {
  unsigned keys = 0;
  if (shift & host::kShift) keys |= MK_SHIFT;
  if (shift & host::kCtrl) keys |= MK_CONTROL;
  if (shift & host::kLeftHeld) keys |= MK_LBUTTON;
  if (shift & host::kRightHeld) keys |= MK_RBUTTON;
  if (shift & host::kMiddleHeld) keys |= MK_MBUTTON;
  return keys;
}

unsigned ReleaseMessage(host::MouseButton button) {
  switch (button) {
    case host::MouseButton::Left: return WM_LBUTTONUP;
    case host::MouseButton::Right: return WM_RBUTTONUP;
    case host::MouseButton::Middle: return WM_MBUTTONUP;
  }
  return WM_LBUTTONUP;
}

}  // namespace

TControl* TMouseRouter::HoverControl() {
  TToolkit* kit = TToolkit::Current();
  return kit ? kit->Mouse().Hover() : nullptr;
}

void TMouseRouter::SetCapture(TControl* control) {
  if (control == capture_) return;
  const bool had = capture_ != nullptr;
  capture_ = control;
  if (had != (control != nullptr)) host::TheHost().CaptureMouse(control != nullptr);
}

void TMouseRouter::Forget(TControl* control) {
  if (capture_ == control) SetCapture(nullptr);
  if (hover_ == control) hover_ = nullptr;
  if (lastPress_.control == control) lastPress_ = {};
}

bool TMouseRouter::IsDoubleClick(TControl* target, host::Point where, std::uint64_t now) const {
  if (lastPress_.control != target || now - lastPress_.time > kDoubleClickTime) return false;
  return std::abs(where.x - lastPress_.where.x) <= kDoubleClickDistance &&
         std::abs(where.y - lastPress_.where.y) <= kDoubleClickDistance;
}

// The message of a press: a left press may be the second of a double click,
// which ends the pair.
unsigned TMouseRouter::PressMessage(const host::Event& event, TControl* target) {
  if (event.button != host::MouseButton::Left) {
    lastPress_ = {};
    return event.button == host::MouseButton::Right ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
  }
  const std::uint64_t now = host::TheHost().Now();
  if (IsDoubleClick(target, event.screen, now)) {
    lastPress_ = {};
    return target->ControlStyle().Contains(csDoubleClicks) ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
  }
  lastPress_ = {target, now, event.screen};
  return WM_LBUTTONDOWN;
}

void TMouseRouter::HandleEvent(const host::Event& event) {
  TControl* target = capture_;
  TForm* form = nullptr;
  if (target) {
    form = target->ParentForm();
  } else {
    form = screen_.FormOfWindow(event.window);
    if (!form || !form->Visible()) return;
    if (!form->InputEnabled()) {
      if (event.type == host::EventType::MouseDown && form->DisabledByModal()) ReachModal();
      return;
    }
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

// As on the platform the game was designed for, the window that must be
// answered comes to the front with the focus: a desktop that raised the
// pressed window over it would leave the game looking frozen. The innermost
// modal form is the topmost one that takes input.
void TMouseRouter::ReachModal() {
  const std::vector<TForm*>& forms = screen_.Forms();
  for (auto it = forms.rbegin(); it != forms.rend(); ++it)
    if ((*it)->Visible() && (*it)->InputEnabled()) {
      (*it)->BringToFront();
      (*it)->TakeFocus();
      return;
    }
}

void TMouseRouter::TrackHover() {
  const host::Point p = host::TheHost().MousePosition();
  if (!lookAgain_ && p.x == lookedAt_.x && p.y == lookedAt_.y) return;
  // Changes made by the handlers below ask for the next look themselves.
  lookAgain_ = false;
  lookedAt_ = p;
  TForm* form = screen_.InputFormAt(p);
  TControl* now = form ? form->ControlAtPoint({p.x - form->Left(), p.y - form->Top()}, true) : nullptr;
  if (now != hover_) {
    TControl* old = hover_;
    hover_ = now;
    TGuard<TControl> guard(now);
    if (old) old->Perform(CM_MOUSELEAVE, 0, 0);
    // The leave handler may have freed the new control, or the pointer's target moved on.
    if (!guard.Exists() || hover_ != now) return;
    if (now) now->Perform(CM_MOUSEENTER, 0, 0);
    if (!guard.Exists()) return;
  }
  ShowCursorOf(now);
}

void TMouseRouter::ShowCursorOf(TControl* control) {
  if (!control) return;
  TForm* form = control->ParentForm();
  if (!form || !form->HandleAllocated()) return;
  TCursor cursor = crDefault;
  for (TControl* c = control; c && cursor == crDefault; c = c->Parent()) cursor = c->Cursor();
  screen_.ShowCursor(form->Handle(), cursor == crHandPoint ? host::Cursor::Hand : host::Cursor::Arrow);
}
