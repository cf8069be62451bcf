/*
 * Passes a position to the pool in ob, reached through a static Instance that the latest object
 * created takes over.
 */
#include "camera/HiAManScript.h"

void HiAManScript::describe(sb::FieldTable<HiAManScript>& t) { t.field("ob", &HiAManScript::ob); }

void HiAManScript::onCreate() { Instance = this; }

void HiAManScript::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void HiAManScript::play(sb::Vec3 pos) {
  if (ob) ob->_ChooseEffect(pos);
}

SB_COMPONENT(HiAManScript);
