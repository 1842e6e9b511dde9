#pragma once
// TScreen: the current application's forms as the desktop shows them: their
// z-order (bottom first), the main form (the first made by CreateForm), the
// active form, whether the application is minimised, and the cursor last
// asked of the host. The main and the active form are always listed ones, and
// the cursor's window is a listed form's: a form that goes leaves all three.
//
// Its changes move what lies under the pointer; the callers tell the mouse
// router (TToolkit::LayoutChanged), which the screen does not know.

#include <vector>

#include "platform/host/host.h"

class TForm;

class TScreen {
 public:
  const std::vector<TForm*>& Forms() const { return forms_; }  // bottom first
  TForm* MainForm() const { return mainForm_; }
  TForm* ActiveForm() const { return activeForm_; }
  TForm* FormOfWindow(host::WindowId window) const;

  // A new form goes on top; the first one given to AdoptMain is the main form
  // (true when this one became it).
  void Add(TForm* form);
  bool AdoptMain(TForm* form);
  void Remove(TForm* form);
  void BringToFront(TForm* form);

  // True when `form` was not the active form before.
  bool Activate(TForm* form);
  // True when `form` was the active form, which then is none.
  bool Deactivate(TForm* form);

  bool Minimized() const { return minimized_; }
  void SetMinimized(bool minimized) { minimized_ = minimized; }
  // The shown form under a screen point, when it takes input. Forms other
  // than the main form stay above it, later shown ones above earlier ones;
  // minimised, there is none.
  TForm* InputFormAt(host::Point p) const;

  // Asks the host for `cursor` over `window` unless it shows that already.
  void ShowCursor(host::WindowId window, host::Cursor cursor);

 private:
  std::vector<TForm*> forms_;
  TForm* mainForm_ = nullptr;
  TForm* activeForm_ = nullptr;  // a modal showing keeps the one before it on its stack
  bool minimized_ = false;
  host::WindowId cursorWindow_ = 0;
  host::Cursor cursorShown_ = host::Cursor::Arrow;
};
