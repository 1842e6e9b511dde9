/*
 * Implements the base control: geometry, visibility, font following, repaint requests and the
 * turning of mouse messages into handler calls. Positions are relative to the parent, so a change
 * of place or look goes up as a rectangle in the parent's coordinates, and the parent sees to the
 * painting. Messages enter through WndProc, whose helpers unpack keys and position and call the
 * virtual mouse methods, which raise the events. The capture lives in the toolkit's mouse router,
 * not in the control, so it exists only while there is a current toolkit.
 */
#include "platform/vcl/Control.h"

#include "platform/vcl/Guard.h"
#include "platform/vcl/Toolkit.h"
#include "platform/vcl/WinControl.h"

// Each bit is tested on its own, so MK_SHIFT with MK_LBUTTON gives {ssShift, ssLeft}. ssAlt and
// ssDouble are not produced here; DoMouseDown adds ssDouble through its extra argument.
TShiftState KeysToShiftState(unsigned keys) {
  TShiftState shift;
  if (keys & MK_SHIFT) shift << ssShift;
  if (keys & MK_CONTROL) shift << ssCtrl;
  if (keys & MK_LBUTTON) shift << ssLeft;
  if (keys & MK_RBUTTON) shift << ssRight;
  if (keys & MK_MBUTTON) shift << ssMiddle;
  return shift;
}

void SetCaptureControl(TControl* control) {
  if (TToolkit* kit = TToolkit::Current()) kit->Mouse().SetCapture(control);
}

TControl* GetCaptureControl() {
  TToolkit* kit = TToolkit::Current();
  return kit ? kit->Mouse().Capture() : nullptr;
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
  font_.OnChange = [this] { FontChanged(); };
}

TControl::~TControl() {
  Destroying();
  // The router may still hold this control as a plain pointer, so it must drop it before the
  // memory goes.
  if (TToolkit* kit = TToolkit::Current()) kit->Mouse().Forget(this);
  if (parent_) {
    TToolkit::LayoutChanged();
    // InvalidateArea goes through parent_, so this has to happen before parent_ is cleared.
    if (visible_) InvalidateArea(BoundsRect());
    parent_->RemoveControl(this);
    parent_ = nullptr;
  }
}

// Leaves the old parent completely before joining the new one; null just detaches the control.
void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_ || parent == this) return;
  TToolkit::LayoutChanged();
  if (parent_) {
    if (visible_) InvalidateArea(BoundsRect());
    parent_->RemoveControl(this);
    parent_ = nullptr;
  }
  if (!parent) return;
  parent_ = parent;
  parent->InsertControl(this);
  ParentFontChanged();
  // Aligned before the repaint request, so that the area marked below is the one the control ends
  // up with.
  if (align_ != alNone) parent->AlignControls();
  if (visible_) InvalidateArea(BoundsRect());
}

// Stores the bounds without repainting or aligning, for callers such as TForm that see to the rest
// themselves.
void TControl::SetBoundsFields(int left, int top, int width, int height) {
  TToolkit::LayoutChanged();
  left_ = left;
  top_ = top;
  width_ = width < 0 ? 0 : width;
  height_ = height < 0 ? 0 : height;
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // Clamped before the comparison, so that asking for width -5 on a control already 0 wide counts
  // as no change.
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  const TRect old = BoundsRect();
  SetBoundsFields(left, top, width, height);
  if (visible_) {
    InvalidateArea(old);
    InvalidateArea(BoundsRect());
  }
}

// The topmost control contributes {0, 0}, not its own Left and Top. A control at (10, 5) in a
// panel at (20, 30) on a form gives (30, 35).
TPoint TControl::FormOrigin() const {
  if (!parent_) return {0, 0};
  TPoint o = parent_->FormOrigin();
  return {o.x + left_, o.y + top_};
}

TRect TControl::FormRect() const {
  TPoint o = FormOrigin();
  return {o.x, o.y, o.x + width_, o.y + height_};
}

