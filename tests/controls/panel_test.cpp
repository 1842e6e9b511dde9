/*
 * Checks a panel that draws no surface of its own: without a canvas its area keeps the pixels
 * already there, and with one it shows the part of that canvas under its bounds. The fixture
 * places the panel on the shown form with a small image inside and builds a form-sized pattern to
 * attach. The tests change the panel or form, let the loop paint, then compare the form's pixels.
 */
#include "controls/TrPanel.h"
#include "platform/vcl/Image.h"
#include "tests/controls/fixture.h"

namespace {

constexpr TColor kChild = RGBColor(200, 0, 200);

class PanelTest : public ControlsTest {
 protected:
  PanelTest() : back(MakeBitmap(kFormWidth, kFormHeight, Pattern)) {
    panel = new TTrPanel(form);
    panel->SetParent(form);
    panel->SetBounds(20, 10, 40, 30);
    // Neither of these may ever show.
    panel->SetColor(clRed);
    panel->SetCaption("pnlWork");
    child = new TImage(form);
    child->SetParent(panel);
    child->SetBounds(5, 6, 4, 3);
    child->Picture()->Assign(MakeBitmap(4, 3, [](int, int) { return kChild; }).get());
    Idle();
  }

  // The panel's area shows the attached canvas under its bounds, the child on top.
  std::string ShowsBackground() const {
    const TRect area = panel->BoundsRect();
    const TRect c = child->BoundsRect();
    return Differences(area, [&](int x, int y) {
      // The child's bounds are relative to the panel, as are x and y here, so they compare without
      // an offset.
      const bool onChild = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
      // The pattern is looked up in form coordinates: with the panel at (20, 10), its point (5, 2)
      // expects Pattern(25, 12).
      return onChild ? Px(kChild) : Px(Pattern(area.left + x, area.top + y));
    });
  }

  std::unique_ptr<TBitmap> back;
  TTrPanel* panel = nullptr;
  TImage* child = nullptr;
};

TEST_F(PanelTest, WithoutACanvasPaintsAndErasesNothingButItsChildren) {
  // The form's fill leaves the panel out, so its area keeps the form's old
  // colour: no panel colour, bevel or caption.
  form->SetColor(clWhite);
  Idle();
  const TRect c = child->BoundsRect();
  EXPECT_EQ(Differences(panel->BoundsRect(),
                        [&](int x, int y) {
                          const bool onChild = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
                          return onChild ? Px(kChild) : Px(kGround);
                        }),
            "");
  // One pixel left of the panel's edge; white here proves the form did repaint, so the old colour
  // inside is not just a missed paint.
  EXPECT_EQ(Pixel(19, 10), Px(clWhite));

  auto sheet = MakeBitmap(2, 2, [](int, int) { return clLime; });
  const auto dc = reinterpret_cast<WPARAM>(sheet->Canvas().Handle());
  EXPECT_EQ(panel->Perform(WM_ERASEBKGND, dc, 0), 0);
  EXPECT_EQ(sheet->Canvas().Pixel(1, 1), clLime);
}

TEST_F(PanelTest, AnAttachedCanvasShowsFromTheNextPaintOn) {
  panel->SetBackCanvas(&back->Canvas());
  EXPECT_EQ(panel->BackCanvas, &back->Canvas());
  EXPECT_FALSE(form->PaintPending());
  Idle();
  // Attaching alone invalidates nothing. This point is the panel's (5, 2), clear of the child,
  // which starts at row 6.
  EXPECT_EQ(Pixel(25, 12), Px(kGround));
  panel->Invalidate();
  Idle();
  EXPECT_EQ(ShowsBackground(), "");
}

TEST_F(PanelTest, AMovedPanelShowsTheCanvasUnderItsNewBounds) {
  panel->SetBackCanvas(&back->Canvas());
  panel->SetBounds(150, 40, 60, 25);
  Idle();
  EXPECT_EQ(ShowsBackground(), "");
  // Its old place is the form's again.
  EXPECT_EQ(Pixel(25, 12), Px(kGround));
}

TEST_F(PanelTest, DetachingStopsTheCopy) {
  panel->SetBackCanvas(&back->Canvas());
  RepaintAll();
  panel->SetBackCanvas(nullptr);
  EXPECT_EQ(panel->BackCanvas, nullptr);
  // A panel still copying would turn this pixel lime; the old pattern staying shows neither copy
  // nor erase.
  back->Canvas().SetPixel(25, 12, clLime);
  RepaintAll();
  EXPECT_EQ(Pixel(25, 12), Px(Pattern(25, 12)));
}

}  // namespace
