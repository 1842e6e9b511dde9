#include "main/main.h"

#include "game/Geometry.h"
#include "platform/vcl/Application.h"
#include "windows/StoredForm.h"
#include "windows/about.h"
#include "windows/option.h"
#include "windows/rules.h"

TForm1* Form1 = nullptr;

// The program-wide state takes its first values from ResetProgramState, which
// the main window's creation calls; until then it holds zeros, as static
// storage starts, which are the same values.
bool SoundOn;
int DragX;
int DragY;

TCubeGrid WorkGrid;
TCubeGrid SampleGrid;
TCubeGrid* ActiveGrid;
int FieldLow;
int FieldHigh;

TKwado* FlyingCube;
TFlyDirection FlyDirection;
int HitsLeft;
bool CubeMoved;

int LevelNo;
TPanel* WorkPanel;
TPanel* SamplePanel;

void ResetProgramState() {
  SoundOn = false;
  DragX = 0;
  DragY = 0;
  WorkGrid.Clear();
  SampleGrid.Clear();
  ActiveGrid = nullptr;
  FieldLow = 0;
  FieldHigh = 0;
  FlyingCube = nullptr;
  FlyDirection = fdUp;
  HitsLeft = 0;
  CubeMoved = false;
  LevelNo = 0;
  WorkPanel = nullptr;
  SamplePanel = nullptr;
}

namespace {

// The key colour of the lettering: the ground of the label and digit strips.
constexpr TColor kKeyColor = 5035516;

struct Bounds {
  int left, top, width, height;
};

// A board's panel, whose left edge is `left`.
constexpr Bounds BoardBounds(int left) { return {left, Geometry::BoardsTop, Geometry::PanelSize, Geometry::PanelSize}; }

TImage* NewCubePicture(TForm1* form, const char* name, int left) {
  TImage* image = NewStoredPicture(form, name, left, 410, Geometry::CubeSize, Geometry::CubeSize);
  image->SetVisible(false);
  return image;
}

TOutlookBtn* NewButton(TForm1* form, TWinControl* parent, const char* name, Bounds bounds, BStyle style) {
  auto* button = new TOutlookBtn(form);
  button->SetName(name);
  button->SetParent(parent);
  button->SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
  button->Bitmap()->LoadFromResourceName(std::string("Form1_") + name);
  button->SetChecked(false);
  button->SetStyle(style);
  return button;
}

TAMTrBmp* NewStrip(TForm1* form, const char* name, const char* picture, Bounds bounds, int imageNum, int imageWidth) {
  auto* strip = new TAMTrBmp(form);
  strip->SetName(name);
  strip->SetParent(form);
  strip->SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
  strip->Picture()->LoadFromResourceName(picture);
  strip->SetTransparentColor(kKeyColor);
  strip->SetImageNum(imageNum);
  strip->SetImageWidth(imageWidth);
  return strip;
}

TTrPanel* NewPanel(TForm1* form, const char* name, Bounds bounds, int tabOrder) {
  auto* panel = new TTrPanel(form);
  panel->SetName(name);
  panel->SetParent(form);
  panel->SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
  panel->SetTabOrder(tabOrder);
  return panel;
}

}  // namespace