TForm* TControl::ParentForm() { return parent_ ? parent_->ParentForm() : nullptr; }

// Without a parent this is false, so the chain can only come out true if the topmost parent
// overrides it.
bool TControl::Showing() const { return visible_ && parent_ && parent_->Showing(); }

// The form is the topmost parent; its place is the window's on the screen.
TPoint TControl::ClientToScreen(TPoint p) const {
  const TControl* form = this;
  while (form->parent_) form = form->parent_;
  // Outside a form there is no screen position, and the point comes back unchanged. With the form
  // at (100, 50) and an origin of (30, 35), the point (1, 2) becomes (131, 87).
  if (!const_cast<TControl*>(form)->ParentForm()) return p;
  TPoint o = FormOrigin();
  return {form->Left() + o.x + p.x, form->Top() + o.y + p.y};
}

TPoint TControl::ScreenToClient(TPoint p) const {
  TPoint zero = ClientToScreen({0, 0});
  return {p.x - zero.x, p.y - zero.y};
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  SetVisibleFlag(visible);
  // Not Invalidate, which does nothing for a hidden control: after hiding, what lay behind must
  // still be repainted.
  InvalidateArea(BoundsRect());
}

void TControl::SetVisibleFlag(bool visible) {
  visible_ = visible;
  TToolkit::LayoutChanged();
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  TToolkit::LayoutChanged();
  Invalidate();
}

void TControl::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  TToolkit::LayoutChanged();
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  align_ = align;
  if (parent_) parent_->AlignControls();
}

void TControl::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  Invalidate();
  // Called after the new text is stored, because overrides read Caption(), as TForm does for its
  // window title.
  CaptionChanged();
}

// The comparison needs the old name, so it comes before the base call. With name and caption both
// "Button1", a rename changes both; a caption of "OK" stays.
void TControl::SetName(const std::string& name) {
  // A control whose caption still shows its name follows a new name.
  if (style_.Contains(csSetCaption) && !ComponentState().Contains(csLoading) && caption_ == Name()) SetCaption(name);
  TComponent::SetName(name);
}

void TControl::SetFont(const TFont* font) {
  if (font) font_.Assign(*font);
}

void TControl::SetParentFont(bool parentFont) {
  parentFont_ = parentFont;
  ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!parentFont_ || !parent_) return;
  // Assigning the font calls FontChanged through OnChange; the flag keeps that from being taken
  // for a font of the control's own, which would end the following.
  followingParent_ = true;
  font_.Assign(*parent_->Font());
  followingParent_ = false;
}

void TControl::FontChanged() {
  if (!followingParent_) parentFont_ = false;
  Invalidate();
}

void TControl::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Invalidate();
}

void TControl::InvalidateArea(const TRect& boundsInParent) {
  if (parent_) parent_->InvalidateRect(boundsInParent);
}

void TControl::Invalidate() {
  if (visible_) InvalidateArea(BoundsRect());
}

void TControl::Update() {
  if (parent_) parent_->Update();
}

void TControl::Repaint() {
  // The base Showing is true only with a parent, which is why parent_ is used unchecked below.
  if (!Showing()) return;
  if (IsOpaque()) {
    parent_->PaintControlsFrom(this);
  } else {
    Invalidate();
    parent_->Update();
  }
}

LRESULT TControl::Perform(unsigned msg, WPARAM wParam, LPARAM lParam) {
  TMessage message{msg, wParam, lParam, 0};
  WndProc(message);
  return message.Result;
}

bool TControl::MouseCapture() const { return GetCaptureControl() == this; }

// Releasing does nothing unless this control holds the capture, so another control's capture is
// not dropped.
void TControl::SetMouseCapture(bool capture) {
  if (capture)
    SetCaptureControl(this);
  else if (MouseCapture())
    SetCaptureControl(nullptr);
}

