// The main window's keys that end the program or reach it as a whole.

#include "tests/program/Program.h"

namespace {

// Ctrl+Q ends the game as the close button does: the program returns 0.
TEST(Keys, CtrlQEndsTheGameAsTheCloseButtonDoes) {
  program::InOwnProcess([] {
    program::Run run;
    run.At(200, [&run] { run.fake.PressKey('Q', host::kCtrl); });
    run.Program();
  });
}

}  // namespace
