#include "main/program.h"

#include "main/main.h"
#include "platform/vcl/Application.h"
#include "windows/about.h"
#include "windows/finish.h"
#include "windows/option.h"
#include "windows/rules.h"
#include "windows/win.h"

int RunProgram() {
  TApplication application;
  Application->Initialize();
  // The program's icon, which the desktop shows for the main window.
  Application->Icon()->LoadFromResourceName("qz");
  Application->CreateForm(Form1);
  Application->CreateForm(frmAbout);
  Application->CreateForm(frmRules);
  Application->CreateForm(frmWin);
  Application->CreateForm(frmFinish);
  Application->CreateForm(frmOption);
  Application->Run();
  return 0;
}
