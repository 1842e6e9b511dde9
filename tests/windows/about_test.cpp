/*
 * Shows the About window modally on the fake desktop and checks what its two link areas hand over,
 * how they look and what size the window takes. The steps are scripted in milliseconds from the
 * start of the showing and run while ShowModal blocks; they store what they see in locals that the
 * expectations read afterwards. A step due after the window has closed is skipped, so a flag still
 * false at the end tells that the click closed it.
 */
#include <string>
#include <vector>

#include "side_windows.h"
#include "windows/Links.h"

namespace {

using AboutTest = SideWindowsTest;

struct LinkCase {
  const char* where;
  int x, y;          // client point of About
  const char* link;  // what the click hands over; nullptr: nothing, and About closes
};

// Rows 103 and 104 lie in both areas and the mail link wins there: a click at y 102 hands over the
// web link, one at y 103 the mail link. Sideways x 48 and 392 still hit, while 47 and 393 miss and
// close the window.
const LinkCase kLinkCases[] = {
    {"web line", 220, 86, WebPageLink},
    {"web area's top-left pixel", 48, 68, WebPageLink},
    {"last row of the web area alone", 220, 102, WebPageLink},
    {"first shared row", 220, 103, SupportMailLink},
    {"second shared row, last column", 392, 104, SupportMailLink},
    {"mail line", 220, 120, SupportMailLink},
    {"mail area's bottom row", 48, 136, SupportMailLink},
    {"title", 220, 20, nullptr},
    {"left of the lines", 47, 86, nullptr},
    {"right of the lines", 393, 120, nullptr},
    {"below the mail area", 220, 137, nullptr},
    {"bottom-right pixel", 446, 195, nullptr},
};

TEST_F(AboutTest, ALinkAreaHandsOverItsLinkAndElsewhereClosesAbout) {
  for (const LinkCase& c : kLinkCases) {
    SCOPED_TRACE(c.where);
    // The fake's list of links grows from case to case, so what lies beyond this count belongs to
    // the current click.
    const std::ptrdiff_t linksBefore = std::ssize(fake.Links());
    bool openAfterClick = false;
    ShowModal(frmAbout, {{50, [&] { fake.Click(At(frmAbout, c.x, c.y)); }},
                         {100, [&] { openAfterClick = true; }},
                         {700, [&] { fake.Click(At(frmAbout, 5, 5)); }}});
    std::vector<std::string> handed(fake.Links().begin() + linksBefore, fake.Links().end());
    if (c.link) {
      // Exactly one link is expected, so handing it over twice fails just as handing over none
      // does.
      EXPECT_EQ(handed, std::vector<std::string>{c.link});
      EXPECT_TRUE(openAfterClick);
    } else {
      EXPECT_TRUE(handed.empty());
      EXPECT_FALSE(openAfterClick);
    }
  }
}

TEST_F(AboutTest, OnlyTheLinkAreasShowTheHandCursor) {
  const struct {
    int x, y;
    host::Cursor cursor;
  } cases[] = {{220, 86, host::Cursor::Hand}, {220, 120, host::Cursor::Hand}, {220, 20, host::Cursor::Arrow}};
  for (const auto& c : cases) {
    host::Cursor seen = host::Cursor::Arrow;
    ShowModal(frmAbout, {{50, [&] { fake.MoveMouse(At(frmAbout, c.x, c.y)); }},
                         {100, [&] { seen = HostWindow(frmAbout).cursor; }},
                         {700, [&] { fake.Click(At(frmAbout, 5, 5)); }}});
    EXPECT_EQ(seen, c.cursor) << c.x << "," << c.y;
  }
}

TEST_F(AboutTest, TheLinkAreasDrawNothingOverThePicture) {
  bool pictureOnly = false;
  ShowModal(frmAbout, {{50,
                        [&] {
                          // The cursor rests on one link area, the other one is held down.
                          fake.MoveMouse(At(frmAbout, 220, 86));
                          fake.PressMouse(At(frmAbout, 220, 120));
                        }},
                       {100,
                        [&] {
                          // Compares every pixel of the picture, so a hover mark or a pressed
                          // frame on either area would show up here.
                          pictureOnly = Shows(frmAbout, 0, 0, frmAbout->imAbout->Picture());
                          fake.ReleaseMouse(At(frmAbout, 220, 20));  // away from it: no mail
                        }},
                       {700, [&] { fake.Click(At(frmAbout, 220, 20)); }}});
  EXPECT_TRUE(pictureOnly);
  EXPECT_TRUE(fake.Links().empty());
}

TEST_F(AboutTest, EachActivationSizesTheWindowToItsPicture) {
  // The first showing places it; the later one finds it shrunk.
  ShowModal(frmAbout, {{50, [&] { fake.Click(At(frmAbout, 5, 5)); }}});
  // 100 by 40 differs from the picture's 447 by 196, so a second showing that kept the old size
  // would be noticed.
  frmAbout->SetClientWidth(100);
  frmAbout->SetClientHeight(40);

  int shownWidth = 0, shownHeight = 0, widthAfterRules = 0;
  bool activeAfterRules = false;
  ShowModal(frmAbout, {{50,
                        [&] {
                          shownWidth = HostWindow(frmAbout).width;
                          shownHeight = HostWindow(frmAbout).height;
                          // Another modal window over About: when it closes, About
                          // becomes the active window again.
                          frmAbout->SetClientWidth(100);
                          // This runs a second modal loop inside About's own step: its 50 ms count
                          // from now, and the lines below wait until Rules has closed.
                          ShowModal(frmRules, {{50, [&] { fake.Click(At(frmRules, 250, 200)); }}});
                          activeAfterRules = frmAbout->Active();
                          // The width was set to 100 just before Rules opened, so 447 here means
                          // that the renewed activation sized the window again.
                          widthAfterRules = frmAbout->ClientWidth();
                        }},
                       {700, [&] { fake.Click(At(frmAbout, 5, 5)); }}});
  EXPECT_EQ(shownWidth, 447);
  EXPECT_EQ(shownHeight, 196);
  EXPECT_TRUE(activeAfterRules);
  EXPECT_EQ(widthAfterRules, 447);
}

}  // namespace