void TControl::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_LBUTTONDOWN:
      if (style_.Contains(csCaptureMouse)) SetMouseCapture(true);
      if (style_.Contains(csClickEvents)) controlState_ << csClicked;
      DoMouseDown(message, mbLeft, {});
      return;
    case WM_LBUTTONDBLCLK: {
      if (style_.Contains(csCaptureMouse)) SetMouseCapture(true);
      // The double-click handler may free the control, so the guard is asked before the press is
      // passed on.
      TGuard<TControl> guard(this);
      if (style_.Contains(csClickEvents)) DblClick();
      if (guard.Exists()) DoMouseDown(message, mbLeft, {ssDouble});
      return;
    }
    case WM_LBUTTONUP: HandleLeftUp(message); return;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      DoMouseDown(message, mbRight, message.Msg == WM_RBUTTONDBLCLK ? TShiftState{ssDouble} : TShiftState{});
      return;
    case WM_RBUTTONUP: DoMouseUp(message, mbRight); return;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      DoMouseDown(message, mbMiddle, message.Msg == WM_MBUTTONDBLCLK ? TShiftState{ssDouble} : TShiftState{});
      return;
    case WM_MBUTTONUP: DoMouseUp(message, mbMiddle); return;
    case WM_MOUSEMOVE:
      if (!style_.Contains(csNoStdEvents)) {
        TWMMouse m(message);
        MouseMove(KeysToShiftState(m.Keys), m.XPos, m.YPos);
      }
      return;
    // The first control puts itself in LParam and parents handling it here pass that on unchanged,
    // so a form learns which nested control was meant.
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      // The parent hears of it, with the control the pointer entered or left.
      if (parent_) parent_->Perform(message.Msg, 0, message.LParam ? message.LParam : reinterpret_cast<LPARAM>(this));
      return;
    default: return;
  }
}

// The capture and csClicked are cleared before Click, so a capture taken by the click handler
// survives and messages handled during it find no stale candidate.
void TControl::HandleLeftUp(TMessage& message) {
  if (style_.Contains(csCaptureMouse)) SetMouseCapture(false);
  if (controlState_.Contains(csClicked)) {
    controlState_ >> csClicked;
    TWMMouse m(message);
    const TRect client = ClientRect();
    // With the capture held, the release can arrive from outside. The right and bottom edges are
    // excluded: in a client area 80 wide, x = 79 clicks and x = 80 does not.
    if (m.XPos >= client.left && m.XPos < client.right && m.YPos >= client.top && m.YPos < client.bottom) {
      TGuard<TControl> guard(this);
      Click();
      if (!guard.Exists()) return;
    }
  }
  DoMouseUp(message, mbLeft);
}

// csNoStdEvents silences only the MouseDown call; the capture and the click candidate were already
// dealt with in WndProc.
void TControl::DoMouseDown(const TMessage& message, TMouseButton button, TShiftState extra) {
  if (style_.Contains(csNoStdEvents)) return;
  TWMMouse m(message);
  MouseDown(button, KeysToShiftState(m.Keys) + extra, m.XPos, m.YPos);
}

void TControl::DoMouseUp(const TMessage& message, TMouseButton button) {
  if (style_.Contains(csNoStdEvents)) return;
  TWMMouse m(message);
  MouseUp(button, KeysToShiftState(m.Keys), m.XPos, m.YPos);
}

// Each handler is called through a copy: it may free the control, and with
// it the handler object itself.
void TControl::Click() {
  if (TNotifyEvent handler = OnClick) handler(this);
}

void TControl::DblClick() {
  if (TNotifyEvent handler = OnDblClick) handler(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (TMouseEvent handler = OnMouseDown) handler(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (TMouseMoveEvent handler = OnMouseMove) handler(this, shift, x, y);
}

// Also reached when a left release lies outside the client area, so x and y may be negative or
// beyond the size.
void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (TMouseEvent handler = OnMouseUp) handler(this, button, shift, x, y);
}
