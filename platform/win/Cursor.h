#pragma once

#include "platform/gdi/Gdi.h"

// The pointer's position on the screen.
int GetCursorPos(gdi::POINT* point);
// Left and top edges inside, right and bottom outside.
int PtInRect(const gdi::RECT* rect, gdi::POINT point);
