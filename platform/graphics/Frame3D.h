#pragma once

#include "platform/gdi/Color.h"
#include "platform/graphics/Canvas.h"

// Draws a 3-D frame `width` pixels wide just inside `rect` and shrinks `rect`
// by that width. For each ring: the top colour covers the top row from the
// left edge to the next-to-last column and the left column from the top to the
// next-to-last row; the bottom colour covers the whole right column and the
// whole bottom row, so the top-right and bottom-left corners take it.
void Frame3D(TCanvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, int width);
