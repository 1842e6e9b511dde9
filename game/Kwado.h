#pragma once
// TKwado: a cube of either board. It knows its cell, places itself on its
// panel from it, keeps ActiveGrid up to date when it moves, and shows as an
// arrow the way it would fly if clicked. A click on a field cube launches it.

#include "game/rules/FlyDirection.h"
#include "platform/vcl/Image.h"

class TWinControl;

class TKwado : public TImage {
 public:
  explicit TKwado(TComponent* AOwner);
  ~TKwado() override;

  int X() const { return FCellX; }
  void SetX(int Value);
  int Y() const { return FCellY; }
  void SetY(int Value);

  // Judged on ActiveGrid.
  TFlyDirection GetDirection() const;
  void ShowDirection();

  void Click() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void WndProc(TMessage& Message) override;

 private:
  int FCellX;
  int FCellY;
};

// A new cube on (X, Y) of `Panel`, made the one way every cube is made: the
// plain picture first, because the cell's pixel position depends on the
// picture's size, then the column, the row, and last the panel.
TKwado* NewCube(TWinControl* Panel, int X, int Y);

// The main window's picture that a cube shows for `Direction`: an arrow, or
// the plain cube for fdNone.
TImage* PictureFor(TFlyDirection Direction);

// ShowDirection for every cube on `Panel`, in the panel's child order.
void ShowDirections(TWinControl* Panel);
// Whether ShowDirections(Panel) would hand out nothing now: its last pass went
// over the same panel and grid, and the grid has not been written since.
bool DirectionsShown(const TWinControl* Panel);