// The stored definition: the window's properties, then one block per control
// in creation order.
TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {
  ResetProgramState();
  SetName("Form1");
  SetLeft(20);
  SetTop(9);
  SetBorderStyle(TFormBorderStyle::bsNone);
  SetCaption("Q-Z");
  SetClientHeight(Geometry::FormHeight);
  SetClientWidth(Geometry::FormWidth);
  SetColor(clWhite);
  SetStoredFont(this);
  SetShowHint(true);
  SetPosition(poDesktopCenter);
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };

  ImageBk = new TImage(this);
  ImageBk->SetName("ImageBk");
  ImageBk->SetParent(this);
  ImageBk->SetBounds(0, 0, Geometry::FormWidth, Geometry::FormHeight);
  ImageBk->SetAlign(alClient);
  ImageBk->Picture()->LoadFromResourceName("Form1_ImageBk");

  imSource = NewCubePicture(this, "imSource", 578);
  imDown = NewCubePicture(this, "imDown", 610);
  imLeft = NewCubePicture(this, "imLeft", 642);
  imRight = NewCubePicture(this, "imRight", 674);
  imUp = NewCubePicture(this, "imUp", 706);

  OutlookBtn3 = NewButton(this, this, "OutlookBtn3", {26, 414, 340, 24}, bsNormal);
  OutlookBtn3->OnClick = [this](TObject* Sender) { Button1Click(Sender); };

  bmpLevelNumbers = NewStrip(this, "bmpLevelNumbers", "Form1_bmpLevelNumbers", {102, 442, 20, 34}, 1, 20);
  bmpLevel = NewStrip(this, "bmpLevel", "Form1_bmpLevel", {24, 444, 60, 30}, 0, 100);

  OutlookBtn4 = NewButton(this, this, "OutlookBtn4", {26, 482, 160, 24}, bsNormal);
  OutlookBtn4->OnClick = [this](TObject* Sender) { OutlookBtn4Click(Sender); };
  OutlookBtn5 = NewButton(this, this, "OutlookBtn5", {206, 482, 160, 24}, bsNormal);
  OutlookBtn5->OnClick = [this](TObject* Sender) { OutlookBtn5Click(Sender); };

  bmpLevelNumbersD = NewStrip(this, "bmpLevelNumbersD", "Form1_bmpLevelNumbers", {88, 442, 20, 34}, 0, 20);

  OutlookBtn7 = NewButton(this, this, "OutlookBtn7", {400, 482, 337, 24}, bsNormal);
  OutlookBtn7->OnClick = [this](TObject* Sender) { OutlookBtn7Click(Sender); };

  pnlWork = NewPanel(this, "pnlWork", BoardBounds(Geometry::FieldLeft), 0);
  pnlWork->SetCaption("pnlWork");
  pnlWork->SetColor(clWhite);

  pnlCaption = NewPanel(this, "pnlCaption", {8, 8, 745, 25}, 1);
  pnlCaption->SetCaption("pnlCaption");
  pnlCaption->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
    pnlCaptionMouseDown(Sender, Button, Shift, X, Y);
  };
  pnlCaption->OnMouseMove = [this](TObject* Sender, TShiftState Shift, int X, int Y) {
    pnlCaptionMouseMove(Sender, Shift, X, Y);
  };
  pnlCaption->OnMouseUp = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
    pnlCaptionMouseUp(Sender, Button, Shift, X, Y);
  };
  // Where the desktop moves windows itself, it moves this one by the strip too.
  SetDragControl(pnlCaption);

  OutlookBtn1 = NewButton(this, pnlCaption, "OutlookBtn1", {692, 6, 22, 16}, bsMSOffice);
  OutlookBtn1->OnClick = [this](TObject* Sender) { OutlookBtn1Click(Sender); };
  OutlookBtn2 = NewButton(this, pnlCaption, "OutlookBtn2", {716, 6, 22, 16}, bsMSOffice);
  OutlookBtn2->OnClick = [this](TObject* Sender) { OutlookBtn2Click(Sender); };

  pnlDemo = NewPanel(this, "pnlDemo", BoardBounds(Geometry::SampleLeft), 2);
  pnlDemo->SetCaption("");
  pnlDemo->SetColor(clWhite);
  pnlDemo->SetEnabled(false);

  Timer1 = new TTimer(this);
  Timer1->SetName("Timer1");
  Timer1->SetEnabled(false);
  Timer1->SetInterval(1);
  Timer1->OnTimer = [this](TObject* Sender) { Timer1Timer(Sender); };
  Timer1->IsQuiet = [this] { return Timer1Quiet(); };

  CreateHelp();
}

void TForm1::FormCreate(TObject* /*Sender*/) {
  SoundOn = true;
  // The panels show the background picture under them; each is hidden while
  // the picture's canvas is attached, so that it next paints from it.
  for (TTrPanel* panel : {pnlWork, pnlDemo, pnlCaption}) {
    panel->Hide();
    // Pending messages are handled between hiding and showing, so handlers can run here; the timer
    // is still off and the boards are not built yet.
    Application->ProcessMessages();
    panel->SetBackCanvas(ImageBk->Canvas());
    panel->Show();
  }
  WorkPanel = pnlWork;
  // Ten cells a side: the border ring and the 8 x 8 inner cells.
  BuildWorkField(10);
  SamplePanel = pnlDemo;
  LevelNo = 1;
  BuildSample(10, LevelNo);
  ActiveGrid = &WorkGrid;
  // Last, so that no tick finds a board missing or ActiveGrid null.
  Timer1->SetEnabled(true);
}

// The window is moved by its title strip with any mouse button: the strip
// holds the capture from the press to the release, and each move puts the
// pressed point back under the pointer.
void TForm1::pnlCaptionMouseDown(TObject* /*Sender*/, TMouseButton /*Button*/, TShiftState /*Shift*/, int X, int Y) {
  SetCaptureControl(pnlCaption);
  DragX = X;
  DragY = Y;
}

// Without the capture a move is mere hovering and is ignored. X and Y count from the strip, which
// travels with the window: pressed at 40 and moved to 43, the window goes 3 to the right and the
// pointer reads 40 again, so the next move starts from zero.
void TForm1::pnlCaptionMouseMove(TObject* /*Sender*/, TShiftState /*Shift*/, int X, int Y) {
  if (GetCaptureControl() != pnlCaption) return;
  SetLeft(Left() + X - DragX);
  SetTop(Top() + Y - DragY);
}

void TForm1::pnlCaptionMouseUp(TObject* /*Sender*/, TMouseButton /*Button*/, TShiftState /*Shift*/, int /*X*/,
                               int /*Y*/) {
  SetCaptureControl(nullptr);
}

void TForm1::OutlookBtn1Click(TObject* /*Sender*/) { Application->Minimize(); }

// The main window's close ends the program; nothing is asked or saved.
void TForm1::OutlookBtn2Click(TObject* /*Sender*/) { Close(); }

// Modal: the main window takes no input until the side window closes.
void TForm1::OutlookBtn4Click(TObject* /*Sender*/) { frmAbout->ShowModal(); }

void TForm1::OutlookBtn5Click(TObject* /*Sender*/) { frmRules->ShowModal(); }

void TForm1::OutlookBtn7Click(TObject* /*Sender*/) { frmOption->ShowModal(); }
