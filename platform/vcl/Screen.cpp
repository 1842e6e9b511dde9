/*
 * Keeps the forms in one list whose order is the z-order, with the main form, active form and
 * cursor window as references into it. AdoptMain and Activate refuse a form that Add has not
 * listed, and Remove clears the references before it drops the form.
 */
#include "platform/vcl/Screen.h"

#include <algorithm>

#include "platform/vcl/Form.h"

TForm* TScreen::FormOfWindow(host::WindowId window) const {
  if (window == 0) return nullptr;
  for (TForm* f : forms_)
    if (f->HandleAllocated() && f->Handle() == window) return f;
  return nullptr;
}

void TScreen::Add(TForm* form) { forms_.push_back(form); }

bool TScreen::AdoptMain(TForm* form) {
  if (mainForm_ || std::find(forms_.begin(), forms_.end(), form) == forms_.end()) return false;
  mainForm_ = form;
  return true;
}

void TScreen::Remove(TForm* form) {
  if (activeForm_ == form) activeForm_ = nullptr;
  if (mainForm_ == form) mainForm_ = nullptr;
  // Reads the form's handle, so Remove has to run while the form still has it. Forgetting the
  // window makes the next ShowCursor reach the host, even for a window with the same id.
  if (form->HandleAllocated() && form->Handle() == cursorWindow_) cursorWindow_ = 0;
  std::erase(forms_, form);
}

void TScreen::BringToFront(TForm* form) {
  auto at = std::find(forms_.begin(), forms_.end(), form);
  if (at == forms_.end()) return;
  // The forms above move down one place and keep their order: A, B, C with A brought forward
  // becomes B, C, A.
  std::rotate(at, at + 1, forms_.end());
}

bool TScreen::Activate(TForm* form) {
  if (activeForm_ == form || std::find(forms_.begin(), forms_.end(), form) == forms_.end()) return false;
  activeForm_ = form;
  return true;
}

bool TScreen::Deactivate(TForm* form) {
  if (activeForm_ != form) return false;
  activeForm_ = nullptr;
  return true;
}

namespace {

bool OnForm(const TForm* form, host::Point p) {
  return p.x >= form->Left() && p.y >= form->Top() && p.x < form->Left() + form->Width() &&
         p.y < form->Top() + form->Height();
}

}  // namespace

TForm* TScreen::InputFormAt(host::Point p) const {
  if (minimized_) return nullptr;
  for (int pass = 0; pass < 2; ++pass)
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
      TForm* f = *it;
      // The first pass tries the other forms and the second the main form, wherever it stands in
      // the list.
      if ((f == mainForm_) != (pass == 1)) continue;
      // A form that takes no input still hides those below it, so the search ends here with null.
      if (f->Visible() && OnForm(f, p)) return f->InputEnabled() ? f : nullptr;
    }
  return nullptr;
}

void TScreen::ShowCursor(host::WindowId window, host::Cursor cursor) {
  if (window == cursorWindow_ && cursor == cursorShown_) return;
  cursorWindow_ = window;
  cursorShown_ = cursor;
  host::TheHost().SetCursor(window, cursor);
}
