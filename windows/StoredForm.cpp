/*
 * Sets the shared font and builds picture controls for the window constructors.
 */
#include "windows/StoredForm.h"

#include <string>

void SetStoredFont(TForm* form) {
  form->Font()->SetColor(clWindowText);
  form->Font()->SetHeight(-11);
  form->Font()->SetName("MS Sans Serif");
  form->Font()->SetStyle(0);
}

TImage* NewStoredPicture(TForm* form, const char* name, int left, int top, int width, int height) {
  auto* image = new TImage(form);
  image->SetName(name);
  image->SetParent(form);
  image->SetBounds(left, top, width, height);
  image->SetAutoSize(true);
  // Uses the form's name, so the form must be named first: "frmWin" and "Image1" give
  // "frmWin_Image1".
  image->LoadWhenNeeded(form->Name() + "_" + name);
  return image;
}
