#pragma once
// TCustomControl: the base of windowed controls that paint themselves
// through Canvas() in an overridden Paint.

#include "platform/vcl/WinControl.h"

class TCustomControl : public TWinControl {
 public:
  explicit TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {}
};
