// Painting by update regions: z-order and clipping, the erase, the two ways
// of repainting an opaque control, and presenting only what changed; each
// both in a buffer of the form's own and in a store the host lends.

#include <algorithm>

#include "platform/vcl/Image.h"
#include "platform/vcl/Panel.h"
#include "tests/vcl/VclFixture.h"

namespace {

// Fills far more than its own rectangle; the clip keeps it inside.
class Spill : public Box {
 public:
  using Box::Box;
  void Paint() override {
    Canvas()->Brush().SetColor(color);
    Canvas()->FillRect({-50, -50, 500, 500});
  }
};

// An opaque strip-like control: frame 0 covers it in red, frame 1 draws only
// its left half in green and leaves the right half alone.
class Strip : public TGraphicControl {
 public:
  explicit Strip(TWinControl* parent) : TGraphicControl(parent) {
    SetControlStyle(ControlStyle() << csOpaque);
    SetBounds(20, 20, 40, 20);
    SetParent(parent);
  }
  void Paint() override {
    Canvas()->Brush().SetColor(frame == 0 ? clRed : clLime);
    Canvas()->FillRect(frame == 0 ? ClientRect() : TRect{0, 0, Width() / 2, Height()});
  }
  int frame = 0;
};

// A panel that neither erases nor paints, as the skin's panel without a canvas.
class BarePanel : public TPanel {
 public:
  using TPanel::TPanel;
  void WndProc(TMessage& m) override {
    if (m.Msg == WM_ERASEBKGND) return;
    TPanel::WndProc(m);
  }
  void Paint() override {}
};

// The host lends its windows' stores (the parameter) or lends none.
class PaintTest : public VclTest, public ::testing::WithParamInterface<bool> {
 protected:
  PaintTest() { fake.SetLendsStores(GetParam()); }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Buffers, PaintTest, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "LentStore" : "OwnBuffer"; });

TEST_P(PaintTest, ChildrenPaintInZOrderClippedToTheirRectanglesAndParents) {
  TForm* form = MainForm();
  new Box(form, {10, 10, 50, 50}, clRed);
  new Box(form, {30, 30, 70, 70}, kBlue);       // later: above the red one
  new Spill(form, {120, 10, 140, 30}, clLime);  // paints everywhere, shows only inside
  auto* panel = new TPanel(form);
  panel->SetBounds(100, 80, 80, 60);
  panel->SetBevelOuter(bvNone);
  panel->SetColor(kYellow);
  panel->SetParent(form);
  new Box(panel, {-10, 10, 20, 30}, kFuchsia);  // reaches out of the panel
  new Box(form, {90, 90, 130, 130}, kAqua);     // windowless: stays below the panel
  ShowMain();

  struct Case {
    int x, y;
    TColor expected;
  };
  const Case cases[] = {
      {15, 15, clRed},    {45, 45, kBlue},     {65, 65, kBlue},     {115, 15, clWhite}, {125, 15, clLime},
      {145, 15, clWhite}, {125, 35, clWhite},  {101, 95, kFuchsia}, {95, 95, kAqua},    {115, 95, kFuchsia},
      {125, 95, kYellow}, {125, 125, kYellow}, {95, 135, clWhite},
  };
  for (const Case& c : cases) EXPECT_EQ(Screen(form, c.x, c.y), Px(c.expected)) << "at " << c.x << "," << c.y;
}

TEST_P(PaintTest, MovingAControlRepaintsItsOldAndItsNewPlace) {
  TForm* form = MainForm();
  auto* box = new Box(form, {10, 10, 30, 30}, clRed);
  ShowMain();
  box->SetBounds(50, 50, 30, 30);
  Idle();
  EXPECT_EQ(Screen(form, 15, 15), Px(clWhite));
  EXPECT_EQ(Screen(form, 75, 75), Px(clRed));
  box->Hide();
  Idle();
  EXPECT_EQ(Screen(form, 75, 75), Px(clWhite));
}

TEST_P(PaintTest, AnEraseHandlerThatDoesNothingLeavesThePixelsThatWereThere) {
  struct Case {
    bool bare;
    TColor expected;
  };
  for (const Case c : {Case{true, clRed}, Case{false, kYellow}}) {
    TForm* form = new TForm(Application);
    form->SetBounds(0, 0, 100, 100);
    auto* under = new Box(form, {0, 0, 100, 100}, clRed);
    form->Show();
    Idle();
    TPanel* panel = c.bare ? new BarePanel(form) : new TPanel(form);
    panel->SetColor(kYellow);
    panel->SetBounds(20, 20, 60, 60);
    panel->SetParent(form);
    new Box(panel, {0, 0, 10, 10}, kBlue);  // the children are painted all the same
    Idle();
    EXPECT_EQ(Screen(form, 50, 50), Px(c.expected)) << "bare " << c.bare;
    EXPECT_EQ(Screen(form, 25, 25), Px(kBlue));
    EXPECT_EQ(Screen(form, 10, 10), Px(clRed));
    EXPECT_GT(under->paints, 0);
    delete form;
  }
}

