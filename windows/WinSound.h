#pragma once
// The success windows' sound (level solved, all levels solved): the show
// event switches on a one-shot timer, whose first tick, delivered by the
// modal loop once the window is up, requests "WIN" once per showing. Both
// windows also close on the same keys.

#include "platform/vcl/Form.h"
#include "platform/vcl/Timer.h"

// The stored timer "tm" of `form`: off, 1 ms. The window binds its OnTimer.
TTimer* NewWinSoundTimer(TForm* form);

// The timer's tick: off first, then "WIN" in the background while SoundOn.
void WinSoundTick(TTimer* tm);

// Whether `key` closes a success window as a click does: Enter, Space, Escape.
bool ClosesSuccessWindow(WORD key);
