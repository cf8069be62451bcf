/*
 * Passes each hit position on to the pool in ob. Callers reach it through Instance, null until the
 * first frame.
 */
#include "camera/HitCircleManager.h"

void HitCircleManager::describe(sb::FieldTable<HitCircleManager>& t) { t.field("ob", &HitCircleManager::ob); }

void HitCircleManager::onFirstFrame() { Instance = this; }

void HitCircleManager::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void HitCircleManager::playHit(sb::Vec3 pos) {
  if (ob) ob->_ChooseEffect(pos);
}

SB_COMPONENT(HitCircleManager);
