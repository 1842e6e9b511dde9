#pragma once
// Blocks that the windows' stored definitions share, written once. Each
// window's constructor still sets its properties and creates its controls in
// their stored order; these only stand for the lines that are the same.

#include "platform/vcl/Form.h"
#include "platform/vcl/Image.h"

// The font every window stores: "MS Sans Serif", height -11, clWindowText, plain.
void SetStoredFont(TForm* form);

// A picture control of `form` that takes the size of its picture, the one
// stored with the window as "<window>_<name>", read when the window first
// shows it (its size comes from the picture's header at once).
TImage* NewStoredPicture(TForm* form, const char* name, int left, int top, int width, int height);
