#include "match/EndlessModeManager.h"

#include "match/EndGameScript.h"
#include "match/GUIScreenSpace.h"
#include "platform/runtime/runtime.h"

void EndlessModeManager::describe(sb::FieldTable<EndlessModeManager>& t) { describePool(t); }

void EndlessModeManager::onCreate() { blocked = true; }

void EndlessModeManager::onFirstFrame() {
  count = 0;
  if (!Instance_) Instance_ = this;
  buildPool(true);
  start(delay_resetBlocked());
}

void EndlessModeManager::_GetEnemy(sb::Vec3 position) {
  if (blocked || spent()) return;  // a spent pool is never read past its end
  wakeNext(position);
  if (GUIScreenSpace::Instance) GUIScreenSpace::Instance->setTextTime(count);
  EndGameScript::keepBestKill(count);  // kept at once: leaving through the pause screen loses nothing
}

SB_COMPONENT(EndlessModeManager);
