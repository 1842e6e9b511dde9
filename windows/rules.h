#pragma once
// The Rules window: one picture with the rules; a click on it, or Escape, closes it.

#include "platform/vcl/Form.h"
#include "platform/vcl/Image.h"

class TfrmRules : public TForm {
 public:
  explicit TfrmRules(TComponent* AOwner);

  TImage* imgEng;

  void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void imgEngClick(TObject* Sender);
};

extern TfrmRules* frmRules;
