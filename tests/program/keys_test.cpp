// The main window's keys that end the program or reach it as a whole.

#include "tests/program/Program.h"

namespace {

// Ctrl+Q ends the game as the close button does: the program returns 0.
TEST(Keys, CtrlQEndsTheGameAsTheCloseButtonDoes) {
  program::InOwnProcess([] {
    program::Run run;
    run.At(200, [] {
      WORD key = 'Q';
      EXPECT_TRUE(Form1->HandleKey(key, TShiftState{ssCtrl}, false));
      EXPECT_EQ(key, 0) << "the key is taken";
    });
    run.Program();
  });
}

}  // namespace
