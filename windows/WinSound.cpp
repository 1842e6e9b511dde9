/*
 * Serves the success windows with a timer that stops itself on its first tick, then requests the
 * sound if SoundOn is set.
 */
#include "windows/WinSound.h"

#include "main/main.h"
#include "sound/PlayResourceSound.h"

TTimer* NewWinSoundTimer(TForm* form) {
  auto* tm = new TTimer(form);
  tm->SetName("tm");
  tm->SetEnabled(false);
  tm->SetInterval(1);
  return tm;
}

void WinSoundTick(TTimer* tm) {
  tm->SetEnabled(false);
  if (SoundOn) PlayResourceSound("WIN", false);
}

bool ClosesSuccessWindow(WORD key) { return key == VK_RETURN || key == VK_SPACE || key == VK_ESCAPE; }
