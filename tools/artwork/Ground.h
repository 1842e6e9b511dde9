#pragma once
// The two hatched yellow grounds of the game. Each is a function of the
// picture position, so that pictures laid on top of each other line up.

#include "tools/artwork/Image.h"

namespace art {

// The main window and the cubes: warm yellow with light diagonal lines
// rising to the right, averaging about RGB 254, 221, 129.
Rgb MainGround(int x, int y);

// The side windows: the same yellow with finer, whiter lines.
Rgb SideGround(int x, int y);

using GroundFn = Rgb (*)(int, int);

// A picture covered with `ground` as it lies at (left, top) of its window.
Image Ground(int width, int height, GroundFn ground, int left = 0, int top = 0);

}  // namespace art
