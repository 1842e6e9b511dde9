/*
 * Builds a borderless window filled by one picture, and sends both Escape and a click through one
 * handler that closes it.
 */
#include "windows/rules.h"

#include "windows/StoredForm.h"

TfrmRules* frmRules = nullptr;

TfrmRules::TfrmRules(TComponent* AOwner) : TForm(AOwner) {
  SetName("frmRules");
  SetBorderStyle(TFormBorderStyle::bsNone);
  SetCaption("Rules / Правила");
  SetClientHeight(400);
  SetClientWidth(500);
  SetColor(clBtnFace);
  SetStoredFont(this);
  SetPosition(poMainFormCenter);
  OnKeyDown = [this](TObject* Sender, WORD& Key, TShiftState Shift) { FormKeyDown(Sender, Key, Shift); };

  // Matches the 500 by 400 client area, leaving no uncovered strip where a click would miss.
  imgEng = NewStoredPicture(this, "imgEng", 0, 0, 500, 400);
  imgEng->OnClick = [this](TObject* Sender) { imgEngClick(Sender); };
}

void TfrmRules::FormKeyDown(TObject* Sender, WORD& Key, TShiftState /*Shift*/) {
  if (Key != VK_ESCAPE) return;
  // Key is a reference; zero marks Escape as handled.
  Key = 0;
  imgEngClick(Sender);
}

void TfrmRules::imgEngClick(TObject* /*Sender*/) { Close(); }
