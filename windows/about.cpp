#include "windows/about.h"

#include "controls/OutlookB.h"
#include "platform/win/Shell.h"
#include "windows/Links.h"
#include "windows/StoredForm.h"

TfrmAbout* frmAbout = nullptr;

TfrmAbout::TfrmAbout(TComponent* AOwner) : TForm(AOwner) {
  SetName("frmAbout");
  SetBorderStyle(TFormBorderStyle::bsNone);
  SetCaption("About / О программе");
  SetClientHeight(196);
  SetClientWidth(447);
  SetColor(clBtnFace);
  SetStoredFont(this);
  SetPosition(poMainFormCenter);
  OnActivate = [this](TObject* Sender) { FormActivate(Sender); };
  OnKeyDown = [this](TObject* Sender, WORD& Key, TShiftState Shift) { FormKeyDown(Sender, Key, Shift); };

  imAbout = NewStoredPicture(this, "imAbout", 0, 0, 447, 196);
  imAbout->OnClick = [this](TObject* Sender) { imAboutClick(Sender); };

  // Two invisible click areas over the address lines; the second lies on top
  // where they share rows 103 and 104.
  OutlookBtn1 = new TOutlookBtn(this);
  OutlookBtn1->SetName("OutlookBtn1");
  OutlookBtn1->SetParent(this);
  OutlookBtn1->SetBounds(48, 68, 345, 37);
  OutlookBtn1->SetCursor(crHandPoint);
  OutlookBtn1->OnClick = [this](TObject* Sender) { OutlookBtn1Click(Sender); };
  OutlookBtn1->SetChecked(false);
  OutlookBtn1->SetStyle(bsNone);

  OutlookBtn2 = new TOutlookBtn(this);
  OutlookBtn2->SetName("OutlookBtn2");
  OutlookBtn2->SetParent(this);
  OutlookBtn2->SetBounds(48, 103, 345, 34);
  OutlookBtn2->SetCursor(crHandPoint);
  OutlookBtn2->OnClick = [this](TObject* Sender) { OutlookBtn2Click(Sender); };
  OutlookBtn2->SetChecked(false);
  OutlookBtn2->SetStyle(bsNone);
}

void TfrmAbout::FormActivate(TObject* /*Sender*/) {
  SetClientWidth(imAbout->Width());
  SetClientHeight(imAbout->Height());
}

void TfrmAbout::FormKeyDown(TObject* Sender, WORD& Key, TShiftState /*Shift*/) {
  if (Key != VK_ESCAPE) return;
  Key = 0;
  imAboutClick(Sender);
}

void TfrmAbout::imAboutClick(TObject* /*Sender*/) { Close(); }

// The result is not looked at: with no program for the link nothing happens,
// and About stays open either way.
void TfrmAbout::OutlookBtn1Click(TObject* /*Sender*/) {
  ShellExecuteA(nullptr, nullptr, WebPageLink, nullptr, nullptr, SW_SHOWNORMAL);
}

void TfrmAbout::OutlookBtn2Click(TObject* /*Sender*/) {
  ShellExecuteA(nullptr, nullptr, SupportMailLink, nullptr, nullptr, SW_SHOWNORMAL);
}
