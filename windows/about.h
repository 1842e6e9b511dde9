#pragma once
// The About window: the title picture with two invisible link areas over its
// web and mail lines; a click anywhere else on the picture, or Escape, closes it.

#include "platform/vcl/Form.h"
#include "platform/vcl/Image.h"

class TOutlookBtn;

class TfrmAbout : public TForm {
 public:
  explicit TfrmAbout(TComponent* AOwner);

  TImage* imAbout;
  TOutlookBtn* OutlookBtn1;
  TOutlookBtn* OutlookBtn2;

  void FormActivate(TObject* Sender);
  void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void imAboutClick(TObject* Sender);
  void OutlookBtn1Click(TObject* Sender);
  void OutlookBtn2Click(TObject* Sender);
};

extern TfrmAbout* frmAbout;
