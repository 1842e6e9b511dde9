#include "platform/vcl/Application.h"

#include <algorithm>

#include "platform/vcl/Mouse.h"
#include "platform/vcl/Timer.h"

TApplication* Application = nullptr;

TApplication::TApplication() : TComponent(nullptr) {
  SetName("Application");
  Application = this;
  toolkit_.handleMessage = [this] { HandleMessage(); };
  icon_.OnChange = [this] { ShowIcon(); };
}

TApplication::~TApplication() {
  Destroying();
  // The forms go while the application is still whole: they report to it.
  while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
  if (Application == this) Application = nullptr;
}

void TApplication::Adopt(TForm* form) {
  if (!toolkit_.mainForm) {
    toolkit_.mainForm = form;
    toolkit_.lookAgain = true;  // the main form stays below the others
  }
  form->Handle();
  if (form == toolkit_.mainForm) ShowIcon();
  form->AfterConstruction();
}

void TApplication::ShowIcon() {
  TForm* main = toolkit_.mainForm;
  if (!main || !main->HandleAllocated() || icon_.Empty()) return;
  const gdi::GdiBitmap& pixels = *icon_.Handle();
  host::TheHost().SetWindowIcon(main->Handle(),
                                {pixels.Pixels(), pixels.Width(), pixels.Height(), pixels.Width()});
}

// Minimised, no form takes the pointer.
void TApplication::SetMinimized(bool minimized) {
  toolkit_.minimized = minimized;
  toolkit_.lookAgain = true;
}

void TApplication::ShowMainForm() {
  if (toolkit_.mainForm && !toolkit_.mainForm->Visible()) toolkit_.mainForm->Show();
}

void TApplication::Run() {
  if (!toolkit_.mainForm) return;
  ShowMainForm();
  while (!toolkit_.terminated) HandleMessage();
}

void TApplication::RunFor(std::uint64_t ms) {
  ShowMainForm();
  ProcessMessagesUntil(host::TheHost().Now() + ms);
}

void TApplication::ProcessMessagesUntil(std::uint64_t time) {
  while (!toolkit_.terminated && host::TheHost().Now() < time) HandleMessage(time);
  if (!toolkit_.terminated) ProcessMessages();
}

void TApplication::ProcessMessages() {
  host::Event event;
  while (TakeEvent(event)) Dispatch(event);
  Idle();
}

void TApplication::HandleMessage(std::uint64_t limit) {
  host::Event event;
  if (TakeEvent(event)) {
    Dispatch(event);
    return;
  }
  Idle();
  if (toolkit_.terminated) return;
  // What the timers invalidated is painted before the loop sleeps.
  for (const TForm* f : TForm::Forms())
    if (f->PaintPending()) return;
  const std::uint64_t deadline = std::min(TTimer::NextDue(), limit);
  const bool got = host::TheHost().WaitEvent(event, deadline);
  TTimer::Resume(host::TheHost().Now());
  if (got) waiting_.push_back(event);
}

// Takes the next event; the host has merged each run of mouse moves into
// its newest.
bool TApplication::TakeEvent(host::Event& event) {
  if (waiting_.empty()) return host::TheHost().PollEvent(event);
  event = waiting_.front();
  waiting_.pop_front();
  return true;
}

void TApplication::Dispatch(const host::Event& event) {
  TForm* form = TForm::FormOfWindow(event.window);
  switch (event.type) {
    case host::EventType::MouseDown:
    case host::EventType::MouseUp:
    case host::EventType::MouseMove:
      TMouseRouter::HandleEvent(event);
      return;
    case host::EventType::Exposed:
      if (form) form->WindowExposed();
      return;
    case host::EventType::Restored:
      if (form && form == toolkit_.mainForm) Restore();
      return;
    case host::EventType::Minimized:
      if (form && form == toolkit_.mainForm) SetMinimized(true);
      return;
    case host::EventType::Moved:
      if (form) form->WindowMoved(event.screen);
      return;
    case host::EventType::CloseRequested:
      if (form) form->Close();
      return;
    case host::EventType::Quit:
      Terminate();
      return;
  }
}

void TApplication::Idle() {
  TMouseRouter::TrackHover();
  // A paint handler may free forms; the list is walked by index for that.
  const std::vector<TForm*>& forms = TForm::Forms();
  for (std::size_t i = 0; i < forms.size(); ++i) forms[i]->PaintPendingNow();
  for (std::size_t i = 0; i < forms.size(); ++i) forms[i]->PresentChanged();
  TTimer::FireDue(host::TheHost().Now());
}

// The state follows the host's Minimized event: a desktop may leave the
// window where it is.
void TApplication::Minimize() {
  if (!toolkit_.mainForm || toolkit_.minimized) return;
  host::TheHost().MinimizeWindow(toolkit_.mainForm->Handle());
}

void TApplication::Restore() {
  if (!toolkit_.mainForm) return;
  SetMinimized(false);
  if (toolkit_.mainForm->Visible()) host::TheHost().ShowWindow(toolkit_.mainForm->Handle());
  // The windows come back with their pixels lost on some desktops.
  for (TForm* f : TForm::Forms())
    if (f->Visible()) f->PresentAll();
}
