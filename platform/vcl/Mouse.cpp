/*
 * Delivers mouse input along two separate paths that share the current application's state.
 * HandleEvent picks a target, turns the event into a message, activates the form if a press needs
 * it, and performs the message in the target's own coordinates. TrackHover instead asks the host
 * where the pointer is, compares the control there with the remembered one and sends the leave and
 * enter messages. Both watch their target with a guard, because a handler they set off may free
 * it. Without a current application neither does anything.
 */
#include "platform/vcl/Mouse.h"

#include <cstdlib>

#include "platform/vcl/Form.h"
#include "platform/vcl/Guard.h"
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

// Both limits are inclusive: after a press at (100, 100) at 1000 ms, one at (104, 96) at 1500 ms
// still pairs with it, but one at 1501 ms does not.
bool IsDoubleClick(const TToolkit::Press& lastPress, TControl* target, host::Point where,
                   std::uint64_t now) {
  if (lastPress.control != target || now - lastPress.time > TMouseRouter::kDoubleClickTime)
    return false;
  return std::abs(where.x - lastPress.where.x) <= TMouseRouter::kDoubleClickDistance &&
         std::abs(where.y - lastPress.where.y) <= TMouseRouter::kDoubleClickDistance;
}

// The message of a press: a left press may be the second of a double click,
// which ends the pair.
unsigned PressMessage(TToolkit& kit, const host::Event& event, TControl* target) {
  TToolkit::Press& lastPress = kit.lastPress;
  if (event.button != host::MouseButton::Left) {
    // Another button breaks the pair, so a quick left, right, left is not a double click.
    lastPress = {};
    return event.button == host::MouseButton::Right ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
  }
  const std::uint64_t now = host::TheHost().Now();
  if (IsDoubleClick(lastPress, target, event.screen, now)) {
    // Forgetting the press makes a third quick one start a new pair.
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
TForm* InputFormAt(const TToolkit& kit, host::Point p) {
  if (kit.minimized) return nullptr;
  const TForm* main = kit.mainForm;
  const std::vector<TForm*>& forms = kit.forms;
  // The first pass takes the forms other than the main one, the second only the main one, each
  // from the end of the list, where the top form is.
  for (int pass = 0; pass < 2; ++pass)
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
      TForm* f = *it;
      if ((f == main) != (pass == 1)) continue;
      // The topmost form under the point decides alone: if it takes no input the answer is none,
      // not the form beneath it.
      if (f->Visible() && OnForm(f, p)) return f->InputEnabled() ? f : nullptr;
    }
  return nullptr;
}

TControl* ControlAt(const TToolkit& kit, host::Point p) {
  TForm* form = InputFormAt(kit, p);
  if (!form) return nullptr;
  return form->ControlAtPoint({p.x - form->Left(), p.y - form->Top()}, true);
}

void ShowCursorOf(TToolkit& kit, TControl* control) {
  if (!control) return;
  TForm* form = control->ParentForm();
  if (!form || !form->HandleAllocated()) return;
  TCursor cursor = crDefault;
  // A control left at crDefault takes the cursor of its nearest ancestor that sets one.
  for (TControl* c = control; c && cursor == crDefault; c = c->Parent()) cursor = c->Cursor();
  const host::Cursor shown = cursor == crHandPoint ? host::Cursor::Hand : host::Cursor::Arrow;
  if (form->Handle() == kit.cursorWindow && shown == kit.cursorShown) return;
  kit.cursorWindow = form->Handle();
  kit.cursorShown = shown;
  host::TheHost().SetCursor(kit.cursorWindow, shown);
}

}  // namespace

TControl* TMouseRouter::HoverControl() {
  TToolkit* kit = TToolkit::Current();
  return kit ? kit->hover : nullptr;
}

void TMouseRouter::HandleEvent(const host::Event& event) {
  TToolkit* kit = TToolkit::Current();
  if (!kit) return;
  TControl* target = kit->capture;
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
    msg = PressMessage(*kit, event, target);
    // A press on a form that is not the active one makes it active first.
    if (!form->Active()) {
      // An OnActivate handler may free the control that was pressed.
      TGuard<TControl> guard(target);
      form->Activate();
      if (!guard.Exists()) return;
    }
  } else if (event.type == host::EventType::MouseUp) {
    msg = ReleaseMessage(event.button);
  }
  // Converted only now, since activation may have moved the form or the control.
  const TPoint client = target->ScreenToClient({event.screen.x, event.screen.y});
  target->Perform(msg, Keys(event.shift), MakeMouseLParam(client.x, client.y));
}

void TMouseRouter::TrackHover() {
  TToolkit* kit = TToolkit::Current();
  if (!kit) return;
  const host::Point p = host::TheHost().MousePosition();
  if (!kit->lookAgain && p.x == kit->lookedAt.x && p.y == kit->lookedAt.y) return;
  // Changes made by the handlers below ask for the next look themselves.
  kit->lookAgain = false;
  kit->lookedAt = p;
  TControl* now = ControlAt(*kit, p);
  if (now != kit->hover) {
    TControl* old = kit->hover;
    // Set before the messages go out, so that a handler that changes the hover again is noticed
    // below.
    kit->hover = now;
    TGuard<TControl> guard(now);
    if (old) old->Perform(CM_MOUSELEAVE, 0, 0);
    // The leave handler may have freed the new control, or the pointer's target moved on.
    if (!guard.Exists() || kit->hover != now) return;
    if (now) now->Perform(CM_MOUSEENTER, 0, 0);
    if (!guard.Exists()) return;
  }
  // Also reached when the hover is unchanged, since the control's Cursor may be what changed.
  ShowCursorOf(*kit, now);
}
