#include "windows/win.h"

#include "main/main.h"
#include "sound/PlayResourceSound.h"

TfrmWin* frmWin = nullptr;

TfrmWin::TfrmWin(TComponent* AOwner) : TForm(AOwner) {
  SetName("frmWin");
  SetBorderStyle(TFormBorderStyle::bsNone);
  SetClientHeight(131);
  SetClientWidth(380);
  SetColor(clBtnFace);
  Font()->SetColor(clWindowText);
  Font()->SetHeight(-11);
  Font()->SetName("MS Sans Serif");
  Font()->SetStyle(0);
  SetPosition(poMainFormCenter);
  OnShow = [this](TObject* Sender) { FormShow(Sender); };

  Image1 = new TImage(this);
  Image1->SetName("Image1");
  Image1->SetParent(this);
  Image1->SetBounds(0, 0, 380, 131);
  Image1->SetAutoSize(true);
  Image1->Picture()->LoadFromResourceName("frmWin_Image1");
  Image1->OnClick = [this](TObject* Sender) { Image1Click(Sender); };

  tm = new TTimer(this);
  tm->SetName("tm");
  tm->SetEnabled(false);
  tm->SetInterval(1);
  tm->OnTimer = [this](TObject* Sender) { tmTimer(Sender); };
}

// The show event runs before the window is visible; the sound waits for the
// timer's first tick, which the modal loop delivers once the window is up.
void TfrmWin::FormShow(TObject* /*Sender*/) { tm->SetEnabled(true); }

void TfrmWin::tmTimer(TObject* /*Sender*/) {
  tm->SetEnabled(false);
  if (SoundOn) PlayResourceSound("WIN", false);
}

void TfrmWin::Image1Click(TObject* /*Sender*/) { Close(); }
