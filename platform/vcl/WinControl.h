#pragma once
// TWinControl: a windowed control, a rectangle of its form's pixel buffer
// that is the parent of other controls and clips them.
//
// Z-order: children in the order they were put on it, windowed children
// above all windowless ones; Controls(i) lists them bottom first, so the
// windowless ones come first, then the windowed ones. Painting an area: the
// erase (WM_ERASEBKGND; by default a fill in Color), then Paint, both leaving out opaque windowless children and
// windowed children; then the windowless children in z-order, each clipped to
// its rectangle; then the windowed children. Freeing a windowed control frees
// the controls still on it.

#include <cstddef>
#include <span>
#include <vector>

#include "platform/graphics/Canvas.h"
#include "platform/vcl/Control.h"
#include "platform/vcl/Region.h"

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const;  // nullptr outside 0 .. ControlCount() - 1

  TCanvas* Canvas() { return &canvas_; }  // bound while the control paints
  virtual void Paint() {}

  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int order) { tabOrder_ = order; }

  // Marks `rect` (client coordinates) for the next paint.
  void InvalidateRect(const TRect& rect);
  void Invalidate() override;
  void Update() override;
  void Repaint() override;
  void SetBounds(int left, int top, int width, int height) override;

  void WndProc(TMessage& message) override;

  // --- Used by the layer itself.
  bool IsWindowed() const override { return true; }
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  // The control that gets the mouse at `p` (client coordinates): the windowed
  // children that are visible and enabled are descended into; within the
  // last of them the topmost visible windowless control that is enabled (or
  // any, with `anyWindowless`) under the point, else that windowed control.
  TControl* ControlAtPoint(TPoint p, bool anyWindowless);
  // Paints `area` (form coordinates, within this control) on `dc`.
  void PaintArea(gdi::HDC dc, const TRegion& area);
  // Paints the windowless child `first`, and those above it, over `first`'s
  // rectangle straight into the form's surface, leaving alone what lies behind.
  void PaintControlsFrom(TControl* first);
  // The part of the form's surface this control shows: its rectangle within
  // every parent, without the windowed siblings above it.
  TRegion VisibleRegion() const;
  void AlignControls();
  void NotifyFontChanged();

 protected:
  void FontChanged() override;
  // Frees the controls still on it, the topmost first.
  void DestroyControls();

 private:
  // The children bottom first: the windowless ones, then the windowed ones.
  std::span<TControl* const> Windowless() const { return {controls_.data(), windowless_}; }
  std::span<TControl* const> Windowed() const {
    return {controls_.data() + windowless_, controls_.size() - windowless_};
  }

  std::vector<TControl*> controls_;
  std::size_t windowless_ = 0;  // how many of controls_ are windowless
  TCanvas canvas_;
  int tabOrder_ = -1;
};
