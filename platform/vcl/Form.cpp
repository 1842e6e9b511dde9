#include "platform/vcl/Form.h"

#include <algorithm>
#include <cstdio>

#include "platform/gdi/GdiBitmap.h"
#include "platform/vcl/Guard.h"
#include "platform/vcl/Toolkit.h"

namespace {

// The forms of the current application; none while there is no application.
const std::vector<TForm*>& AllForms() {
  static const std::vector<TForm*> none;
  TToolkit* kit = TToolkit::Current();
  return kit ? kit->forms : none;
}

TForm* MainForm() {
  TToolkit* kit = TToolkit::Current();
  return kit ? kit->mainForm : nullptr;
}

}  // namespace

const std::vector<TForm*>& TForm::Forms() { return AllForms(); }

TForm* TForm::ActiveForm() {
  TToolkit* kit = TToolkit::Current();
  return kit ? kit->activeForm : nullptr;
}

TForm* TForm::FormOfWindow(host::WindowId window) {
  if (window == 0) return nullptr;
  for (TForm* f : AllForms())
    if (f->window_ == window) return f;
  return nullptr;
}

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
  SetVisibleFlag(false);
  SetParentFont(false);
  SetBoundsFields(0, 0, 320, 240);
  dc_ = gdi::CreateCompatibleDC(nullptr);
  ResizeBuffer();
  if (TToolkit* kit = TToolkit::Current()) kit->forms.push_back(this);
}

TForm::~TForm() {
  Destroying();
  // The controls go while the form is still whole.
  DestroyControls();
  if (TToolkit* kit = TToolkit::Current()) {
    if (kit->activeForm == this) kit->activeForm = nullptr;
    if (kit->mainForm == this) kit->mainForm = nullptr;
    std::erase(kit->forms, this);
  }
  TToolkit::LayoutChanged();
  if (window_) {
    TToolkit::WindowDestroyed(window_);
    host::TheHost().DestroyWindow(window_);
  }
  gdi::SelectObject(dc_, firstBitmap_);
  gdi::DeleteObject(buffer_);
  gdi::DeleteDC(dc_);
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
  presentAll_ = true;
  return window_;
}

void TForm::ResizeBuffer() {
  // A hidden form paints nothing, so it holds a buffer of one pixel, which
  // keeps every drawing call valid; the whole one is made when it is shown
  // and goes when it is hidden. A shown form paints straight into the
  // window's own store where the host lends one of the form's size.
  const int w = Visible() ? std::max(Width(), 1) : 1;
  const int h = Visible() ? std::max(Height(), 1) : 1;
  gdi::HBITMAP fresh = nullptr;
  if (Visible() && window_) {
    const host::WindowStore store = host::TheHost().LendStore(window_);
    if (store.pixels && store.width == Width() && store.height == Height())
      fresh = new gdi::GdiBitmap(store.pixels, store.width, store.height);
  }
  lent_ = fresh != nullptr;
  if (!fresh) fresh = gdi::CreateBitmap(w, h, 1, 32, nullptr);
  gdi::HGDIOBJ previous = gdi::SelectObject(dc_, fresh);
  if (!firstBitmap_) firstBitmap_ = previous;
  if (buffer_) gdi::DeleteObject(buffer_);
  buffer_ = fresh;
  presentAll_ = true;
  update_.Clear();
  present_.Clear();
  AddUpdate(ClientRect());
}

const std::uint32_t* TForm::Pixels() const { return buffer_->Pixels(); }

std::size_t TForm::HeldPixels() const {
  return lent_ ? 0 : static_cast<std::size_t>(buffer_->Width()) * buffer_->Height();
}

void TForm::SetBounds(int left, int top, int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  const bool moved = left != Left() || top != Top();
  const bool resized = width != Width() || height != Height();
  SetBoundsFields(left, top, width, height);
  if (resized) {
    // The window first: its store follows its size.
    if (window_) host::TheHost().ResizeWindow(window_, width, height);
    ResizeBuffer();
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
    default:
      return;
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
    ResizeBuffer();
    Activate();
  } else {
    SetVisibleFlag(false);
    ResizeBuffer();
    HideWindow();
    // A modal form that is hidden ends its showing.
    if (modal_ && modalResult_ == mrNone) modalResult_ = mrCancel;
  }
}

void TForm::ShowWindow() {
  host::TheHost().ShowWindow(Handle());
  BringToFront();
  presentAll_ = true;
  AddUpdate(ClientRect());
}

