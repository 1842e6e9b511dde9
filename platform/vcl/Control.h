#pragma once
// TControl: a rectangle on a windowed parent that paints and takes the mouse.
// Windowless controls (TGraphicControl) paint on their parent's surface;
// windowed ones (TWinControl) are parents themselves.
//
// Mouse messages arrive through WndProc in the control's client coordinates.
// The default handling is the platform's: a left press captures the mouse (with
// csCaptureMouse) and marks the press as a click candidate, then MouseDown
// raises OnMouseDown; the left release frees the capture, calls Click (OnClick)
// if the press was a candidate and the release lies in ClientRect, then MouseUp
// (OnMouseUp). So OnClick runs before OnMouseUp, and a derived handler that
// calls the base first still has its own pressed state while OnClick runs.
// A double click raises MouseDown with ssDouble and is no click candidate.
// Right and middle buttons raise only MouseDown and MouseUp.
//
// Click may free the control (and its handler may free others): the default
// handling touches nothing after it when that happened, and derived handlers
// should check a TGuard likewise.

#include <string>

#include "platform/graphics/Font.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/Messages.h"

class TControl;
class TWinControl;
class TForm;

enum TControlStyleItem {
  csAcceptsControls,
  csCaptureMouse,
  csClickEvents,
  csSetCaption,
  csOpaque,
  csDoubleClicks,
  csReplicatable,
  csNoStdEvents,
};
using TControlStyle = TSet<TControlStyleItem>;

enum TControlStateItem { csLButtonDown, csClicked };
using TControlState = TSet<TControlStateItem>;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crHandPoint = -21;

TShiftState KeysToShiftState(unsigned keys);

// The mouse capture of the current application: every mouse event goes to
// the control holding it.
void SetCaptureControl(TControl* control);
TControl* GetCaptureControl();

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* AOwner);
  // Leaves the capture, the hover and its parent (whose area under it is
  // then repainted) at once.
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
  void SetTop(int top) { SetBounds(left_, top, width_, height_); }
  void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
  void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
  // A move or resize repaints the old and the new rectangle.
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
  void SetBoundsRect(const TRect& r) { SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top); }
  virtual TRect ClientRect() const { return {0, 0, width_, height_}; }
  int ClientWidth() const { return ClientRect().right; }
  int ClientHeight() const { return ClientRect().bottom; }
  TPoint ClientToScreen(TPoint p) const;
  TPoint ScreenToClient(TPoint p) const;

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);
  TControlStyle ControlStyle() const { return style_; }
  void SetControlStyle(TControlStyle style) { style_ = style; }
  TControlState ControlState() const { return controlState_; }
  void SetControlState(TControlState state) { controlState_ = state; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint) { hint_ = hint; }
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool show) { showHint_ = show; }
  // Follows the parent's font (ParentFont) until a font of its own is set:
  // any real change to Font() ends the following.
  TFont* Font() { return &font_; }
  void SetFont(const TFont* font);
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool parentFont);
  TColor Color() const { return color_; }
  void SetColor(TColor color);

  void SetName(const std::string& name) override;

  // Painting: Invalidate marks the control's rectangle for the next paint of
  // its window, when the loop is idle, background first. Update paints what is
  // pending now. Repaint (and Refresh) of a visible opaque windowless control
  // paints it, and the later windowless siblings over it, straight onto the
  // parent now, without what lies behind; any other control is invalidated
  // and painted at once.
  virtual void Invalidate();
  virtual void Update();
  virtual void Repaint();
  void Refresh() { Repaint(); }

  LRESULT Perform(unsigned msg, WPARAM wParam, LPARAM lParam);
  virtual void WndProc(TMessage& message);

  virtual void Click();
  virtual void DblClick();
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);

  // Holding the capture sends every mouse event to this control.
  bool MouseCapture() const;
  void SetMouseCapture(bool capture);

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;

  // --- Used by the layer itself.
  virtual bool IsWindowed() const { return false; }
  bool IsOpaque() const { return style_.Contains(csOpaque); }
  // Visible, and so is every parent up to a visible form.
  virtual bool Showing() const;
  virtual TForm* ParentForm();
  // The control's rectangle in the pixel buffer of its form.
  TPoint FormOrigin() const;
  TRect FormRect() const;
  void ParentFontChanged();

 protected:
  void SetBoundsFields(int left, int top, int width, int height);
  void SetVisibleFlag(bool visible);
  // Repaints the control's rectangle on its parent, also while it is hidden:
  // used when it appears, disappears or moves.
  void InvalidateArea(const TRect& boundsInParent);
  virtual void FontChanged();
  virtual void CaptionChanged() {}
  void DoMouseDown(const TMessage& message, TMouseButton button, TShiftState extra);
  void DoMouseUp(const TMessage& message, TMouseButton button);

 private:
  void HandleLeftUp(TMessage& message);

  TWinControl* parent_ = nullptr;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  TAlign align_ = alNone;
  TCursor cursor_ = crDefault;
  TControlStyle style_{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  TControlState controlState_;
  std::string caption_;
  std::string hint_;
  bool showHint_ = false;
  TFont font_;
  bool parentFont_ = true;
  bool followingParent_ = false;  // true while the parent's font is being copied in
  TColor color_ = clBtnFace;
};
