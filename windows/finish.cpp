/*
 * Builds the end window in its constructor, which also binds the events of the form, picture and
 * timer to the methods. Showing the window enables the timer, whose tick goes on to WinSoundTick.
 * A click on the picture and a closing key both end in Image1Click, which closes the window.
 */
#include "windows/finish.h"

#include "windows/StoredForm.h"
#include "windows/WinSound.h"

TfrmFinish* frmFinish = nullptr;

TfrmFinish::TfrmFinish(TComponent* AOwner) : TForm(AOwner) {
  SetName("frmFinish");
  SetBorderStyle(TFormBorderStyle::bsNone);
  SetCaption("frmFinish");
  SetClientHeight(301);
  SetClientWidth(450);
  SetColor(clLime);
  SetStoredFont(this);
  SetPosition(poMainFormCenter);
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnKeyDown = [this](TObject* Sender, WORD& Key, TShiftState Shift) { FormKeyDown(Sender, Key, Shift); };

  Image1 = NewStoredPicture(this, "Image1", 0, 0, 450, 301);
  Image1->OnClick = [this](TObject* Sender) { Image1Click(Sender); };

  tm = NewWinSoundTimer(this);
  tm->OnTimer = [this](TObject* Sender) { tmTimer(Sender); };
}

// As in the level-solved window: the sound waits until the window is up.
void TfrmFinish::FormShow(TObject* /*Sender*/) { tm->SetEnabled(true); }

void TfrmFinish::tmTimer(TObject* /*Sender*/) { WinSoundTick(tm); }

void TfrmFinish::FormKeyDown(TObject* Sender, WORD& Key, TShiftState /*Shift*/) {
  if (!ClosesSuccessWindow(Key)) return;
  // Key is a reference, so the caller sees the key as used up.
  Key = 0;
  Image1Click(Sender);
}

void TfrmFinish::Image1Click(TObject* /*Sender*/) { Close(); }
