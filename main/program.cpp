#include "main/program.h"

#include "main/main.h"
#include "platform/vcl/Application.h"
#include "windows/SideWindows.h"

int RunProgram() {
  TApplication application;
  Application->Initialize();
  // The program's icon, which the desktop shows for the main window.
  Application->Icon()->LoadFromResourceName("qz");
  Application->CreateForm(Form1);
  CreateSideWindows();
  Application->Run();
  return 0;
}
