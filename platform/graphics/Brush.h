#pragma once

#include "platform/gdi/Color.h"

enum TBrushStyle { bsSolid, bsClear };

// TBrush: a colour and a style. Setting a colour makes a clear brush solid.
class TBrush {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor color) {
    color_ = color;
    if (style_ == bsClear) style_ = bsSolid;
  }
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle style) { style_ = style; }

 private:
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
};
