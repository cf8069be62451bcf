/*
 * Builds all of a spawner's enemies in advance and wakes them one by one. buildPool must run
 * first: it copies random templates, sets them up and puts them to sleep. wakeNext then takes the
 * slot at count, moves that enemy to the spawn point farthest from the given position and tells
 * the camera. Slots are not reused, so count is both the next index and the number taken.
 */
#include "match/EnemyPool.h"

#include "camera/CameraScript.h"
#include "fighter/EnemyMovement.h"
#include "fighter/SwapColorOnHit.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace {
constexpr double kUnblockSeconds = 1.0;
}

sb::Vec3 EnemyPool::positionSpwan(sb::Vec3 position) {
  // Starting below zero lets a point at distance 0 be chosen. From x 0, points at 3, -5 and 5 give
  // index 1; with no usable point the given position comes back.
  float farthest = -1;
  sb::Vec3 at = position;
  for (std::size_t i = 0; i < posSpawn.size(); ++i) {
    if (!posSpawn[i]) continue;
    const sb::Vec3 p = posSpawn[i]->position();
    const float d = sb::distance(p, position);
    if (d > farthest) {  // strictly farther: ties keep the lower index
      farthest = d;
      at = p;
      indexMax = static_cast<std::int32_t>(i);
    }
  }
  return at;
}

std::int32_t EnemyPool::randomIndex(std::int32_t max) { return sb::rt().random().rangeInt(0, max); }

void EnemyPool::buildPool(bool prepareBodyParts) {
  count = 0;
  transEnemy.assign(maxEnemy > 0 ? static_cast<std::size_t>(maxEnemy) : 0, nullptr);
  if (!transEnemy.empty() && enemies.empty()) {
    sb::log::error(object().name() + ": a spawner with maxEnemy " + std::to_string(maxEnemy) + " has no enemy templates");
    // Without templates there is nothing to index, so the pool is left empty.
    transEnemy.clear();
    maxEnemy = 0;
  }
  if (posSpawn.empty() && !transEnemy.empty())
    sb::log::error(object().name() + ": a spawner without spawn points wakes its enemies where they were built");
  for (auto& slot : transEnemy) {
    const auto kind = static_cast<std::size_t>(randomIndex(static_cast<std::int32_t>(enemies.size())));
    sb::SceneObject& enemy = sb::rt().instantiate(enemies[kind]);
    sb::SceneObject* center = enemy.findChild("CenterPoint");
    // The slot holds the centre child, not the enemy's root; wakeNext climbs back to the parent.
    slot = center;
    // The controller must hold its references before the enemy is ever woken.
    EnemyMovement* steering = center ? center->getComponentInParent<EnemyMovement>() : enemy.getComponent<EnemyMovement>();
    if (steering) steering->firstFrameSetup();
    if (prepareBodyParts) {
      for (SwapColorOnHit* part : enemy.getComponentsInChildren<SwapColorOnHit>(true)) {
        part->offCalls();
        part->firstFrameSetup();
      }
    }
    enemy.setActive(false);
  }
  numberEnemyTime = 1;
}

// The caller must check spent() first, as count is used as an index unchecked.
void EnemyPool::wakeNext(sb::Vec3 player) {
  sb::SceneObject* center = transEnemy[static_cast<std::size_t>(count)].get();
  ++count;
  if (!center) return;  // its copy is gone (never in a running match)
  sb::SceneObject& root = center->parent() ? *center->parent() : *center;
  // Moved while still asleep, so it does not appear at its old place first.
  if (!posSpawn.empty()) root.setPosition(positionSpwan(player));
  root.setActive(true);
  if (CameraScript::Instance) CameraScript::Instance->addNewEnemies(numberEnemyTime, {sb::Ref<sb::SceneObject>(center)});
}

sb::Routine EnemyPool::delay_resetBlocked() {
  co_await sb::WaitReal{kUnblockSeconds};
  blocked = false;
}
