#include "platform/vcl/Form.h"

#include <algorithm>
#include <cstdio>

#include "platform/vcl/Guard.h"
#include "platform/vcl/Toolkit.h"

namespace {

// The screen of the current application; null while there is no application.
TScreen* Screen() {
  TToolkit* kit = TToolkit::Current();
  return kit ? &kit->Screen() : nullptr;
}

TForm* MainForm() {
  TScreen* screen = Screen();
  return screen ? screen->MainForm() : nullptr;
}

}  // namespace

const std::vector<TForm*>& TForm::Forms() {
  static const std::vector<TForm*> none;
  TScreen* screen = Screen();
  return screen ? screen->Forms() : none;
}

TForm* TForm::ActiveForm() {
  TScreen* screen = Screen();
  return screen ? screen->ActiveForm() : nullptr;
}

TForm* TForm::FormOfWindow(host::WindowId window) {
  TScreen* screen = Screen();
  return screen ? screen->FormOfWindow(window) : nullptr;
}

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
  SetVisibleFlag(false);
  SetParentFont(false);
  SetBoundsFields(0, 0, 320, 240);
  BindSurface();
  if (TScreen* screen = Screen()) screen->Add(this);
}

TForm::~TForm() {
  Destroying();
  // The controls go while the form is still whole.
  DestroyControls();
  if (TScreen* screen = Screen()) screen->Remove(this);
  TToolkit::LayoutChanged();
  if (window_) host::TheHost().DestroyWindow(window_);
}

void TForm::AfterConstruction() {
  if (TNotifyEvent handler = OnCreate) handler(this);
}

bool TForm::Active() const { return ActiveForm() == this; }

host::WindowId TForm::Handle() {
  if (window_) return window_;
  TForm* main = MainForm();
  const host::WindowId owner = main && main != this ? main->Handle() : 0;
  host::Host& h = host::TheHost();
  window_ = h.CreateWindow(Width(), Height(), owner);
  TToolkit::LayoutChanged();  // the pointer's cursor can be set on it now
  h.MoveWindow(window_, {Left(), Top()});
  h.SetWindowTitle(window_, Caption());
  h.SetDragStrip(window_, [this](host::Point p) { return InDragStrip({p.x, p.y}); });
  return window_;
}

// A hidden form paints nothing, so its surface holds no picture; the
// whole one is made when it is shown and goes when it is hidden.
void TForm::BindSurface() { surface_.Bind(Visible(), window_, Width(), Height()); }

void TForm::SetBounds(int left, int top, int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  const bool moved = left != Left() || top != Top();
  const bool resized = width != Width() || height != Height();
  SetBoundsFields(left, top, width, height);
  if (resized) {
    // The window first: its store follows its size.
    if (window_) host::TheHost().ResizeWindow(window_, width, height);
    BindSurface();
    AlignControls();
  }
  if (moved && window_) host::TheHost().MoveWindow(window_, {left, top});
}

void TForm::CaptionChanged() {
  if (window_) host::TheHost().SetWindowTitle(window_, Caption());
}

void TForm::SetDragControl(TControl* control) { dragControl_ = TGuard<TControl>(control); }

bool TForm::InDragStrip(TPoint client) {
  TControl* strip = dragControl_.Get();
  return strip && Visible() && InputEnabled() && ControlAtPoint(client, false) == strip;
}

// Only the fields change: the window is there already.
void TForm::WindowMoved(host::Point screen) {
  SetBoundsFields(screen.x, screen.y, Width(), Height());
  TToolkit::LayoutChanged();
}

void TForm::PlaceAtFirstShow() {
  if (placed_) return;
  placed_ = true;
  TForm* main = MainForm();
  int x = 0, y = 0;
  switch (position_) {
    case poMainFormCenter:
    case poOwnerFormCenter:
      if (main && main != this) {
        x = main->Left() + (main->Width() - Width()) / 2;
        y = main->Top() + (main->Height() - Height()) / 2;
        break;
      }
      [[fallthrough]];
    case poScreenCenter:
    case poDesktopCenter: {
      const host::Rect desktop = host::TheHost().Desktop();
      x = (desktop.w - Width()) / 2;
      y = (desktop.h - Height()) / 2;
      break;
    }
    default: return;
  }
  SetBounds(std::max(x, 0), std::max(y, 0), Width(), Height());
}

