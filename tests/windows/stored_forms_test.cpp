// The side windows as a player meets them: hidden until asked for, then up
// centred on the main window, at the size of their picture, named on the
// desktop by their caption, each picture where the window keeps it, read only
// once the window shows it, and closed by the click the window takes for it.

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "side_windows.h"

namespace {

struct SideWindow {
  const char* name;
  TForm* (*form)();
  const char* title;   // what the desktop names the window
  int closeX, closeY;  // the client point whose click closes the window
};

void PrintTo(const SideWindow& w, std::ostream* os) { *os << w.name; }

const SideWindow kWindows[] = {
    {"frmAbout", [] { return static_cast<TForm*>(frmAbout); }, "About / О программе", 5, 5},
    {"frmRules", [] { return static_cast<TForm*>(frmRules); }, "Rules / Правила", 250, 200},
    {"frmWin", [] { return static_cast<TForm*>(frmWin); }, "", 190, 65},
    {"frmFinish", [] { return static_cast<TForm*>(frmFinish); }, "frmFinish", 225, 150},
    {"frmOption", [] { return static_cast<TForm*>(frmOption); }, "frmOption", 88 + 44, 112 + 15},  // OK
};

// The pictures of each window, where the window shows them; the check box of
// Options shows one of its two, by SoundOn.
struct Picture {
  const char* name;
  TImage* (*image)();
  TForm* (*form)();
  int left, top;
  bool soundOn;  // SoundOn as the window is shown
  bool shown;    // false: hidden, under the other box
};

void PrintTo(const Picture& p, std::ostream* os) { *os << p.name; }

const Picture kPictures[] = {
    {"About_imAbout", [] { return frmAbout->imAbout; }, [] { return static_cast<TForm*>(frmAbout); }, 0, 0, true, true},
    {"Rules_imgEng", [] { return frmRules->imgEng; }, [] { return static_cast<TForm*>(frmRules); }, 0, 0, true, true},
    {"Win_Image1", [] { return frmWin->Image1; }, [] { return static_cast<TForm*>(frmWin); }, 0, 0, true, true},
    {"Finish_Image1", [] { return frmFinish->Image1; }, [] { return static_cast<TForm*>(frmFinish); }, 0, 0, true,
     true},
    {"Option_imAbout", [] { return frmOption->imAbout; }, [] { return static_cast<TForm*>(frmOption); }, 0, 0, true,
     true},
    {"Option_imCheck", [] { return frmOption->imCheck; }, [] { return static_cast<TForm*>(frmOption); }, 166, 57, true,
     true},
    {"Option_imUncheck", [] { return frmOption->imUncheck; }, [] { return static_cast<TForm*>(frmOption); }, 166, 57,
     false, true},
    {"Option_imUncheck_sound_on", [] { return frmOption->imUncheck; }, [] { return static_cast<TForm*>(frmOption); },
     166, 57, true, false},
};

class SideWindowTest : public SideWindowsTest, public ::testing::WithParamInterface<SideWindow> {};

TEST_P(SideWindowTest, ComesUpCentredOnTheMainWindowAtItsPicturesSizeAndClosesOnItsClick) {
  const SideWindow& w = GetParam();
  TForm* form = w.form();
  EXPECT_FALSE(form->Visible()) << "up before it was asked for";
  // The window's first picture covers it whole.
  auto* picture = dynamic_cast<TImage*>(form->Controls(0));
  ASSERT_NE(picture, nullptr);
  struct Seen {
    host::Point position;
    int width = 0, height = 0;
    std::string title;
    bool visible = false;
  } seen;
  bool open = false;
  ShowModal(form, {{50,
                    [&] {
                      const auto& window = HostWindow(form);
                      seen = {window.position, window.width, window.height, window.title, window.visible};
                      fake.Click(At(form, w.closeX, w.closeY));
                    }},
                   {100, [&] { open = form->Visible(); }},
                   {700, [&] { form->Close(); }}});
  const int width = picture->Picture()->Width(), height = picture->Picture()->Height();
  EXPECT_TRUE(seen.visible);
  EXPECT_EQ(seen.width, width);
  EXPECT_EQ(seen.height, height);
  EXPECT_EQ(seen.position,
            (host::Point{kMainLeft + (mainForm->Width() - width) / 2, kMainTop + (mainForm->Height() - height) / 2}));
  EXPECT_EQ(seen.title, w.title);
  EXPECT_FALSE(open) << "the click at " << w.closeX << "," << w.closeY << " left it open";
}

INSTANTIATE_TEST_SUITE_P(, SideWindowTest, ::testing::ValuesIn(kWindows),
                         [](const auto& test) { return std::string(test.param.name); });

class PictureTest : public SideWindowsTest, public ::testing::WithParamInterface<Picture> {
 protected:
  // Whether the screen shows `image`'s picture at (left, top) of its window,
  // but where a visible control made after it (so lying above it) stands.
  bool ShowsWhereUncovered(TImage* image, int left, int top) {
    auto* form = static_cast<TForm*>(image->Parent());
    std::vector<TRect> above;
    bool later = false;
    for (int i = 0; i < form->ControlCount(); ++i) {
      TControl* control = form->Controls(i);
      if (later && control->Visible()) above.push_back(control->BoundsRect());
      later = later || control == image;
    }
    const auto& w = HostWindow(form);
    const gdi::GdiBitmap& pixels = *image->Picture()->Handle();
    for (int y = 0; y < pixels.Height(); ++y)
      for (int x = 0; x < pixels.Width(); ++x) {
        const int fx = left + x, fy = top + y;
        const bool covered = std::any_of(above.begin(), above.end(), [&](const TRect& r) {
          return fx >= r.left && fx < r.right && fy >= r.top && fy < r.bottom;
        });
        if (!covered && w.frame[fy * w.width + fx] != pixels.Pixel(x, y)) return false;
      }
    return true;
  }
};

TEST_P(PictureTest, IsShownWholeWhereItsWindowKeepsItAndReadOnlyThen) {
  const Picture& p = GetParam();
  TImage* image = p.image();
  TForm* form = p.form();
  EXPECT_FALSE(image->PictureRead()) << "read before its window showed it";
  EXPECT_TRUE(image->ControlStyle().Contains(csOpaque)) << "the size from the picture's header covers it";
  SoundOn = p.soundOn;
  bool read = false, shown = false;
  ShowModal(form, {{50, [&] {
                      read = image->PictureRead();
                      shown = ShowsWhereUncovered(image, p.left, p.top);
                      form->Close();
                    }}});
  EXPECT_EQ(read, p.shown) << "a picture is read when it is first shown, and not before";
  EXPECT_TRUE(shown || !p.shown) << "the screen shows it where nothing lies over it";
}

INSTANTIATE_TEST_SUITE_P(, PictureTest, ::testing::ValuesIn(kPictures),
                         [](const auto& test) { return std::string(test.param.name); });

// How much black ink covers a pixel that shows `shown` over `ground`, 0 to
// 1: the least of the channels', so that ink of another colour covers less.
double Coverage(std::uint32_t shown, std::uint32_t ground) {
  double least = 1;
  for (int shift : {0, 8, 16}) {
    const int g = static_cast<int>((ground >> shift) & 0xFF), s = static_cast<int>((shown >> shift) & 0xFF);
    if (g > 0) least = std::min(least, static_cast<double>(g - s) / g);
  }
  return least;
}

// The pixels an anti-aliased black word covers for the most part, from the
// top-left corner of the box around them.
using Shape = std::vector<std::pair<int, int>>;
Shape InkShape(const std::vector<double>& coverage, int width) {
  Shape at;
  for (std::size_t i = 0; i < coverage.size(); ++i)
    if (coverage[i] > 0.75) at.emplace_back(static_cast<int>(i) % width, static_cast<int>(i) / width);
  int left = width, top = static_cast<int>(coverage.size());
  for (auto [x, y] : at) left = std::min(left, x), top = std::min(top, y);
  for (auto& [x, y] : at) x -= left, y -= top;
  return at;
}

// The one word of the side windows, OK on Options, is drawn in the windows'
// font: "MS Sans Serif" of height -11, in the window text colour (black), plain.
TEST_F(SideWindowsTest, OptionsSaysOkInTheWindowsFont) {
  constexpr int kW = 40, kH = 20;
  TBitmap word;
  word.SetWidth(kW);
  word.SetHeight(kH);
  TCanvas& canvas = word.Canvas();
  canvas.Brush().SetColor(clWhite);
  canvas.FillRect({0, 0, kW, kH});
  canvas.Font().SetName("MS Sans Serif");
  canvas.Font().SetHeight(-11);
  canvas.Font().SetColor(clBlack);
  canvas.Brush().SetStyle(bsClear);
  canvas.TextOut(0, 0, "OK");
  std::vector<double> drawn;
  drawn.reserve(kW * kH);
  for (int i = 0; i < kW * kH; ++i) drawn.push_back(Coverage(word.Handle()->Pixels()[i], 0xFFFFFF));
  const Shape expected = InkShape(drawn, kW);
  ASSERT_GT(expected.size(), 10u);

  // Inside the button's frame, what differs from the picture beneath is the word.
  TOutlookBtn* ok = frmOption->OutlookBtn1;
  const gdi::GdiBitmap& beneath = *frmOption->imAbout->Picture()->Handle();
  std::vector<double> onScreen;
  ShowModal(frmOption, {{50, [&] {
                           const auto& w = HostWindow(frmOption);
                           for (int y = ok->Top() + 1; y < ok->Top() + ok->Height() - 1; ++y)
                             for (int x = ok->Left() + 1; x < ok->Left() + ok->Width() - 1; ++x)
                               onScreen.push_back(Coverage(w.frame[y * w.width + x], beneath.Pixel(x, y)));
                           frmOption->Close();
                         }}});
  EXPECT_EQ(InkShape(onScreen, ok->Width() - 2), expected);
}

// A disabled timer does not fire, so neither window can start its sound before it is shown. The
// short interval keeps the delay small once a showing enables the timer.
TEST_F(SideWindowsTest, TheSuccessWindowsTimersAreOffAtOneMillisecond) {
  for (TTimer* tm : {frmWin->tm, frmFinish->tm}) {
    EXPECT_EQ(tm->Name(), "tm");
    EXPECT_FALSE(tm->Enabled());
    EXPECT_EQ(tm->Interval(), 1u);
  }
}

}  // namespace
