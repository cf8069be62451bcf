/*
 * Plays the blade's sound on contact, letting a running one finish; the sound setting is read
 * once, at the first frame.
 */
#include "weapons/SawBladeScript.h"

#include "platform/audio/sound.h"
#include "weapons/SoundSetting.h"

void SawBladeScript::describe(sb::FieldTable<SawBladeScript>& t) { t.field("ads", &SawBladeScript::ads); }

void SawBladeScript::onFirstFrame() {
  if (ads && !soundEffectsOn()) ads->setMute(true);
}

void SawBladeScript::onContactBegin(const sb::Contact&) {
  if (ads && !ads->isPlaying()) ads->play();
}

SB_COMPONENT(SawBladeScript);
