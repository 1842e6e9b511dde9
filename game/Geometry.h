#pragma once
// Where the cells of the two boards stand on the main window, written once:
// the window builds its panels from it, a cube places itself by it, and the
// tests and benchmarks that click or read a cell by its pixels find it here.

#include "game/rules/Rules.h"

namespace Geometry {

// The main window's client area, which its background picture fills.
constexpr int FormWidth = 760;
constexpr int FormHeight = 520;

// A cube's picture is CubeSize square, and a cube takes the size of its
// picture; the cells of a board step by one cube, the first Margin pixels in
// from its panel's edge, so a panel holds the ten cells and a margin around.
constexpr int CubeSize = 32;
constexpr int Margin = 10;
constexpr int PanelSize = 2 * Margin + Rules::FieldHigh * CubeSize;

// The boards' panels on the window: the field on the left, the sample on the right.
constexpr int FieldLeft = 26;
constexpr int SampleLeft = 399;
constexpr int BoardsTop = 59;

// The left edge of column k (or the top edge of row k) on its board's panel,
// for cubes `cubeSize` wide (high).
constexpr int CellEdge(int k, int cubeSize = CubeSize) { return (k - 1) * cubeSize + Margin; }
// The middle of column (row) k on its board's panel.
constexpr int CellMiddle(int k) { return CellEdge(k) + CubeSize / 2; }

}  // namespace Geometry
