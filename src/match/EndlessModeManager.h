#pragma once
// The endless level's spawner: every enemy death there asks for one pooled replacement; the number woken is
// the kill score, shown on the HUD and kept as "BESTKILL" as soon as it beats it.
#include "match/EnemyPool.h"

class EndlessModeManager : public EnemyPool {
 public:
  static inline sb::Ref<EndlessModeManager> Instance_;

  static void describe(sb::FieldTable<EndlessModeManager>& t);

  // Virtual only while the fight tests' spies override it.
  virtual void _GetEnemy(sb::Vec3 position);

  void onCreate() override;
  void onFirstFrame() override;
};
