#pragma once
// The wave spawner of a smooth-spawn level: once the enemies standing at the start are gone, every kill calls
// one pooled enemy, and the kill that finds the pool spent wins the level.
#include "match/EnemyPool.h"

class VikingSpawnEnemy : public EnemyPool {
 public:
  static inline sb::Ref<VikingSpawnEnemy> Instance_;

  static void describe(sb::FieldTable<VikingSpawnEnemy>& t);

  void _GetEnemy(sb::Vec3 position);

  void onCreate() override;
  void onFirstFrame() override;
};
