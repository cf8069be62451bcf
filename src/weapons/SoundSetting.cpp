/*
 * Answers from the store on every call, keeping no copy.
 */
#include "weapons/SoundSetting.h"

#include "platform/store/store.h"

bool soundEffectsOn() { return sb::store().getInt("SOUND") == 1; }
