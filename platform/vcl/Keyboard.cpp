/*
 * Passes key events to the active form and remembers, per key, which form took the first press.
 * Repeats and releases are checked against that record, so a change of active form in between
 * drops them.
 */
#include "platform/vcl/Keyboard.h"

#include <utility>

#include "platform/vcl/Form.h"
#include "platform/vcl/Screen.h"

namespace {

TShiftState ShiftOf(unsigned shift) {
  TShiftState state;
  if (shift & host::kShift) state << ssShift;
  if (shift & host::kCtrl) state << ssCtrl;
  if (shift & host::kAlt) state << ssAlt;
  return state;
}

}  // namespace

TForm* TKeyRouter::Receiver(host::WindowId focus) const {
  TForm* form = screen_.ActiveForm();
  if (focus == 0 || !form || screen_.Minimized()) return nullptr;
  return form->Visible() && form->InputEnabled() ? form : nullptr;
}

void TKeyRouter::HandleEvent(const host::Event& event) {
  TForm* form = Receiver(event.window);
  if (event.type == host::EventType::KeyDown) KeyDown(form, event);
  if (event.type == host::EventType::KeyUp) KeyUp(form, event);
}

void TKeyRouter::KeyDown(TForm* form, const host::Event& event) {
  if (!event.repeat) {
    // A press that no form may take is recorded too, with an empty guard, so its later repeats and
    // release match no form.
    pressedIn_[event.key] = TGuard<TForm>(form);
  } else {
    auto pressed = pressedIn_.find(event.key);
    if (pressed == pressedIn_.end() || pressed->second.Get() != form) return;
  }
  if (!form) return;
  WORD key = static_cast<WORD>(event.key);
  // A handler may run a modal window whose keys come and go meanwhile.
  const bool outer = std::exchange(repeating_, event.repeat);
  form->KeyDown(key, ShiftOf(event.shift));
  // Restores the outer value rather than false: a first press inside a nested loop must not end an
  // outer repeat.
  repeating_ = outer;
}

void TKeyRouter::KeyUp(TForm* form, const host::Event& event) {
  auto pressed = pressedIn_.find(event.key);
  if (pressed == pressedIn_.end()) return;
  TForm* owner = pressed->second.Get();
  // Erased before the handler runs, so a new press made during it keeps its own record.
  pressedIn_.erase(pressed);
  if (!form || owner != form) return;
  WORD key = static_cast<WORD>(event.key);
  form->KeyUp(key, ShiftOf(event.shift));
}
