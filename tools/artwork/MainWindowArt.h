#pragma once
// The pictures of the main window: its background, the cube tiles, the
// level lettering and the button glyphs.

#include "tools/artwork/Image.h"

namespace art {

// The skin's key colour: left out wherever a strip image or a button glyph is drawn.
inline constexpr Rgb kKey{252, 213, 76};

Image Background();

enum class Arrow { None, Up, Down, Left, Right };
Image Cube(Arrow arrow);
// The cube with the right arrow at `size` pixels, for the desktop's larger icons.
Image IconCube(int size);

Image LevelLabel();                       // "Level:" on the key colour
Image LevelDigits();                      // 0 to 9, one per 20-pixel frame
Image Word(const char* text, int width);  // a button's word, 22 pixels high

Image MinimiseSign();
Image CloseSign();

}  // namespace art
