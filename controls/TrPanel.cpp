#include "controls/TrPanel.h"

void TTrPanel::Paint() {
  // No fill, bevel or caption: until a canvas is attached the panel shows
  // whatever was there, with its children on top.
  if (BackCanvas == nullptr) return;
  const TRect source{Left(), Top(), Left() + Width(), Top() + Height()};
  const TRect dest{0, 0, Width(), Height()};
  Canvas()->CopyRect(dest, *BackCanvas, source);
}

void TTrPanel::WndProc(TMessage& message) {
  // The inherited erase would fill the client area in Color; the paint covers
  // it, so the erase is swallowed and its result stays 0.
  if (message.Msg == WM_ERASEBKGND) return;
  TPanel::WndProc(message);
}