void TForm::SetVisible(bool visible) {
  if (visible == Visible()) {
    if (visible) {
      BringToFront();
      Activate();
    }
    return;
  }
  if (visible) {
    TGuard<TForm> guard(this);
    if (TNotifyEvent handler = OnShow) handler(this);
    if (!guard.Exists() || Visible()) return;
    PlaceAtFirstShow();
    SetVisibleFlag(true);
    ShowWindow();
    BindSurface();
    Activate();
  } else {
    SetVisibleFlag(false);
    BindSurface();
    HideWindow();
    // A modal form that is hidden ends its showing.
    if (modal_ && modalResult_ == mrNone) modalResult_ = mrCancel;
  }
}

void TForm::ShowWindow() {
  host::TheHost().ShowWindow(Handle());
  BringToFront();
}

void TForm::HideWindow() {
  if (window_) host::TheHost().HideWindow(window_);
  TScreen* screen = Screen();
  if (!screen || !screen->Deactivate(this)) return;
  // A modal showing hands activation back itself; otherwise the topmost form
  // that takes input becomes active.
  if (modal_) return;
  const std::vector<TForm*>& forms = screen->Forms();
  for (auto it = forms.rbegin(); it != forms.rend(); ++it)
    if ((*it)->Visible() && (*it)->InputEnabled()) {
      (*it)->Activate();
      return;
    }
}

void TForm::BringToFront() {
  if (TScreen* screen = Screen()) {
    screen->BringToFront(this);
    TToolkit::LayoutChanged();
  }
  if (window_) host::TheHost().RaiseWindow(window_);
}

void TForm::DisableForModal(bool disable) {
  disabledByModal_ += disable ? 1 : -1;
  TToolkit::LayoutChanged();
}

void TForm::Activate() {
  TScreen* screen = Screen();
  if (!screen || !screen->Activate(this)) return;
  // Without a window manager nobody else hands the input focus over.
  TakeFocus();
  if (TNotifyEvent handler = OnActivate) handler(this);
}

void TForm::TakeFocus() {
  if (window_ && Visible()) host::TheHost().FocusWindow(window_);
}

bool TForm::KeyRepeated() {
  TToolkit* kit = TToolkit::Current();
  return kit && kit->Keys().Repeating();
}

// Through a copy: the handler may free the form, and the handler with it.
void TForm::KeyDown(WORD& Key, TShiftState Shift) {
  if (TKeyEvent handler = OnKeyDown) handler(this, Key, Shift);
}

void TForm::KeyUp(WORD& Key, TShiftState Shift) {
  if (TKeyEvent handler = OnKeyUp) handler(this, Key, Shift);
}

void TForm::Close() {
  if (modal_) {
    modalResult_ = mrCancel;
  } else if (TToolkit* kit = TToolkit::Current(); kit && kit->Screen().MainForm() == this) {
    kit->Terminate();
  } else {
    Hide();
  }
}

TModalResult TForm::ShowModal() {
  TToolkit* kit = TToolkit::Current();
  if (Visible() || modal_ || !kit) {
    std::fputs("qz: ShowModal needs a hidden form and an application\n", stderr);
    return mrCancel;
  }
  SetCaptureControl(nullptr);
  TGuard<TForm> previous(kit->Screen().ActiveForm());
  std::vector<TGuard<TForm>> disabled;
  // Only the forms on the screen are shut off, so that a modal form opened
  // from this one takes input.
  for (TForm* f : kit->Screen().Forms())
    if (f != this && f->Visible()) {
      f->DisableForModal(true);
      disabled.emplace_back(f);
    }
  TGuard<TForm> self(this);
  modal_ = true;
  Show();
  modalResult_ = mrNone;
  while (self.Exists() && modalResult_ == mrNone) {
    if (kit->Terminated()) {
      modalResult_ = mrCancel;
      break;
    }
    kit->RunPass();
  }
  TModalResult result = mrCancel;
  if (self.Exists()) {
    result = modalResult_;
    Hide();
    modal_ = false;
  }
  for (TGuard<TForm>& f : disabled)
    if (f.Exists()) f->DisableForModal(false);
  if (TForm* back = previous.Get(); back && back->Visible()) back->Activate();
  return result;
}

void TForm::PaintPendingNow() {
  if (!PaintPending()) return;
  const TRegion area = surface_.TakeUpdate();
  PaintArea(surface_.DC(), area);
  surface_.Painted(area);
}

void TForm::PresentChanged() { surface_.Present(window_); }

void TForm::PresentAll() { surface_.PresentAll(window_); }

void TForm::WindowExposed() { surface_.Exposed(window_); }
