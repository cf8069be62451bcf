#include "menus/SoundManager.h"

#include "platform/runtime/runtime.h"

void SoundManager::describe(sb::FieldTable<SoundManager>& t) {
  t.field("Audio_Dame", &SoundManager::Audio_Dame)
      .field("Audio_Hit", &SoundManager::Audio_Hit)
      .field("clipHit", &SoundManager::clipHit)
      .field("clipDame", &SoundManager::clipDame)
      .field("clipDead_Player", &SoundManager::clipDead_Player);
}

void SoundManager::onCreate() { sb::rt().keepAcrossLoads(object()); }

// Every scene may bring its own; the newest takes over and the one kept from an earlier scene goes, so
// kept sound managers do not pile up load after load.
void SoundManager::onFirstFrame() {
  SoundManager* previous = Instance;
  Instance = this;
  if (previous && previous != this && &previous->object() != &object()) sb::rt().destroy(previous->object());
}

void SoundManager::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void SoundManager::playClipHit() {
  if (!Audio_Hit || Audio_Hit->isPlaying()) return;  // hits while it plays are dropped
  Audio_Hit->playOneShot(clipHit);
}

void SoundManager::playClipDame() {
  if (!Audio_Dame) return;
  Audio_Dame->stop();  // a new damage sound cuts the previous one
  Audio_Dame->playOneShot(clipDame);
}

void SoundManager::playClip_Dead() {
  if (Audio_Dame) Audio_Dame->playOneShot(clipDead_Player);
}

SB_COMPONENT(SoundManager);
