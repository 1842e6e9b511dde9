#pragma once
// The level-solved window: the congratulation picture. Its one-shot timer
// requests the "WIN" sound once the window is up; a click, Enter, Space or
// Escape closes it.

#include "platform/vcl/Form.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/Timer.h"

class TfrmWin : public TForm {
 public:
  explicit TfrmWin(TComponent* AOwner);

  TImage* Image1;
  TTimer* tm;

  void FormShow(TObject* Sender);
  void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void tmTimer(TObject* Sender);
  void Image1Click(TObject* Sender);
};

extern TfrmWin* frmWin;
