#pragma once
// TForm: a top-level window. Each form owns one host window and one surface
// (TFormSurface: its client area's pixels while it is shown) into which its
// controls paint: the window's own store where the host lends one, else a
// buffer of the form's own; the loop presents only the rectangles whose
// pixels changed (in a lent store, those painted). Forms other than the main
// form get the main form's window as owner: they stay above it, off the
// taskbar, and the host minimises and restores them with it.
//
// Left and Top are the window's position on the screen as the program last
// set it, or as the window manager moved it since; the client position of a
// mouse event is the screen position minus that, so a drag never chases a
// window move. The window's title is the form's Caption.
//
// A window's stored definition is plain C++ in its constructor: one block per
// control in creation order, setting the stored properties in their stored
// order and binding the handlers; pictures are read straight into the
// control's existing bitmap. The application creates the form with
// CreateForm, which sets the global reference before the constructor runs and
// raises OnCreate after it has finished; the first form so created is the
// main form.
//
// Keys go to the active form alone (TKeyRouter), as the form's KeyDown and
// KeyUp, which raise OnKeyDown and OnKeyUp.
//
// The forms and the active one are the current application's (TScreen),
// and a modal showing runs that application's loop; a form made while there
// is no application takes no input.

#include <cstdint>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/host/host.h"
#include "platform/vcl/FormSurface.h"
#include "platform/vcl/Guard.h"
#include "platform/vcl/WinControl.h"

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter,
};

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style) { borderStyle_ = style; }
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  // The window has no frame, so its client area is the whole of it.
  void SetClientWidth(int width) { SetWidth(width); }
  void SetClientHeight(int height) { SetHeight(height); }

  // Show raises OnShow before the window is visible, then places it if this
  // is its first showing (Position), shows it and makes it the active form
  // (OnActivate).
  void SetVisible(bool visible) override;
  // The main form: ends the application. A modal form: ModalResult := mrCancel.
  // Any other: hides it.
  void Close();
  // Disables input to every other form, shows this one, runs a loop until
  // ModalResult is set (or the application ends), hides it, enables the
  // others again and hands activation back to the form that had it.
  TModalResult ShowModal();
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }
  bool Modal() const { return modal_; }
  bool Active() const;
  // The control by which the player moves the window (its own mouse handlers
  // move it). Where the desktop moves windows itself, a left press on it,
  // though not on a control inside it, hands the window to the desktop.
  void SetDragControl(TControl* control);

  TNotifyEvent OnCreate;  // raised by CreateForm after the constructor
  TNotifyEvent OnShow;
  TNotifyEvent OnActivate;  // each time the form becomes the active form
  // The active form's keys (TKeyRouter says which reach it); an auto-repeated
  // KeyDown comes as a first press does, and KeyRepeated tells it apart.
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;

  // Stored; with no control that takes keys, the form sees every key first
  // whether it previews them or not.
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool preview) { keyPreview_ = preview; }
  // True while the KeyDown being handled is an auto-repeat.
  static bool KeyRepeated();
  // Raise OnKeyDown and OnKeyUp.
  virtual void KeyDown(WORD& Key, TShiftState Shift);
  virtual void KeyUp(WORD& Key, TShiftState Shift);

  void SetBounds(int left, int top, int width, int height) override;

  // Runs OnCreate; CreateForm calls it once the constructor has finished.
  void AfterConstruction();

  // --- Used by the layer itself.
  bool Showing() const override { return Visible(); }
  TForm* ParentForm() override { return this; }
  host::WindowId Handle();  // creates the host window on first use
  bool HandleAllocated() const { return window_ != 0; }
  TFormSurface& Surface() { return surface_; }
  gdi::HDC DC() const { return surface_.DC(); }
  const std::uint32_t* Pixels() const { return surface_.Pixels(); }  // ClientWidth() per row while shown
  std::size_t HeldPixels() const { return surface_.HeldPixels(); }   // none in a lent store
  bool PaintsInHostStore() const { return surface_.InLentStore(); }
  bool PaintPending() const { return Visible() && surface_.UpdatePending(); }
  void PaintPendingNow();  // paints the update region into the surface
  void PresentChanged();   // presents what differs from what the host shows
  void PresentAll();       // the window lost its pixels
  void WindowExposed();    // the host's Exposed event
  void Activate();         // becomes the active form, raising OnActivate
  void BringToFront();
  void TakeFocus();  // gives the shown form's window the input focus
  bool InputEnabled() const { return Enabled() && disabledByModal_ == 0; }
  bool DisabledByModal() const { return disabledByModal_ > 0; }
  void DisableForModal(bool disable);
  // The window manager moved the window: Left and Top follow.
  void WindowMoved(host::Point screen);
  bool InDragStrip(TPoint client);

  static const std::vector<TForm*>& Forms();  // bottom first
  static TForm* ActiveForm();
  static TForm* FormOfWindow(host::WindowId window);

 private:
  void PlaceAtFirstShow();
  void ShowWindow();
  void HideWindow();
  void BindSurface();
  void CaptionChanged() override;

  TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
  TPosition position_ = poDesigned;
  TModalResult modalResult_ = mrNone;
  bool modal_ = false;
  bool placed_ = false;
  bool keyPreview_ = false;
  int disabledByModal_ = 0;
  TGuard<TControl> dragControl_;

  host::WindowId window_ = 0;
  TFormSurface surface_;
};
