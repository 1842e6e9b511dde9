/*
 * Keeps a control's children in one list split by windowless_, and uses that split for hit testing
 * and painting. Invalidation turns a client rectangle into form coordinates, clips it by the
 * parents and hands it to the form's surface. Painting comes back through PaintArea, which sends
 * erase and paint messages that WndProc turns into a fill and a call to Paint, then descends into
 * the windowed children. PaintControlsFrom is the shortcut that draws some windowless children at
 * once, without an erase.
 */
#include "platform/vcl/WinControl.h"

#include <algorithm>

#include "platform/gdi/Color.h"
#include "platform/gdi/Gdi.h"
#include "platform/vcl/Form.h"

namespace {

bool Contains(const TRect& r, TPoint p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// Points the context at a control: logical (0, 0) at its corner, drawing
// limited to `clip` (form coordinates, which are the buffer's).
void Prepare(gdi::HDC dc, TPoint origin, const TRect& clip) {
  gdi::SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
  gdi::SetClipRect(dc, &clip);
}

LRESULT Send(TControl* control, unsigned msg, gdi::HDC dc) {
  return control->Perform(msg, reinterpret_cast<WPARAM>(dc), 0);
}

// A child in the windowed part of the list is a windowed control.
TWinControl* AsWindowed(TControl* control) { return static_cast<TWinControl*>(control); }

}  // namespace

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {
  SetControlStyle(ControlStyle() << csAcceptsControls);
}

TWinControl::~TWinControl() {
  Destroying();
  DestroyControls();
}

// The loop ends because a child's destructor takes it off the list through RemoveControl. The
// destructor calls this in its body, while controls_ still exists.
void TWinControl::DestroyControls() {
  while (ControlCount() > 0) delete Controls(ControlCount() - 1);
}

TControl* TWinControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount()) return nullptr;
  return controls_[static_cast<std::size_t>(index)];
}

// A windowless child goes above the windowless ones, below every windowed one.
void TWinControl::InsertControl(TControl* control) {
  if (control->IsWindowed()) {
    controls_.push_back(control);
    return;
  }
  // The insertion point is the end of the windowless part: with two windowless children and one
  // windowed, the new one lands at index 2 and the windowed one moves to 3.
  controls_.insert(controls_.begin() + static_cast<std::ptrdiff_t>(windowless_), control);
  ++windowless_;
}

// Also called from a child's destructor, when it no longer knows it is
// windowed: its place in the list tells.
void TWinControl::RemoveControl(TControl* control) {
  auto at = std::find(controls_.begin(), controls_.end(), control);
  if (at == controls_.end()) return;
  // The index has to be compared before the erase and against the old count, or the split between
  // the two parts would shift.
  if (static_cast<std::size_t>(at - controls_.begin()) < windowless_) --windowless_;
  controls_.erase(at);
}

void TWinControl::InvalidateRect(const TRect& rect) {
  if (ComponentState().Contains(csDestroying) || !Showing()) return;
  TForm* form = ParentForm();
  if (!form || form->ComponentState().Contains(csDestroying)) return;
  const TPoint o = FormOrigin();
  TRect r = TRegion::Offset(rect, o.x, o.y);
  // The walk starts at the control itself, so a rectangle larger than the control is cut to it
  // first, then to each parent up to the form.
  for (const TWinControl* w = this; w; w = w->Parent()) r = TRegion::Intersection(r, w->FormRect());
  form->Surface().AddUpdate(r);
}

void TWinControl::Invalidate() { InvalidateRect(ClientRect()); }

void TWinControl::Update() {
  if (TForm* form = ParentForm()) form->PaintPendingNow();
}

void TWinControl::Repaint() {
  Invalidate();
  Update();
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  const bool resized = width != Width() || height != Height();
  // The new size is stored first, since AlignControls reads ClientRect. A mere move needs no
  // aligning, as children are placed relative to this control.
  TControl::SetBounds(left, top, width, height);
  if (resized) AlignControls();
}

void TWinControl::AlignControls() {
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (c->Align() == alClient) c->SetBoundsRect(ClientRect());
  }
}

void TWinControl::FontChanged() {
  TControl::FontChanged();
  NotifyFontChanged();
}

void TWinControl::NotifyFontChanged() {
  for (int i = 0; i < ControlCount(); ++i) Controls(i)->ParentFontChanged();
}

void TWinControl::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_ERASEBKGND: {
      auto dc = reinterpret_cast<gdi::HDC>(message.WParam);
      gdi::FillSolidRect(dc, ClientRect(), ColorToRGB(Color()));
      message.Result = 1;
      return;
    }
    case WM_PAINT:
      // The canvas has the context just for the length of Paint; drawing through it at another
      // time has nowhere to go.
      canvas_.SetHandle(reinterpret_cast<gdi::HDC>(message.WParam));
      Paint();
      canvas_.SetHandle(nullptr);
      return;
    default: TControl::WndProc(message);
  }
}