void TForm::HideWindow() {
  if (window_) host::TheHost().HideWindow(window_);
  TToolkit* kit = TToolkit::Current();
  if (!kit || kit->activeForm != this) return;
  kit->activeForm = nullptr;
  // A modal showing hands activation back itself; otherwise the topmost form
  // that takes input becomes active.
  if (modal_) return;
  const std::vector<TForm*>& forms = AllForms();
  for (auto it = forms.rbegin(); it != forms.rend(); ++it)
    if ((*it)->Visible() && (*it)->InputEnabled()) {
      (*it)->Activate();
      return;
    }
}

void TForm::BringToFront() {
  if (TToolkit* kit = TToolkit::Current()) {
    std::erase(kit->forms, this);
    kit->forms.push_back(this);
    kit->lookAgain = true;
  }
  if (window_) host::TheHost().RaiseWindow(window_);
}

void TForm::DisableForModal(bool disable) {
  disabledByModal_ += disable ? 1 : -1;
  TToolkit::LayoutChanged();
}

void TForm::Activate() {
  TToolkit* kit = TToolkit::Current();
  if (!kit || kit->activeForm == this) return;
  kit->activeForm = this;
  // Without a window manager nobody else hands the input focus over.
  if (window_ && Visible()) host::TheHost().FocusWindow(window_);
  if (TNotifyEvent handler = OnActivate) handler(this);
}

void TForm::Close() {
  if (modal_) {
    modalResult_ = mrCancel;
  } else if (TToolkit* kit = TToolkit::Current(); kit && kit->mainForm == this) {
    kit->terminated = true;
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
  TGuard<TForm> previous(kit->activeForm);
  std::vector<TGuard<TForm>> disabled;
  // Only the forms on the screen are shut off, so that a modal form opened
  // from this one takes input.
  for (TForm* f : AllForms())
    if (f != this && f->Visible()) {
      f->DisableForModal(true);
      disabled.emplace_back(f);
    }
  TGuard<TForm> self(this);
  modal_ = true;
  Show();
  modalResult_ = mrNone;
  while (self.Exists() && modalResult_ == mrNone) {
    if (kit->terminated) {
      modalResult_ = mrCancel;
      break;
    }
    kit->handleMessage();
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

void TForm::AddUpdate(const TRect& formRect) {
  const TRect r = TRegion::Intersection(formRect, ClientRect());
  if (!TRegion::IsEmpty(r)) update_.Add(r);
}

void TForm::AddPresent(const TRect& formRect) {
  const TRect r = TRegion::Intersection(formRect, ClientRect());
  if (!TRegion::IsEmpty(r)) present_.Add(r, 64);
}

void TForm::PaintPendingNow() {
  if (!Visible() || update_.Empty()) return;
  TRegion area;
  std::swap(area, update_);
  PaintArea(dc_, area);
  for (const TRect& r : area.Rects()) AddPresent(r);
}

void TForm::PresentChanged() {
  if (!window_ || !Visible()) return;
  const int stride = std::max(Width(), 1);
  const std::uint32_t* pixels = Pixels();
  const host::PixelView view{pixels, std::max(Width(), 1), std::max(Height(), 1), stride};
  host::Host& h = host::TheHost();
  // The host compares a buffer of the form's own with what it shows: the
  // form keeps no copy of that. Painted into the host's store, the pixels
  // shown are gone, and what was painted is presented.
  std::vector<host::Rect> boxes;
  if (presentAll_) {
    if (Width() > 0 && Height() > 0) boxes.push_back({0, 0, Width(), Height()});
  } else {
    for (const TRect& r : present_.Rects()) {
      const host::Rect painted{r.left, r.top, r.right - r.left, r.bottom - r.top};
      const host::Rect box = lent_ ? painted : h.Changed(window_, view, painted);
      if (box.w > 0 && box.h > 0) boxes.push_back(box);
    }
  }
  presentAll_ = false;
  present_.Clear();
  for (const host::Rect& b : boxes) h.Present(window_, view, b);
}

void TForm::PresentAll() {
  presentAll_ = true;
  PresentChanged();
}

// A lent store may be a new one now, its pixels lost, and the old one gone:
// the form takes the store again and repaints. So does a form the host
// lends a store only now. A buffer of its own still holds the picture.
void TForm::WindowExposed() {
  if (Visible() && (lent_ || host::TheHost().LendStore(window_).pixels)) {
    ResizeBuffer();
    return;
  }
  PresentAll();
}
