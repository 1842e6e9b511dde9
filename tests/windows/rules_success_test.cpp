/*
 * Checks how the Rules window and the two success windows close on a click, and when the success
 * windows ask for their sound. The success tests run once per window, taking the form, its timer
 * and its image from the table through the test parameter. Sound requests are seen in two ways: a
 * hook that runs at the moment of the request, and the fake's list of sounds, which is read after
 * the showing.
 */
#include <ostream>
#include <string>

#include "side_windows.h"

namespace {

using RulesTest = SideWindowsTest;

TEST_F(RulesTest, AClickAnywhereClosesRules) {
  const int points[][2] = {{0, 0}, {250, 200}, {499, 399}, {10, 390}};
  for (const auto& p : points) {
    // The picture has to be looked at before the click, while the window is still up; open stays
    // false when that click closes it.
    bool picture = false, open = false;
    ShowModal(frmRules, {{50,
                          [&] {
                            picture = Shows(frmRules, 0, 0, frmRules->imgEng->Picture());
                            fake.Click(At(frmRules, p[0], p[1]));
                          }},
                         {100, [&] { open = true; }},
                         {700, [&] { fake.Click(At(frmRules, 1, 1)); }}});
    EXPECT_TRUE(picture);
    EXPECT_FALSE(open) << p[0] << "," << p[1];
  }
}

// The level-solved window and the window after the last level behave alike.
struct SuccessWindow {
  const char* name;
  TForm* (*form)();
  TTimer* (*timer)();
  TImage* (*image)();
};

// The table is built before a fixture creates the windows, so it holds functions that look the
// pointers up when a test calls them.
const SuccessWindow kSuccessWindows[] = {
    {"frmWin", [] { return static_cast<TForm*>(frmWin); }, [] { return frmWin->tm; }, [] { return frmWin->Image1; }},
    {"frmFinish", [] { return static_cast<TForm*>(frmFinish); }, [] { return frmFinish->tm; },
     [] { return frmFinish->Image1; }},
};

void PrintTo(const SuccessWindow& w, std::ostream* os) { *os << w.name; }

class SuccessTest : public SideWindowsTest, public ::testing::WithParamInterface<SuccessWindow> {
 protected:
  TForm* Form() { return GetParam().form(); }
  // Gives the address of the embedded data; the tests compare this pointer with the one played,
  // not the bytes.
  static const std::uint8_t* WinSound() { return resources::Find("WIN")->begin; }
};

// The name becomes the end of the test's name, so it must be unique in the table and contain only
// characters that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(, SuccessTest, ::testing::ValuesIn(kSuccessWindows),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_P(SuccessTest, WinIsRequestedOnceEachShowingOnceTheWindowIsUp) {
  int requests = 0, requestsWhileUp = 0;
  // Runs inside PlaySound, so the frame it examines is what the screen shows at the request. A
  // sound asked for before the window is painted raises the first count but not the second.
  audio.onPlay = [&] {
    ++requests;
    const auto& w = HostWindow(Form());
    if (w.visible && Shows(Form(), 0, 0, GetParam().image()->Picture())) ++requestsWhileUp;
  };
  for (int showing = 1; showing <= 2; ++showing) {
    SCOPED_TRACE(showing);
    ShowModal(Form(), {{2000, [&] { fake.Click(At(Form(), 190, 65)); }}});
    // The counts run on over both showings: 1 after the first, 2 after the second.
    EXPECT_EQ(requests, showing);
    EXPECT_EQ(requestsWhileUp, showing);
    EXPECT_FALSE(GetParam().timer()->Enabled());
  }
  ASSERT_EQ(audio.Sounds().size(), 2u);
  EXPECT_EQ(audio.Sounds()[0].data, WinSound());
  EXPECT_EQ(audio.Sounds()[1].data, WinSound());
}

TEST_P(SuccessTest, WinPlaysOnAfterAQuickClose) {
  ShowModal(Form(), {{30, [&] { fake.Click(At(Form(), 5, 5)); }}});
  const std::uint64_t closedAt = fake.Now();
  // Lets the virtual clock run on after the close at about 30 ms, so that anything cutting the
  // sound later would leave its end short of start plus length.
  Application->RunFor(10000);
  ASSERT_EQ(audio.Sounds().size(), 1u);
  const auto& s = audio.Sounds()[0];
  EXPECT_EQ(s.data, WinSound());
  EXPECT_LE(s.start, closedAt);
  EXPECT_GT(s.length, 0u);
  EXPECT_EQ(s.end, s.start + s.length);  // nothing cut it
  EXPECT_GT(s.end, closedAt);
}

TEST_P(SuccessTest, WithSoundOffItOpensAndClosesSilently) {
  SoundOn = false;
  ShowModal(Form(), {{500, [&] { fake.Click(At(Form(), 5, 5)); }}});
  // Leaves time for a late request, which would otherwise go unnoticed once the window has closed.
  Application->RunFor(1000);
  EXPECT_TRUE(audio.Sounds().empty());
  EXPECT_FALSE(GetParam().timer()->Enabled());
}

TEST_P(SuccessTest, AClickAnywhereClosesIt) {
  // The corners come from the form's own size, so the same points serve both windows; the last
  // pixel is at w - 1, h - 1.
  const int w = Form()->Width(), h = Form()->Height();
  const int points[][2] = {{0, 0}, {w - 1, 0}, {w / 2, h / 2}, {0, h - 1}, {w - 1, h - 1}};
  for (const auto& p : points) {
    bool open = false;
    ShowModal(Form(), {{50, [&] { fake.Click(At(Form(), p[0], p[1])); }},
                       {100, [&] { open = true; }},
                       {700, [&] { fake.Click(At(Form(), 1, 1)); }}});
    EXPECT_FALSE(open) << p[0] << "," << p[1];
  }
}

}  // namespace
