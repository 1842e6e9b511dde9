// The side windows as their stored definitions make them: the window's own
// properties, and each picture control where the definition puts it, sized
// by its picture.

#include <ostream>
#include <string>

#include "side_windows.h"

namespace {

struct StoredWindow {
  const char* name;
  TForm* (*form)();
  const char* caption;
  int clientWidth, clientHeight;
  TColor color;
};

void PrintTo(const StoredWindow& w, std::ostream* os) { *os << w.name; }

const StoredWindow kWindows[] = {
    {"frmAbout", [] { return static_cast<TForm*>(frmAbout); }, "About / О программе", 447, 196, clBtnFace},
    {"frmRules", [] { return static_cast<TForm*>(frmRules); }, "Rules / Правила", 500, 400, clBtnFace},
    {"frmWin", [] { return static_cast<TForm*>(frmWin); }, "", 380, 131, clBtnFace},
    {"frmFinish", [] { return static_cast<TForm*>(frmFinish); }, "frmFinish", 450, 301, clLime},
    {"frmOption", [] { return static_cast<TForm*>(frmOption); }, "frmOption", 255, 167, clBtnFace},
};

class StoredWindowTest : public SideWindowsTest, public ::testing::WithParamInterface<StoredWindow> {};

TEST_P(StoredWindowTest, HasTheStoredPropertiesAndFont) {
  const StoredWindow& w = GetParam();
  TForm* form = w.form();
  EXPECT_EQ(form->Name(), w.name);
  EXPECT_EQ(form->Caption(), w.caption);
  EXPECT_EQ(form->BorderStyle(), TFormBorderStyle::bsNone);
  EXPECT_EQ(form->Position(), poMainFormCenter);
  EXPECT_EQ(form->ClientWidth(), w.clientWidth);
  EXPECT_EQ(form->ClientHeight(), w.clientHeight);
  EXPECT_EQ(form->Color(), w.color);
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(form->Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(form->Font()->Height(), -11);
  EXPECT_EQ(form->Font()->Color(), clWindowText);
  EXPECT_EQ(form->Font()->Style(), 0u);
}

INSTANTIATE_TEST_SUITE_P(, StoredWindowTest, ::testing::ValuesIn(kWindows),
                         [](const auto& test) { return std::string(test.param.name); });

struct StoredPicture {
  const char* name;
  TImage* (*image)();
  const char* window;
  TRect bounds;
  bool visible;
};

void PrintTo(const StoredPicture& p, std::ostream* os) { *os << p.name; }

const StoredPicture kPictures[] = {
    {"About_imAbout", [] { return frmAbout->imAbout; }, "frmAbout", {0, 0, 447, 196}, true},
    {"Rules_imgEng", [] { return frmRules->imgEng; }, "frmRules", {0, 0, 500, 400}, true},
    {"Win_Image1", [] { return frmWin->Image1; }, "frmWin", {0, 0, 380, 131}, true},
    {"Finish_Image1", [] { return frmFinish->Image1; }, "frmFinish", {0, 0, 450, 301}, true},
    {"Option_imAbout", [] { return frmOption->imAbout; }, "frmOption", {0, 0, 255, 167}, true},
    {"Option_imUncheck", [] { return frmOption->imUncheck; }, "frmOption", {166, 57, 197, 86}, false},
    {"Option_imCheck", [] { return frmOption->imCheck; }, "frmOption", {166, 57, 197, 86}, true},
};

class StoredPictureTest : public SideWindowsTest, public ::testing::WithParamInterface<StoredPicture> {};

TEST_P(StoredPictureTest, LiesWhereStoredAndTakesItsPicturesSize) {
  const StoredPicture& p = GetParam();
  TImage* image = p.image();
  EXPECT_EQ(image->Parent()->Name(), p.window);
  EXPECT_TRUE(image->AutoSize());
  EXPECT_EQ(image->Left(), p.bounds.left);
  EXPECT_EQ(image->Top(), p.bounds.top);
  EXPECT_EQ(image->Width(), p.bounds.right - p.bounds.left);
  EXPECT_EQ(image->Height(), p.bounds.bottom - p.bounds.top);
  EXPECT_EQ(image->Picture()->Width(), image->Width());
  EXPECT_EQ(image->Picture()->Height(), image->Height());
  EXPECT_EQ(image->Visible(), p.visible);
}

TEST_P(StoredPictureTest, IsReadOnlyOnceItsWindowShowsIt) {
  const StoredPicture& p = GetParam();
  TImage* image = p.image();
  auto* form = static_cast<TForm*>(image->Parent());
  EXPECT_FALSE(image->PictureRead());
  EXPECT_EQ(image->ControlStyle().Contains(csOpaque), true) << "the size from the header covers it";
  bool readWhenShown = false;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> corners;  // on the screen, in the picture
  ShowModal(form, {{50, [&] {
                      readWhenShown = image->PictureRead();
                      if (!p.visible) return form->Close();
                      const auto& w = HostWindow(form);
                      const TBitmap* picture = image->Picture();
                      const gdi::GdiBitmap& pixels = *picture->Handle();
                      // Corners and centre: the check box of Options lies over a part of its picture.
                      const int pw = picture->Width(), ph = picture->Height();
                      for (auto [x, y] : {std::pair{0, 0}, {pw - 1, 0}, {0, ph - 1}, {pw - 1, ph - 1}, {pw / 2, ph / 2}})
                        corners.emplace_back(w.frame[(p.bounds.top + y) * w.width + p.bounds.left + x],
                                             pixels.Pixel(x, y));
                      form->Close();
                    }}});
  EXPECT_EQ(readWhenShown, p.visible) << "a control that is not shown does not read it";
  for (auto [screen, picture] : corners) EXPECT_EQ(screen, picture);
}

INSTANTIATE_TEST_SUITE_P(, StoredPictureTest, ::testing::ValuesIn(kPictures),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SideWindowsTest, TheSuccessWindowsTimersAreOffAtOneMillisecond) {
  for (TTimer* tm : {frmWin->tm, frmFinish->tm}) {
    EXPECT_EQ(tm->Name(), "tm");
    EXPECT_FALSE(tm->Enabled());
    EXPECT_EQ(tm->Interval(), 1u);
  }
}

}  // namespace