// The topmost fitting windowed child decides, and its siblings are not tried after it. A disabled
// one is passed over, so the point falls to what lies behind. Going down shifts the point: (30,
// 20) over a child at (10, 5) becomes (20, 15).
TControl* TWinControl::ControlAtPoint(TPoint p, bool anyWindowless) {
  const std::span<TControl* const> windowed = Windowed();
  for (auto it = windowed.rbegin(); it != windowed.rend(); ++it) {
    TWinControl* c = AsWindowed(*it);
    if (c->Visible() && c->Enabled() && Contains(c->BoundsRect(), p))
      return c->ControlAtPoint({p.x - c->Left(), p.y - c->Top()}, anyWindowless);
  }
  const std::span<TControl* const> windowless = Windowless();
  for (auto it = windowless.rbegin(); it != windowless.rend(); ++it) {
    TControl* c = *it;
    if (c->Visible() && (anyWindowless || c->Enabled()) && Contains(c->BoundsRect(), p)) return c;
  }
  return this;
}

void TWinControl::PaintArea(gdi::HDC dc, const TRegion& area) {
  TRegion own = area;
  for (TControl* c : Windowed())
    if (c->Visible()) own.Subtract(c->FormRect());
  if (!own.Empty()) {
    // Opaque windowless children cover their rectangles themselves.
    TRegion back = own;
    for (TControl* c : Windowless())
      if (c->Visible() && c->IsOpaque()) back.Subtract(c->FormRect());
    const TPoint origin = FormOrigin();
    for (const TRect& r : back.Rects()) {
      Prepare(dc, origin, r);
      Send(this, WM_ERASEBKGND, dc);
      // Set again so that the paint starts from the same origin and clip whatever the erase did to
      // the context.
      Prepare(dc, origin, r);
      Send(this, WM_PAINT, dc);
    }
    for (TControl* c : Windowless()) {
      if (!c->Visible()) continue;
      const TRect cr = c->FormRect();
      // Clipped against own, not back: back lacks the rectangles of opaque children, which must be
      // painted here. A child crossing several rectangles gets one WM_PAINT for each.
      for (const TRect& r : own.Rects()) {
        const TRect clip = TRegion::Intersection(r, cr);
        if (TRegion::IsEmpty(clip)) continue;
        Prepare(dc, c->FormOrigin(), clip);
        Send(c, WM_PAINT, dc);
      }
    }
  }
  for (TControl* c : Windowed()) {
    if (!c->Visible()) continue;
    // Starts from area, since own has the windowed children cut out. Where two of them overlap,
    // both paint and the later, higher one ends on top.
    TRegion sub = area;
    sub.Intersect(c->FormRect());
    if (!sub.Empty()) AsWindowed(c)->PaintArea(dc, sub);
  }
}

void TWinControl::PaintControlsFrom(TControl* first) {
  TForm* form = ParentForm();
  if (!form || !Showing()) return;
  const std::span<TControl* const> windowless = Windowless();
  auto at = std::find(windowless.begin(), windowless.end(), first);
  if (at == windowless.end()) return;
  // VisibleRegion leaves out what covers this control from outside, and the loop below takes out
  // its own windowed children, so that direct drawing does not land on either.
  TRegion area = VisibleRegion();
  for (TControl* c : Windowed())
    if (c->Visible()) area.Subtract(c->FormRect());
  area.Intersect(first->FormRect());
  TFormSurface& surface = form->Surface();
  const gdi::HDC dc = surface.DC();
  for (const TRect& r : area.Rects()) {
    for (auto it = at; it != windowless.end(); ++it) {
      TControl* c = *it;
      if (!c->Visible()) continue;
      const TRect clip = TRegion::Intersection(r, c->FormRect());
      if (TRegion::IsEmpty(clip)) continue;
      Prepare(dc, c->FormOrigin(), clip);
      Send(c, WM_PAINT, dc);
    }
    // Handed over once the controls on this rectangle have all drawn.
    surface.AddPresent(r);
  }
}

// Climbs to the form, at each level clipping to the parent and cutting out the visible windowed
// siblings later in the list. The flag is set after the test, so w does not cut itself: with A, B,
// C and w being B, C alone is removed. Windowless siblings lie below and need no cutting.
TRegion TWinControl::VisibleRegion() const {
  TRegion region(FormRect());
  for (const TWinControl* w = this; w->Parent(); w = w->Parent()) {
    const TWinControl* p = w->Parent();
    region.Intersect(p->FormRect());
    bool above = false;
    for (const TControl* s : p->Windowed()) {
      if (above && s->Visible()) region.Subtract(s->FormRect());
      if (s == w) above = true;
    }
  }
  return region;
}
