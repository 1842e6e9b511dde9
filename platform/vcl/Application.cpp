#include "platform/vcl/Application.h"

#include <algorithm>

TApplication* Application = nullptr;

TApplication::TApplication() : TComponent(nullptr), toolkit_([this] { HandleMessage(); }) {
  SetName("Application");
  Application = this;
  icon_.OnChange = [this] { ShowIcon(); };
}

TApplication::~TApplication() {
  Destroying();
  // The forms go while the application is still whole: they report to it.
  while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
  if (Application == this) Application = nullptr;
}

void TApplication::Adopt(TForm* form) {
  // The main form stays below the others.
  if (toolkit_.Screen().AdoptMain(form)) toolkit_.Mouse().LayoutChanged();
  form->Handle();
  if (form == MainForm()) ShowIcon();
  form->AfterConstruction();
}

void TApplication::ShowIcon() {
  TForm* main = MainForm();
  if (!main || !main->HandleAllocated() || icon_.Empty()) return;
  const gdi::GdiBitmap& pixels = *icon_.Handle();
  host::TheHost().SetWindowIcon(main->Handle(), {pixels.Pixels(), pixels.Width(), pixels.Height(), pixels.Width()});
}

// Minimised, no form takes the pointer.
void TApplication::SetMinimized(bool minimized) {
  toolkit_.Screen().SetMinimized(minimized);
  toolkit_.Mouse().LayoutChanged();
}

void TApplication::ShowMainForm() {
  if (MainForm() && !MainForm()->Visible()) MainForm()->Show();
}

void TApplication::Run() {
  if (!MainForm()) return;
  ShowMainForm();
  while (!Terminated()) HandleMessage();
}

void TApplication::RunFor(std::uint64_t ms) {
  ShowMainForm();
  ProcessMessagesUntil(host::TheHost().Now() + ms);
}

void TApplication::ProcessMessagesUntil(std::uint64_t time) {
  while (!Terminated() && host::TheHost().Now() < time) HandleMessage(time);
  if (!Terminated()) ProcessMessages();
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
  if (Terminated()) return;
  // What the timers invalidated is painted before the loop sleeps.
  for (const TForm* f : toolkit_.Screen().Forms())
    if (f->PaintPending()) return;
  TTimerList& timers = toolkit_.Timers();
  const std::uint64_t deadline = std::min(timers.NextDue(), limit);
  const bool got = host::TheHost().WaitEvent(event, deadline);
  timers.Resume(host::TheHost().Now());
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
  TForm* form = toolkit_.Screen().FormOfWindow(event.window);
  switch (event.type) {
    case host::EventType::MouseDown:
    case host::EventType::MouseUp:
    case host::EventType::MouseMove: toolkit_.Mouse().HandleEvent(event); return;
    case host::EventType::KeyDown:
    case host::EventType::KeyUp: toolkit_.Keys().HandleEvent(event); return;
    case host::EventType::Exposed:
      if (form) form->WindowExposed();
      return;
    case host::EventType::Restored:
      if (form && form == MainForm()) Restore();
      return;
    case host::EventType::Minimized:
      if (form && form == MainForm()) SetMinimized(true);
      return;
    case host::EventType::Moved:
      if (form) form->WindowMoved(event.screen);
      return;
    case host::EventType::CloseRequested:
      if (form) form->Close();
      return;
    case host::EventType::Quit: Terminate(); return;
  }
}

void TApplication::Idle() {
  toolkit_.Mouse().TrackHover();
  // A paint handler may free forms; the list is walked by index for that.
  const std::vector<TForm*>& forms = toolkit_.Screen().Forms();
  for (std::size_t i = 0; i < forms.size(); ++i) forms[i]->PaintPendingNow();
  for (std::size_t i = 0; i < forms.size(); ++i) forms[i]->PresentChanged();
  toolkit_.Timers().FireDue(host::TheHost().Now());
}

// The state follows the host's Minimized event: a desktop may leave the
// window where it is.
void TApplication::Minimize() {
  if (!MainForm() || Minimized()) return;
  host::TheHost().MinimizeWindow(MainForm()->Handle());
}

void TApplication::Restore() {
  TForm* main = MainForm();
  if (!main) return;
  SetMinimized(false);
  if (main->Visible()) host::TheHost().ShowWindow(main->Handle());
  // The windows come back with their pixels lost on some desktops.
  for (TForm* f : toolkit_.Screen().Forms())
    if (f->Visible()) f->PresentAll();
}