TEST_P(PaintTest, RefreshOfAnOpaqueControlKeepsStalePixelsAndInvalidateRepaintsBehindIt) {
  TForm* form = MainForm();
  auto* background = new Box(form, {0, 0, 200, 150}, kBlue);
  auto* strip = new Strip(form);
  auto* above = new Box(form, {50, 20, 70, 40}, clBlack);  // a later sibling over its right edge
  ShowMain();
  EXPECT_EQ(Screen(form, 50, 30), Px(clBlack));
  const int backgroundPaints = background->paints, abovePaints = above->paints;

  strip->frame = 1;
  strip->Refresh();
  EXPECT_EQ(background->paints, backgroundPaints);  // nothing behind it is repainted
  EXPECT_GT(above->paints, abovePaints);            // the sibling over it is
  Idle();
  EXPECT_EQ(Screen(form, 25, 30), Px(clLime));
  EXPECT_EQ(Screen(form, 45, 30), Px(clRed));  // the old frame's pixels stay
  EXPECT_EQ(Screen(form, 55, 30), Px(clBlack));

  strip->Invalidate();
  Idle();
  EXPECT_EQ(Screen(form, 25, 30), Px(clLime));
  EXPECT_EQ(Screen(form, 45, 30), Px(kBlue));  // a clean paint shows the background
  EXPECT_EQ(Screen(form, 55, 30), Px(clBlack));
}

TEST_F(VclTest, OnlyChangedPixelsArePresented) {
  TForm* form = MainForm();
  auto* box = new Box(form, {10, 10, 20, 20}, clRed);
  ShowMain();
  const std::uint64_t before = Window(form).presentedPixels;

  form->Invalidate();  // repaints everything, changes nothing
  Idle();
  EXPECT_EQ(Window(form).presentedPixels, before);
  box->Refresh();
  Idle();
  EXPECT_EQ(Window(form).presentedPixels, before);

  box->color = kBlue;
  form->Invalidate();
  Idle();
  EXPECT_EQ(Window(form).presentedPixels, before + 100);
  EXPECT_EQ(Screen(form, 15, 15), Px(kBlue));
}

TEST_P(PaintTest, ImageReassignedTheSamePixelsPaintsNothingAndNewPixelsRepaint) {
  TForm* form = MainForm();
  TBitmap red, blue;
  for (auto [bitmap, color] : {std::pair{&red, clRed}, std::pair{&blue, kBlue}}) {
    bitmap->SetWidth(16);
    bitmap->SetHeight(8);
    bitmap->Canvas().Brush().SetColor(color);
    bitmap->Canvas().FillRect({0, 0, 16, 8});
  }
  auto* image = new TImage(form);
  image->SetAutoSize(true);
  image->SetBounds(10, 10, 4, 4);
  image->SetParent(form);
  image->Picture()->Assign(&red);
  EXPECT_EQ(image->Width(), 16);
  EXPECT_EQ(image->Height(), 8);
  EXPECT_TRUE(image->ControlStyle().Contains(csOpaque));
  ShowMain();
  EXPECT_EQ(Screen(form, 12, 12), Px(clRed));
  const int presents = Window(form).presents;

  for (int i = 0; i < 100; ++i) image->Picture()->Assign(&red);
  Idle();
  EXPECT_EQ(Window(form).presents, presents);

  image->Picture()->Assign(&blue);
  Idle();
  EXPECT_EQ(Screen(form, 12, 12), Px(kBlue));

  image->SetBounds(10, 10, 40, 40);  // larger than its picture: no longer opaque
  EXPECT_FALSE(image->ControlStyle().Contains(csOpaque));
}

TEST_F(VclTest, AlignClientFillsTheParentAndFollowsItsSize) {
  TForm* form = MainForm();
  auto* image = new TImage(form);
  image->SetParent(form);
  image->SetAlign(alClient);
  EXPECT_EQ(image->BoundsRect(), (TRect{0, 0, 200, 150}));
  form->SetClientWidth(300);
  EXPECT_EQ(image->Width(), 300);
}

