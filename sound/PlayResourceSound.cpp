#include "sound/PlayResourceSound.h"

#include "platform/win/Resources.h"
#include "platform/win/Sound.h"

void PlayResourceSound(const char* Name, bool Wait) {
  // Looked up afresh on every request; the bytes stay where the program holds
  // them, which a sound playing in the background needs.
  HRSRC resource = FindResourceA(HInstance, Name, RT_RCDATA);
  HGLOBAL loaded = LoadResource(HInstance, resource);
  const void* bytes = LockResource(loaded);
  PlaySoundA(bytes, nullptr, Wait ? SND_MEMORY : SND_MEMORY | SND_ASYNC);
}
