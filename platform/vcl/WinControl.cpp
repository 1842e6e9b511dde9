/*
 * Joins controls into a tree and paints it into the form's single buffer. Changes go up:
 * InvalidateRect clips a rectangle through the ancestors and queues it on the root, and Update
 * asks the root to paint what is pending. Painting goes down: PaintArea splits an area among the
 * control, its windowless children and its windowed ones, and aims the device context at each
 * before sending it a message. The two child lists, kept bottom first, set both orders: painting
 * walks them forwards, hit testing backwards.
 */
#include "platform/vcl/WinControl.h"

#include <algorithm>

#include "platform/gdi/Color.h"
#include "platform/gdi/Gdi.h"

namespace {

bool Contains(const TRect& r, TPoint p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// Points the context at a control: logical (0, 0) at its corner, drawing
// limited to `clip` (form coordinates, which are the buffer's).
void Prepare(gdi::HDC dc, TPoint origin, const TRect& clip) {
  gdi::SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
  gdi::SetClipRect(dc, &clip);
}

LRESULT Send(TControl* control, unsigned msg, gdi::HDC dc) {
  return control->Perform(msg, reinterpret_cast<WPARAM>(dc), 0);
}

}  // namespace

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {
  SetControlStyle(ControlStyle() << csAcceptsControls);
}

TWinControl::~TWinControl() {
  Destroying();
  DestroyControls();
}

// Works only because each child's destructor takes it off the lists through RemoveControl;
// otherwise the loop would not end. Going from the last index frees the windowed children before
// the windowless ones.
void TWinControl::DestroyControls() {
  while (ControlCount() > 0) delete Controls(ControlCount() - 1);
}

TControl* TWinControl::Controls(int index) const {
  if (index < 0) return nullptr;
  auto i = static_cast<std::size_t>(index);
  if (i < controls_.size()) return controls_[i];
  // With 2 windowless and 3 windowed children, index 3 becomes 1, the second windowed child.
  i -= controls_.size();
  return i < winControls_.size() ? winControls_[i] : nullptr;
}

void TWinControl::InsertControl(TControl* control) {
  if (control->IsWindowed())
    winControls_.push_back(static_cast<TWinControl*>(control));
  else
    controls_.push_back(control);
}

// Also called from a child's destructor, when it no longer knows it is
// windowed: both lists are searched.
void TWinControl::RemoveControl(TControl* control) {
  std::erase(controls_, control);
  std::erase_if(winControls_, [control](TWinControl* w) { return w == control; });
}

TWinControl* TWinControl::Root() {
  TWinControl* root = this;
  while (root->Parent()) root = root->Parent();
  return root;
}

void TWinControl::InvalidateRect(const TRect& rect) {
  if (ComponentState().Contains(csDestroying) || !Showing()) return;
  TWinControl* form = Root();
  if (form->ComponentState().Contains(csDestroying)) return;
  const TPoint o = FormOrigin();
  TRect r = TRegion::Offset(rect, o.x, o.y);
  // A child may reach beyond its parent, so what is queued is cut to this control and to every
  // ancestor.
  for (const TWinControl* w = this; w; w = w->Parent()) r = TRegion::Intersection(r, w->FormRect());
  form->AddUpdate(r);
}

void TWinControl::Invalidate() { InvalidateRect(ClientRect()); }

void TWinControl::Update() { Root()->PaintPendingNow(); }

void TWinControl::Repaint() {
  Invalidate();
  Update();
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  const bool resized = width != Width() || height != Height();
  TControl::SetBounds(left, top, width, height);
  // Children are placed relative to this control, so a mere move leaves their bounds valid.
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
      canvas_.SetHandle(reinterpret_cast<gdi::HDC>(message.WParam));
      Paint();
      // Unbound again, since the context is only lent for this message.
      canvas_.SetHandle(nullptr);
      return;
    default:
      TControl::WndProc(message);
  }
}

TControl* TWinControl::ControlAtPoint(TPoint p, bool anyWindowless) {
  for (auto it = winControls_.rbegin(); it != winControls_.rend(); ++it) {
    TWinControl* c = *it;
    // A hidden or disabled child is passed over, and the point falls to what lies behind it. For a
    // child at (10, 10) the point (15, 12) becomes (5, 2).
    if (c->Visible() && c->Enabled() && Contains(c->BoundsRect(), p))
      return c->ControlAtPoint({p.x - c->Left(), p.y - c->Top()}, anyWindowless);
  }
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* c = *it;
    if (c->Visible() && (anyWindowless || c->Enabled()) && Contains(c->BoundsRect(), p)) return c;
  }
  return this;
}

void TWinControl::PaintArea(gdi::HDC dc, const TRegion& area) {
  TRegion own = area;
  for (TWinControl* c : winControls_)
    if (c->Visible()) own.Subtract(c->FormRect());
  if (!own.Empty()) {
    // Opaque windowless children cover their rectangles themselves.
    TRegion back = own;
    for (TControl* c : controls_)
      if (c->Visible() && c->IsOpaque()) back.Subtract(c->FormRect());
    const TPoint origin = FormOrigin();
    for (const TRect& r : back.Rects()) {
      Prepare(dc, origin, r);
      Send(this, WM_ERASEBKGND, dc);
      // Set again because the erase handler had the same context and may have changed its origin
      // or clip.
      Prepare(dc, origin, r);
      Send(this, WM_PAINT, dc);
    }
    for (TControl* c : controls_) {
      if (!c->Visible()) continue;
      const TRect cr = c->FormRect();
      // Opaque children were cut from `back` only, so `own` still holds their pixels here.
      for (const TRect& r : own.Rects()) {
        const TRect clip = TRegion::Intersection(r, cr);
        if (TRegion::IsEmpty(clip)) continue;
        Prepare(dc, c->FormOrigin(), clip);
        Send(c, WM_PAINT, dc);
      }
    }
  }
  for (TWinControl* c : winControls_) {
    if (!c->Visible()) continue;
    TRegion sub = area;
    sub.Intersect(c->FormRect());
    if (!sub.Empty()) c->PaintArea(dc, sub);
  }
}

void TWinControl::PaintControlsFrom(TControl* first) {
  TWinControl* form = Root();
  if (!form->DC() || !Showing()) return;
  // A control that is not a windowless child here ends the call; those before it in the list lie
  // below and are not repainted.
  auto at = std::find(controls_.begin(), controls_.end(), first);
  if (at == controls_.end()) return;
  TRegion area = VisibleRegion();
  for (TWinControl* c : winControls_)
    if (c->Visible()) area.Subtract(c->FormRect());
  area.Intersect(first->FormRect());
  const gdi::HDC dc = form->DC();
  for (const TRect& r : area.Rects()) {
    for (auto it = at; it != controls_.end(); ++it) {
      TControl* c = *it;
      if (!c->Visible()) continue;
      const TRect clip = TRegion::Intersection(r, c->FormRect());
      if (TRegion::IsEmpty(clip)) continue;
      Prepare(dc, c->FormOrigin(), clip);
      Send(c, WM_PAINT, dc);
    }
    form->AddPresent(r);
  }
}

TRegion TWinControl::VisibleRegion() const {
  TRegion region(FormRect());
  for (const TWinControl* w = this; w->Parent(); w = w->Parent()) {
    const TWinControl* p = w->Parent();
    region.Intersect(p->FormRect());
    bool above = false;
    for (const TWinControl* s : p->winControls_) {
      if (above && s->Visible()) region.Subtract(s->FormRect());
      // Set after the test, so that the branch leading down to this control is not cut out itself.
      if (s == w) above = true;
    }
  }
  return region;
}