TEST_P(PaintTest, AHiddenFormHoldsNoPixelsAndShowsItsControlsWhenShownAgain) {
  TForm* form = MainForm();
  auto* box = new Box(form, {10, 10, 20, 20}, clRed);
  // Pixels of a lent store are the window's, not the form's.
  const bool lent = GetParam();
  EXPECT_EQ(form->HeldPixels(), 1u) << "created hidden";
  ShowMain();
  EXPECT_EQ(form->PaintsInHostStore(), lent);
  EXPECT_EQ(form->HeldPixels(), lent ? 0u : 200u * 150);
  EXPECT_EQ(Screen(form, 15, 15), Px(clRed));

  form->Hide();
  Idle();
  EXPECT_EQ(form->HeldPixels(), 1u) << "hidden again";
  EXPECT_FALSE(form->PaintsInHostStore());
  box->color = kBlue;  // changed while hidden: no paint reaches it
  box->Invalidate();
  form->SetBounds(100, 50, 180, 120);
  Idle();
  EXPECT_EQ(form->HeldPixels(), 1u) << "resized while hidden";

  form->Show();
  Idle();
  EXPECT_EQ(form->PaintsInHostStore(), lent);
  EXPECT_EQ(form->HeldPixels(), lent ? 0u : 180u * 120);
  EXPECT_EQ(Window(form).width, 180);
  EXPECT_EQ(Screen(form, 15, 15), Px(kBlue));
  EXPECT_EQ(Screen(form, 179, 119), Px(clWhite));
  EXPECT_EQ(Screen(form, 5, 5), Px(clWhite));
}

TEST_F(VclTest, FromALentStoreWhatWasPaintedIsPresented) {
  fake.SetLendsStores(true);
  TForm* form = MainForm();
  auto* box = new Box(form, {10, 10, 20, 20}, clRed);
  ShowMain();
  ASSERT_TRUE(form->PaintsInHostStore());
  EXPECT_EQ(form->Pixels(), Window(form).store.data());
  const std::uint64_t before = Window(form).presentedPixels;

  Idle();
  EXPECT_EQ(Window(form).presentedPixels, before) << "nothing painted";
  // The pixels painted over are gone: even the same ones are presented.
  box->Refresh();
  Idle();
  EXPECT_EQ(Window(form).presentedPixels, before + 100);
  box->color = kBlue;
  box->Invalidate();
  Idle();
  EXPECT_EQ(Window(form).presentedPixels, before + 200);
  EXPECT_EQ(Screen(form, 15, 15), Px(kBlue));
  EXPECT_EQ(Screen(form, 25, 25), Px(clWhite));
}

TEST_P(PaintTest, AnExposedWindowShowsItsPictureAgainFromTheStoreItHasNow) {
  TForm* form = MainForm();
  new Box(form, {10, 10, 20, 20}, clRed);
  ShowMain();
  for (const bool newStore : {false, true}) {
    fake.Expose(form->Handle(), newStore);
    Idle();
    const std::vector<std::uint32_t>& frame = Window(form).frame;
    EXPECT_EQ(std::count(frame.begin(), frame.end(), host::FakeHost::kLostPixel), 0) << "new store " << newStore;
    EXPECT_EQ(Screen(form, 15, 15), Px(clRed)) << "new store " << newStore;
    EXPECT_EQ(Screen(form, 199, 149), Px(clWhite)) << "new store " << newStore;
    if (GetParam()) {
      EXPECT_EQ(form->Pixels(), Window(form).store.data()) << "new store " << newStore;
    }
  }
}

TEST_F(VclTest, AShownFormThatIsResizedPaintsInTheStoreOfItsNewSize) {
  fake.SetLendsStores(true);
  TForm* form = MainForm();
  new Box(form, {10, 10, 20, 20}, clRed);
  ShowMain();
  form->SetBounds(100, 50, 240, 160);
  Idle();
  EXPECT_TRUE(form->PaintsInHostStore());
  EXPECT_EQ(Window(form).store.size(), 240u * 160);
  EXPECT_EQ(form->Pixels(), Window(form).store.data());
  const std::vector<std::uint32_t>& frame = Window(form).frame;
  EXPECT_EQ(std::count(frame.begin(), frame.end(), host::FakeHost::kLostPixel), 0);
  EXPECT_EQ(Screen(form, 15, 15), Px(clRed));
  EXPECT_EQ(Screen(form, 239, 159), Px(clWhite));
}
