#include "main/program.h"

#include "main/main.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/host/host.h"
#include "platform/vcl/Application.h"
#include "windows/SideWindows.h"

namespace {

// The program's icon belongs to its executable, as the platform would attach
// it to every window the program opens; here it goes to the main window.
void ShowProgramIcon(TForm* form) {
  TBitmap icon;
  if (!icon.LoadFromResourceName("qz")) return;
  const gdi::GdiBitmap& pixels = *icon.Handle();
  host::TheHost().SetWindowIcon(form->Handle(),
                                {pixels.Pixels(), pixels.Width(), pixels.Height(), pixels.Width()});
}

}  // namespace

int RunProgram() {
  TApplication application;
  Application->Initialize();
  Application->CreateForm(Form1);
  ShowProgramIcon(Form1);
  CreateSideWindows();
  Application->Run();
  return 0;
}
