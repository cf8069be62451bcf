#include "weapons/SoundSetting.h"

#if __has_include("platform/store/store.h")
#include "platform/store/store.h"
bool soundEffectsOn() { return sb::store().getInt("SOUND") == 1; }
#else
// The store has not landed in this tree yet: an empty store reads 0, so effects stay muted.
bool soundEffectsOn() { return false; }
#endif
