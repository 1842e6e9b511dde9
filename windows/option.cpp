#include "windows/option.h"

#include "controls/OutlookB.h"
#include "main/main.h"
#include "windows/StoredForm.h"

TfrmOption* frmOption = nullptr;

TfrmOption::TfrmOption(TComponent* AOwner) : TForm(AOwner) {
  SetName("frmOption");
  SetBorderStyle(TFormBorderStyle::bsNone);
  SetCaption("frmOption");
  SetClientHeight(167);
  SetClientWidth(255);
  SetColor(clBtnFace);
  SetStoredFont(this);
  SetPosition(poMainFormCenter);
  OnActivate = [this](TObject* Sender) { FormActivate(Sender); };
  OnKeyDown = [this](TObject* Sender, WORD& Key, TShiftState Shift) { FormKeyDown(Sender, Key, Shift); };

  // The picture has no click handler, so clicks on it do nothing.
  imAbout = NewStoredPicture(this, "imAbout", 0, 0, 255, 167);

  // The two check images lie on the same spot; exactly one is visible.
  imUncheck = NewStoredPicture(this, "imUncheck", 166, 57, 31, 29);
  imUncheck->SetVisible(false);
  imUncheck->OnClick = [this](TObject* Sender) { imUncheckClick(Sender); };

  OutlookBtn1 = new TOutlookBtn(this);
  OutlookBtn1->SetName("OutlookBtn1");
  OutlookBtn1->SetParent(this);
  OutlookBtn1->SetBounds(88, 112, 89, 30);
  OutlookBtn1->OnClick = [this](TObject* Sender) { OutlookBtn1Click(Sender); };
  OutlookBtn1->SetChecked(false);
  OutlookBtn1->SetStyle(bsNormal);
  OutlookBtn1->SetCaption("OK");

  imCheck = NewStoredPicture(this, "imCheck", 166, 57, 31, 29);
  imCheck->OnClick = [this](TObject* Sender) { imCheckClick(Sender); };
}

void TfrmOption::FormActivate(TObject* /*Sender*/) {
  imCheck->SetVisible(SoundOn);
  imUncheck->SetVisible(!SoundOn);
}

void TfrmOption::FormKeyDown(TObject* Sender, WORD& Key, TShiftState /*Shift*/) {
  if (Key != VK_ESCAPE) return;
  Key = 0;
  OutlookBtn1Click(Sender);
}

// The visible box is the state, so SoundOn is read back from it.
void TfrmOption::imCheckClick(TObject* /*Sender*/) {
  imCheck->Hide();
  imUncheck->Show();
  SoundOn = imCheck->Visible();
}

void TfrmOption::imUncheckClick(TObject* /*Sender*/) {
  imUncheck->Hide();
  imCheck->Show();
  SoundOn = imCheck->Visible();
}

void TfrmOption::OutlookBtn1Click(TObject* /*Sender*/) { Close(); }
