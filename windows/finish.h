#pragma once
// The window shown after the last level: THE END. Like the level-solved
// window, its one-shot timer requests the "WIN" sound once it is up, and a
// click, Enter, Space or Escape closes it.

#include "platform/vcl/Form.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/Timer.h"

class TfrmFinish : public TForm {
 public:
  explicit TfrmFinish(TComponent* AOwner);

  TTimer* tm;
  TImage* Image1;

  void FormShow(TObject* Sender);
  void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void tmTimer(TObject* Sender);
  void Image1Click(TObject* Sender);
};

extern TfrmFinish* frmFinish;
