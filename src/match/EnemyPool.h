#pragma once
// What the two enemy spawners share: a pool of inactive enemy fighters built from templates, woken one at a
// time at the spawn point farthest from the player and handed to the fight camera.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"  // before fields.h: its reference codec needs the full type
#include "platform/runtime/fields.h"

class EnemyPool : public sb::Behavior {
 public:
  std::vector<sb::TemplateRef> enemies;              // the kinds of enemy the pool is drawn from
  std::int32_t maxEnemy = 0;                         // pool size
  std::vector<sb::Ref<sb::SceneObject>> transEnemy;  // the "CenterPoint" of each pooled enemy, in pool order
  std::int32_t count = 0;                            // enemies woken so far; the next pool index
  std::int32_t numberEnemyTime = 1;                  // enemies handed to the camera per spawn
  std::vector<sb::Ref<sb::SceneObject>> posSpawn;    // the spawn points
  bool blocked = true;                               // requests are dropped while set
  std::int32_t indexMax = 0;                         // the spawn point chosen last

  // The position of the spawn point farthest from `position`; ties keep the lower index.
  sb::Vec3 positionSpwan(sb::Vec3 position);
  // Uniform in 0 .. max - 1 from the match's seeded random numbers.
  std::int32_t randomIndex(std::int32_t max);
  bool spent() const { return count >= maxEnemy; }

 protected:
  template <class T>
  static void describePool(sb::FieldTable<T>& t) {
    t.template field<std::vector<sb::TemplateRef>>("enemies", &EnemyPool::enemies)
        .template field<std::int32_t>("maxEnemy", &EnemyPool::maxEnemy)
        .template field<std::vector<sb::Ref<sb::SceneObject>>>("posSpawn", &EnemyPool::posSpawn);
  }
  // Builds the pool; `prepareBodyParts` also runs every body part's set-up while the enemy is still awake.
  void buildPool(bool prepareBodyParts);
  // Wakes transEnemy[count] at the spawn point farthest from `player` and hands it to the camera.
  void wakeNext(sb::Vec3 player);
  sb::Routine delay_resetBlocked();
};
