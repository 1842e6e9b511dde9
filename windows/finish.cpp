#include "windows/finish.h"

#include "main/main.h"
#include "sound/PlayResourceSound.h"

TfrmFinish* frmFinish = nullptr;

TfrmFinish::TfrmFinish(TComponent* AOwner) : TForm(AOwner) {
  SetName("frmFinish");
  SetBorderStyle(TFormBorderStyle::bsNone);
  SetCaption("frmFinish");
  SetClientHeight(301);
  SetClientWidth(450);
  SetColor(clLime);
  Font()->SetColor(clWindowText);
  Font()->SetHeight(-11);
  Font()->SetName("MS Sans Serif");
  Font()->SetStyle(0);
  SetPosition(poMainFormCenter);
  OnShow = [this](TObject* Sender) { FormShow(Sender); };

  Image1 = new TImage(this);
  Image1->SetName("Image1");
  Image1->SetParent(this);
  Image1->SetBounds(0, 0, 450, 301);
  Image1->SetAutoSize(true);
  Image1->Picture()->LoadFromResourceName("frmFinish_Image1");
  Image1->OnClick = [this](TObject* Sender) { Image1Click(Sender); };

  tm = new TTimer(this);
  tm->SetName("tm");
  tm->SetEnabled(false);
  tm->SetInterval(1);
  tm->OnTimer = [this](TObject* Sender) { tmTimer(Sender); };
}

// As in the level-solved window: the sound waits until the window is up.
void TfrmFinish::FormShow(TObject* /*Sender*/) { tm->SetEnabled(true); }

void TfrmFinish::tmTimer(TObject* /*Sender*/) {
  tm->SetEnabled(false);
  if (SoundOn) PlayResourceSound("WIN", false);
}

void TfrmFinish::Image1Click(TObject* /*Sender*/) { Close(); }
