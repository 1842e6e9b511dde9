#include "windows/win.h"

#include "windows/StoredForm.h"
#include "windows/WinSound.h"

TfrmWin* frmWin = nullptr;

TfrmWin::TfrmWin(TComponent* AOwner) : TForm(AOwner) {
  SetName("frmWin");
  SetBorderStyle(TFormBorderStyle::bsNone);
  // Stored empty: naming the form copied its name into the caption.
  SetCaption("");
  SetClientHeight(131);
  SetClientWidth(380);
  SetColor(clBtnFace);
  SetStoredFont(this);
  SetPosition(poMainFormCenter);
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnKeyDown = [this](TObject* Sender, WORD& Key, TShiftState Shift) { FormKeyDown(Sender, Key, Shift); };

  Image1 = NewStoredPicture(this, "Image1", 0, 0, 380, 131);
  Image1->OnClick = [this](TObject* Sender) { Image1Click(Sender); };

  tm = NewWinSoundTimer(this);
  tm->OnTimer = [this](TObject* Sender) { tmTimer(Sender); };
}

// The show event runs before the window is visible; the sound waits for the
// timer's first tick, which the modal loop delivers once the window is up.
void TfrmWin::FormShow(TObject* /*Sender*/) { tm->SetEnabled(true); }

void TfrmWin::tmTimer(TObject* /*Sender*/) { WinSoundTick(tm); }

void TfrmWin::FormKeyDown(TObject* Sender, WORD& Key, TShiftState /*Shift*/) {
  if (!ClosesSuccessWindow(Key)) return;
  Key = 0;
  Image1Click(Sender);
}

void TfrmWin::Image1Click(TObject* /*Sender*/) { Close(); }
