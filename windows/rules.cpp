#include "windows/rules.h"

TfrmRules* frmRules = nullptr;

TfrmRules::TfrmRules(TComponent* AOwner) : TForm(AOwner) {
  SetName("frmRules");
  SetBorderStyle(TFormBorderStyle::bsNone);
  SetCaption("Rules / Правила");
  SetClientHeight(400);
  SetClientWidth(500);
  SetColor(clBtnFace);
  Font()->SetColor(clWindowText);
  Font()->SetHeight(-11);
  Font()->SetName("MS Sans Serif");
  Font()->SetStyle(0);
  SetPosition(poMainFormCenter);

  imgEng = new TImage(this);
  imgEng->SetName("imgEng");
  imgEng->SetParent(this);
  imgEng->SetBounds(0, 0, 500, 400);
  imgEng->SetAutoSize(true);
  imgEng->Picture()->LoadFromResourceName("frmRules_imgEng");
  imgEng->OnClick = [this](TObject* Sender) { imgEngClick(Sender); };
}

void TfrmRules::imgEngClick(TObject* /*Sender*/) { Close(); }
