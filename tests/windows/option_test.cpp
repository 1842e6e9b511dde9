/*
 * Clicks through the Options window on the fake desktop and checks that its check box and SoundOn
 * agree, that the window closes on OK alone of the points clicked, and that OK is drawn as a
 * button. The box is judged by Seen, which reads the presented pixels as well as the visibility of
 * both images, so it has to be called while the window is up. The fixture starts each test with
 * the sound on, hence with the crossed box.
 */
#include "side_windows.h"

namespace {

// Each centre is a control's top-left corner plus about half its size: the box gives 181, 71 and
// the button 132, 127.
constexpr int kBoxX = 166 + 15, kBoxY = 57 + 14;  // the middle of the check box
constexpr int kOkX = 88 + 44, kOkY = 112 + 15;

// The box the window shows, checked against the visibility of both images.
enum class Box { Crossed, Empty, Wrong };

class OptionTest : public SideWindowsTest {
 protected:
  // Exactly one picture must match the screen and its image must be the one visible. Both
  // matching, neither matching, or pixels that disagree with the visibility all give Wrong.
  Box Seen() {
    const bool crossed = Shows(frmOption, 166, 57, frmOption->imCheck->Picture());
    const bool empty = Shows(frmOption, 166, 57, frmOption->imUncheck->Picture());
    if (crossed && !empty && frmOption->imCheck->Visible() && !frmOption->imUncheck->Visible()) return Box::Crossed;
    if (empty && !crossed && frmOption->imUncheck->Visible() && !frmOption->imCheck->Visible()) return Box::Empty;
    return Box::Wrong;
  }
  void ClickOk() { fake.Click(At(frmOption, kOkX, kOkY)); }
};

TEST_F(OptionTest, AClickOnTheBoxSwitchesTheSoundAtOnce) {
  struct Look {
    bool sound;
    Box box;
  };
  std::vector<Look> seen;
  auto look = [&] { seen.push_back({SoundOn, Seen()}); };
  auto click = [&] { fake.Click(At(frmOption, kBoxX, kBoxY)); };
  // Looks fall 50 ms after the opening and after each click, so that the repaint is in before the
  // pixels are read. Three clicks from sound on give on, off, on, off.
  ShowModal(frmOption,
            {{50, look}, {100, click}, {150, look}, {200, click}, {250, look}, {300, click}, {350, look}, {400, [&] {
                                                                                                             ClickOk();
                                                                                                           }}});
  const std::vector<std::pair<bool, Box>> expected = {
      {true, Box::Crossed}, {false, Box::Empty}, {true, Box::Crossed}, {false, Box::Empty}};
  // Must stop the test on a mismatch, since the loop below uses the index of one list in the
  // other.
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].sound, expected[i].first) << "look " << i;
    EXPECT_EQ(seen[i].box, expected[i].second) << "look " << i;
  }
  EXPECT_FALSE(SoundOn);
}

TEST_F(OptionTest, TheStateIsKeptBetweenShowingsAndFollowsSoundOn) {
  const struct {
    const char* how;
    bool write;  // SoundOn is written from outside before the showing
    bool sound;
    Box box;
  } showings[] = {
      {"shown again as left", false, false, Box::Empty},
      {"sound switched on meanwhile", true, true, Box::Crossed},
      {"switched off meanwhile", true, false, Box::Empty},
  };
  // The first showing turns the sound off.
  ShowModal(frmOption, {{50, [&] { fake.Click(At(frmOption, kBoxX, kBoxY)); }}, {100, [&] { ClickOk(); }}});
  for (const auto& s : showings) {
    SCOPED_TRACE(s.how);
    // The first row writes nothing, so it sees what the previous showing left behind; the other
    // rows change SoundOn while the window is hidden, and the next showing has to pick that up.
    if (s.write) SoundOn = s.sound;
    // Starts as Wrong, which no row expects, so a look that never ran fails.
    Box seen = Box::Wrong;
    ShowModal(frmOption, {{50, [&] { seen = Seen(); }}, {700, [&] { ClickOk(); }}});
    EXPECT_EQ(seen, s.box);
    EXPECT_EQ(SoundOn, s.sound);
  }
}

TEST_F(OptionTest, OnlyOkClosesTheWindowAndItChangesNothing) {
  // The heading, the label, around the box and the corners.
  const int picturePoints[][2] = {{5, 5}, {127, 20}, {40, 71}, {165, 71}, {198, 71}, {181, 56}, {254, 166}};
  bool open = false, sound = false;
  Box box = Box::Wrong;
  ShowModal(frmOption, {{50,
                         [&] {
                           // x 165 and y 56 are the last pixels before the box, which begins at
                           // 166, 57. Had one of these clicks closed the window, the step at 100
                           // would be skipped and open would stay false.
                           for (const auto& p : picturePoints) fake.Click(At(frmOption, p[0], p[1]));
                         }},
                        {100, [&] {
                           open = true;
                           sound = SoundOn;
                           box = Seen();
                           ClickOk();
                         }}});
  EXPECT_TRUE(open);
  EXPECT_TRUE(sound);
  EXPECT_EQ(box, Box::Crossed);
  EXPECT_TRUE(SoundOn);
}

TEST_F(OptionTest, OkIsARaisedButtonThatSinksWhilePressed) {
  std::uint32_t topLeft = 0, bottomRight = 0, pressedTopLeft = 0;
  auto pixel = [&](int x, int y) {
    const auto& w = HostWindow(frmOption);
    // The frame is stored row by row, so a pixel lies y full widths plus x from its start.
    return w.frame[y * w.width + x];
  };
  ShowModal(frmOption, {{50,
                         [&] {
                           topLeft = pixel(88, 112);
                           bottomRight = pixel(176, 141);
                           fake.PressMouse(At(frmOption, kOkX, kOkY));
                         }},
                        {100, [&] {
                           // Read while the button is still held; the release that follows, on the
                           // button too, completes the click and closes the window.
                           pressedTopLeft = pixel(88, 112);
                           fake.ReleaseMouse(At(frmOption, kOkX, kOkY));
                         }}});
  const std::uint32_t highlight = ColorToPixel(ColorToRGB(clBtnHighlight));
  const std::uint32_t shadow = ColorToPixel(ColorToRGB(clBtnShadow));
  EXPECT_EQ(topLeft, highlight);
  EXPECT_EQ(bottomRight, shadow);
  EXPECT_EQ(pressedTopLeft, shadow);
}

}  // namespace
