/*
 * Keeps one file-wide pointer to the live toolkit and routes the static calls to it, so each of
 * them does nothing, or returns null, while no toolkit exists.
 */
#include "platform/vcl/Toolkit.h"

namespace {

TToolkit* current = nullptr;

}  // namespace

TToolkit::TToolkit() { current = this; }

TToolkit::~TToolkit() {
  if (current == this) current = nullptr;
}

TToolkit* TToolkit::Current() { return current; }

TControl* TToolkit::Capture() { return current ? current->capture : nullptr; }

void TToolkit::SetCapture(TControl* control) {
  if (!current || control == current->capture) return;
  const bool had = current->capture != nullptr;
  current->capture = control;
  // The host is told only when capture starts or ends; handing it from one control to another
  // changes nothing there.
  if (had != (control != nullptr)) host::TheHost().CaptureMouse(control != nullptr);
}

void TToolkit::Forget(TControl* control) {
  if (!current) return;
  if (current->capture == control) SetCapture(nullptr);
  if (current->hover == control) current->hover = nullptr;
  if (current->lastPress.control == control) current->lastPress = {};
}

void TToolkit::LayoutChanged() {
  if (current) current->lookAgain = true;
}

void TToolkit::WindowDestroyed(host::WindowId window) {
  if (current && window == current->cursorWindow) current->cursorWindow = 0;
}
