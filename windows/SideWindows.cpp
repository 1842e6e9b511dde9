/*
 * Has Application create the five side windows behind their global pointers, which start out null,
 * so this must run before they are used.
 */
#include "windows/SideWindows.h"

#include "platform/vcl/Application.h"
#include "windows/about.h"
#include "windows/finish.h"
#include "windows/option.h"
#include "windows/rules.h"
#include "windows/win.h"

void CreateSideWindows() {
  Application->CreateForm(frmAbout);
  Application->CreateForm(frmRules);
  Application->CreateForm(frmWin);
  Application->CreateForm(frmFinish);
  Application->CreateForm(frmOption);
}
