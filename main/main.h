#pragma once
// The main window and the program-wide game state. The window's class and
// the state are declared here once; the cube, the flight, the board builders
// and the solved test, among them methods of TForm1, live in game/.

#include <memory>
#include <tuple>

#include "controls/AMTrBmp.h"
#include "controls/OutlookB.h"
#include "controls/TrPanel.h"
#include "game/CubeGrid.h"
#include "game/History.h"
#include "game/rules/FlyDirection.h"
#include "game/solver/Hint.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/Timer.h"

class TKwado;
class TCellMark;

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* AOwner);

  TTimer* Timer1;
  TImage* ImageBk;
  TImage* imSource;
  TTrPanel* pnlWork;
  TImage* imDown;
  TImage* imLeft;
  TImage* imRight;
  TImage* imUp;
  TTrPanel* pnlCaption;
  TOutlookBtn* OutlookBtn1;
  TOutlookBtn* OutlookBtn2;
  TOutlookBtn* OutlookBtn3;
  TTrPanel* pnlDemo;
  TAMTrBmp* bmpLevelNumbers;
  TAMTrBmp* bmpLevel;
  TOutlookBtn* OutlookBtn4;
  TOutlookBtn* OutlookBtn5;
  TAMTrBmp* bmpLevelNumbersD;
  TOutlookBtn* OutlookBtn7;
  // The help, made after the stored controls: the search for a hint, a
  // slice per tick while it runs, the hint's mark and the keys' cursor.
  TTimer* HintTimer;
  TCellMark* HintMark;
  TCellMark* CursorMark;

  void FormCreate(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  bool Timer1Quiet() const;
  void Button1Click(TObject* Sender);
  void OutlookBtn2Click(TObject* Sender);
  void OutlookBtn1Click(TObject* Sender);
  void pnlCaptionMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void pnlCaptionMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void pnlCaptionMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void OutlookBtn4Click(TObject* Sender);
  void OutlookBtn5Click(TObject* Sender);
  void OutlookBtn7Click(TObject* Sender);

  void CheckSolved();
  void BuildWorkField(int Size);
  void BuildSample(int Size, int Level);

  // The main window's keys, its OnKeyDown; a key that is one of them is taken
  // (Key set to 0).
  void HandleKey(WORD& Key, TShiftState Shift, bool Repeated);
  // Silent, and nothing while a cube flies.
  void UndoMove();
  void RedoMove();
  // Starts the search for the cell to click next; its mark shows when it ends.
  void StartHint();
  void HintTimerTimer(TObject* Sender);
  // The hint's mark goes and a search still running is given up.
  void DropHelp();
  // Shows the cursor, or moves it by (dx, dy) cells within the field.
  void MoveCursor(int dx, int dy);
  // Clicks the cube under the cursor, as a left click there does.
  void ClickCursor();
  void HideCursor();
  // A move's flight ended on the field as it stands.
  void MoveEnded();
  void RefillMade();
  const TMoveHistory& History() const { return FHistory; }
  Rules::Cell CursorCell() const { return FCursorCell; }

 private:
  void CreateHelp();
  void RestoreField(const Rules::Board& board);
  void ShowHintAnswer();
  Rules::Cell CursorStart() const;

  TMoveHistory FHistory;
  std::unique_ptr<Solver::Hint> FHintSearch;
  Rules::Cell FCursorCell;
};

extern TForm1* Form1;

// Switched by the Options window; every sound is requested only while it is set.
extern bool SoundOn;
// Where the pointer pressed the title strip when the last drag began.
extern int DragX;
extern int DragY;

// The play field and the sample; ActiveGrid refers to one of them (the field
// during play) and is where a cube registers when it moves.
extern TCubeGrid WorkGrid;
extern TCubeGrid SampleGrid;
extern TCubeGrid* ActiveGrid;
extern int FieldLow;
extern int FieldHigh;

// The move in progress.
extern TKwado* FlyingCube;
extern TFlyDirection FlyDirection;
extern int HitsLeft;
extern bool CubeMoved;

extern int LevelNo;
extern TPanel* WorkPanel;
extern TPanel* SamplePanel;

// The program-wide state above as one value, to compare one moment with
// another; Form1, the window that holds the game, is not part of it.
inline auto SnapshotProgramState() {
  return std::tuple{SoundOn,    DragX,        DragY,    WorkGrid,  SampleGrid, ActiveGrid, FieldLow,   FieldHigh,
                    FlyingCube, FlyDirection, HitsLeft, CubeMoved, LevelNo,    WorkPanel,  SamplePanel};
}
using TProgramState = decltype(SnapshotProgramState());

// The program-wide state as a fresh process has it. The main window's
// creation starts from it, so that a second run in the same process starts as
// the first did.
void ResetProgramState();
