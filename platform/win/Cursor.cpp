/*
 * Answers two Windows calls with 1 for success or inside and 0 otherwise, a null pointer included.
 */
#include "platform/win/Cursor.h"

#include "platform/host/host.h"

int GetCursorPos(gdi::POINT* point) {
  if (!point) return 0;
  const host::Point p = host::TheHost().MousePosition();
  point->x = p.x;
  point->y = p.y;
  return 1;
}

int PtInRect(const gdi::RECT* rect, gdi::POINT point) {
  if (!rect) return 0;
  return point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom;
}
