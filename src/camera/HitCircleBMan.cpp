/*
 * Hands a position to its pool; destroying an older object leaves Instance alone once a newer one
 * holds it.
 */
#include "camera/HitCircleBMan.h"

void HitCircleBMan::describe(sb::FieldTable<HitCircleBMan>& t) { t.field("ob", &HitCircleBMan::ob); }

void HitCircleBMan::onCreate() { Instance = this; }

void HitCircleBMan::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void HitCircleBMan::play(sb::Vec3 pos) {
  if (ob) ob->_ChooseEffect(pos);
}

SB_COMPONENT(HitCircleBMan);
