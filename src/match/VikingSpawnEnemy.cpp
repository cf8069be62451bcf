/*
 * Builds the enemy pool in a blocked state and ignores calls for an enemy while blocked. After
 * that a call wakes the next pooled enemy at the given position.
 */
#include "match/VikingSpawnEnemy.h"

#include "fighter/BadLogic.h"
#include "match/EnemiesManager.h"
#include "platform/runtime/runtime.h"

void VikingSpawnEnemy::describe(sb::FieldTable<VikingSpawnEnemy>& t) { describePool(t); }

void VikingSpawnEnemy::onCreate() {
  count = 0;
  blocked = true;
  if (!Instance_) Instance_ = this;
  buildPool(false);
}

void VikingSpawnEnemy::onFirstFrame() { start(delay_resetBlocked()); }

void VikingSpawnEnemy::_GetEnemy(sb::Vec3 position) {
  if (blocked) return;
  if (spent()) {
    // With the pool spent, a match already lost is not turned into a victory.
    if (!BadLogic::lose && EnemiesManager::Instance) EnemiesManager::Instance->startVictory();
    return;
  }
  wakeNext(position);
}

SB_COMPONENT(VikingSpawnEnemy);
