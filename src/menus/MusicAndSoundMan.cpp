/*
 * Gathers the sound sources under its object on each enable, so that changeInfo can apply the
 * stored music, sound and vibration switches, where 1 means on and any other value off.
 */
#include "menus/MusicAndSoundMan.h"

#include "fighter/BadLogic.h"
#include "platform/store/store.h"

void MusicAndSoundMan::onEnable() {
  Instance = this;
  // Without this a second enable would list the sources twice.
  AD.clear();
  for (sb::SoundSource* source : object().getComponentsInChildren<sb::SoundSource>()) AD.emplace_back(source);
}

void MusicAndSoundMan::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

// Sources made later or kept outside this object keep their own settings.
void MusicAndSoundMan::changeInfo() {
  const sb::Store& store = sb::store();
  isMusic = store.getInt("MUSIC") == 1;
  isSound = store.getInt("SOUND") == 1;
  for (const auto& source : AD) {
    if (!source) continue;
    const bool music = source->object().compareTag("MUSIC");
    // Mute is the opposite of on: with MUSIC at 0, sources tagged MUSIC are muted while the rest
    // follow SOUND.
    source->setMute(music ? !isMusic : !isSound);
  }
  BadLogic::isVibration = store.getInt("VIBRATION") == 1;
}

SB_COMPONENT(MusicAndSoundMan);
