#pragma once
// The Options window: the sound switch. The visible one of the two stacked
// check images is the state; a click swaps them and sets SoundOn at once.
// OK, or Escape, closes it.

#include "platform/vcl/Form.h"
#include "platform/vcl/Image.h"

class TOutlookBtn;

class TfrmOption : public TForm {
 public:
  explicit TfrmOption(TComponent* AOwner);

  TImage* imAbout;
  TOutlookBtn* OutlookBtn1;
  TImage* imCheck;
  TImage* imUncheck;

  void FormActivate(TObject* Sender);
  void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void imCheckClick(TObject* Sender);
  void imUncheckClick(TObject* Sender);
  void OutlookBtn1Click(TObject* Sender);
};

extern TfrmOption* frmOption;
