#pragma once
// The pictures of the side windows: About, Rules, the two success windows,
// Options and its check box.

#include "tools/artwork/Image.h"

namespace art {

Image AboutPicture();
Image RulesPicture();
Image WinPicture();
Image FinishPicture();
Image OptionsPicture();
Image CheckBox(bool checked);

}  // namespace art
