// The side windows by key: the keys that close each one close it as its
// click or OK does, any other key leaves it open, and no key reaches the main
// window while one is up or once a key has closed it.

#include <algorithm>
#include <string>
#include <vector>

#include "side_windows.h"

namespace {

using KeysTest = SideWindowsTest;

struct Window {
  const char* name;
  TForm* (*form)();
  int x, y;  // a client point whose click closes it
  std::vector<WORD> closingKeys;
};

const Window kWindows[] = {
    {"About", [] { return static_cast<TForm*>(frmAbout); }, 220, 20, {VK_ESCAPE}},
    {"Rules", [] { return static_cast<TForm*>(frmRules); }, 250, 200, {VK_ESCAPE}},
    {"Options", [] { return static_cast<TForm*>(frmOption); }, 132, 127, {VK_ESCAPE}},
    {"level solved", [] { return static_cast<TForm*>(frmWin); }, 190, 65, {VK_RETURN, VK_SPACE, VK_ESCAPE}},
    {"all levels solved", [] { return static_cast<TForm*>(frmFinish); }, 225, 150, {VK_RETURN, VK_SPACE, VK_ESCAPE}},
};

const WORD kKeys[] = {VK_ESCAPE, VK_RETURN, VK_SPACE, VK_BACK, VK_TAB, VK_LEFT, VK_DOWN, VK_F1, 'Q', '1'};

TEST_F(KeysTest, EachWindowClosesOnItsKeysAsOnItsClickAndNoKeyReachesTheMainWindow) {
  std::vector<std::string> mainKeys;
  mainForm->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { mainKeys.push_back("down " + std::to_string(key)); };
  mainForm->OnKeyUp = [&](TObject*, WORD& key, TShiftState) { mainKeys.push_back("up " + std::to_string(key)); };
  for (const Window& w : kWindows) {
    TForm* form = w.form();
    ShowModal(form, {{50, [&] { fake.Click(At(form, w.x, w.y)); }}});
    const TModalResult byClick = form->ModalResult();
    const bool soundByClick = SoundOn;
    for (WORD key : kKeys) {
      SCOPED_TRACE(testing::Message() << w.name << ", key " << key);
      const bool closes = std::find(w.closingKeys.begin(), w.closingKeys.end(), key) != w.closingKeys.end();
      bool open = false;
      ShowModal(
          form,
          {{50, [&] { fake.PressKey(key); }}, {100, [&] { open = form->Visible(); }}, {700, [&] { form->Close(); }}});
      EXPECT_EQ(open, !closes);
      if (closes) {
        EXPECT_EQ(form->ModalResult(), byClick);
        EXPECT_EQ(SoundOn, soundByClick);
      }
      Application->RunFor(100);  // where the key's release would land, were it handed on
      EXPECT_TRUE(mainKeys.empty()) << mainKeys.front();
    }
  }
}

// A key that went down before the window came up is the main window's: its
// repeats and its release do not close the window; a new press does.
TEST_F(KeysTest, AKeyHeldAsALevelSolvedWindowComesUpLeavesItOpen) {
  for (WORD key : {VK_RETURN, VK_SPACE, VK_ESCAPE}) {
    SCOPED_TRACE(key);
    fake.KeyDown(key);
    Application->RunFor(20);
    bool openAfterHeld = false;
    // Still open at the end, the showing would fail the test.
    ShowModal(frmWin,
              {{50,
                [&] {
                  fake.KeyDown(key, 0, true);
                  fake.KeyDown(key, 0, true);
                  fake.KeyUp(key);
                }},
               {100,
                [&] {
                  openAfterHeld = frmWin->Visible();
                  fake.PressKey(key);
                }}},
              1000);
    EXPECT_TRUE(openAfterHeld);
  }
}

}  // namespace
