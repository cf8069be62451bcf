/*
 * Relays a position to its effect pool; with no pool assigned, the call does nothing.
 */
#include "camera/HitBMan.h"

void HitBMan::describe(sb::FieldTable<HitBMan>& t) { t.field("ob", &HitBMan::ob); }

void HitBMan::onCreate() { Instance = this; }

void HitBMan::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void HitBMan::play(sb::Vec3 pos) {
  if (ob) ob->_ChooseEffect(pos);
}

SB_COMPONENT(HitBMan);
