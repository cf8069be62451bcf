/*
 * Turns a contact position into a pooled puff and a hit sound, unless it lies within kMinSpacing
 * of the last one played.
 */
#include "camera/HitSmokeManager.h"

#include "menus/SoundManager.h"

namespace {
constexpr float kMinSpacing = 1.0f;
}

void HitSmokeManager::describe(sb::FieldTable<HitSmokeManager>& t) { t.field("ob", &HitSmokeManager::ob); }

void HitSmokeManager::onFirstFrame() { Instance = this; }

void HitSmokeManager::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void HitSmokeManager::playEffect(sb::Vec3 pos) {
  if (sb::distance(pos, posLate) <= kMinSpacing) return;
  if (ob) ob->_ChooseEffect(pos);
  if (SoundManager::Instance) SoundManager::Instance->playClipHit();
  // Skipped contacts leave posLate alone: after a puff at x = 5.0, one at 5.6 is dropped but one
  // at 6.2 plays.
  posLate = pos;
}

SB_COMPONENT(HitSmokeManager);
