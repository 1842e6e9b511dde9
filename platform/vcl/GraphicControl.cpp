/*
 * Handles WM_PAINT by lending the canvas the message's HDC for the length of Paint; other messages
 * go on.
 */
#include "platform/vcl/GraphicControl.h"

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::WndProc(TMessage& message) {
  if (message.Msg != WM_PAINT) {
    TControl::WndProc(message);
    return;
  }
  canvas_.SetHandle(reinterpret_cast<gdi::HDC>(message.WParam));
  Paint();
  canvas_.SetHandle(nullptr);
}
