#pragma once
// TApplication: the program's application object, reached through the
// global `Application`, which the constructor sets. It owns the forms made
// with CreateForm (the first is the main form) and frees them when it is
// freed, and it owns the toolkit's state (TToolkit: the screen with its
// forms, the mouse router with capture, hover and double-click memory, the
// timers), so that an application made after another starts fresh. A test
// makes one per test, on the fake host:
//
//   host::FakeHost fake;
//   host::SetHost(&fake);
//   TApplication app;
//   TForm* form = nullptr;
//   Application->CreateForm(form);
//   fake.At(2000, [&] { fake.Click({10, 10}); });
//   Application->RunFor(1500);        // shows the main form, loops 1.5 s of virtual time
//
// Each pass of a loop handles the waiting events one at a time (a run of
// mouse moves as its newest one); when none is left it tracks the hover, paints
// and presents every form with pending paint, and fires the due timers; Run
// and modal loops then wait for the next event or timer, never spinning.
//
// CreateForm sets the global reference before the form's constructor runs,
// so that code in the constructor and in OnCreate can reach the form through
// it; OnCreate runs inside CreateForm once the constructor has finished.
//
// Icon is the picture the desktop shows for the program (taskbar, task
// switcher). It goes to the main form's window when that is made, and again
// whenever the icon is loaded, assigned or resized; side windows, which stay
// with the main window, carry none of their own.

#include <cstdint>
#include <deque>
#include <new>

#include "platform/graphics/Bitmap.h"
#include "platform/host/host.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Toolkit.h"

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;  // frees the forms, and with them their controls

  void Initialize() {}
  template <class T>
  void CreateForm(T*& reference);
  TForm* MainForm() const { return toolkit_.Screen().MainForm(); }
  TBitmap* Icon() { return &icon_; }

  // Shows the main form and loops until the application terminates.
  void Run();
  // Handles what is waiting, does the idle work (hover, paint, present, due
  // timers) and returns without waiting.
  void ProcessMessages();
  // As Run, but returns once the clock has reached `time` (after a last
  // ProcessMessages at that time), or when the application terminates. For
  // tests and benchmarks.
  void ProcessMessagesUntil(std::uint64_t time);
  // Shows the main form as Run does, then ProcessMessagesUntil(now + ms).
  void RunFor(std::uint64_t ms);
  // One pass: one event, or, with none waiting, the idle work and a wait for
  // the next event or timer no later than `limit`.
  void HandleMessage(std::uint64_t limit = UINT64_MAX);

  // Asks the host to minimise the main window (and it the forms it owns with
  // it); Minimized turns true with the host's Minimized event, not before.
  // Restore (or the host's Restored event) brings them all back at their place.
  void Minimize();
  void Restore();
  bool Minimized() const { return toolkit_.Screen().Minimized(); }
  void Terminate() { toolkit_.Terminate(); }
  bool Terminated() const { return toolkit_.Terminated(); }

 private:
  void Adopt(TForm* form);
  void ShowIcon();
  bool TakeEvent(host::Event& event);
  void Dispatch(const host::Event& event);
  void Idle();
  void ShowMainForm();
  void SetMinimized(bool minimized);

  TToolkit toolkit_;
  TBitmap icon_;
  std::deque<host::Event> waiting_;  // taken from the host but not yet handled
};

extern TApplication* Application;

template <class T>
void TApplication::CreateForm(T*& reference) {
  // The storage comes first so that the global names the form while it is
  // being built.
  void* storage = ::operator new(sizeof(T));
  reference = static_cast<T*>(storage);
  try {
    new (storage) T(this);
  } catch (...) {
    ::operator delete(storage);
    reference = nullptr;
    throw;
  }
  Adopt(reference);
}
