/*
 * Steers an enemy by writing the h and v inputs of its movement each frame, from the direction
 * between its centre point and the target. Out of range it approaches; in range it backs straight
 * off or, in boxer mode, starts a timed evasion whose flags steer() reads.
 */
#include "fighter/EnemyMovement.h"

#include <cmath>

#include "fighter/HealthScript.h"
#include "fighter/MovementScript.h"
#include "match/GUIManager.h"
#include "platform/runtime/runtime.h"

void EnemyMovement::describe(sb::FieldTable<EnemyMovement>& t) {
  t.field("movement", &EnemyMovement::movement)
      .field("transPlayer", &EnemyMovement::transPlayer)
      .field("targetMovement", &EnemyMovement::targetMovement)
      .field("rangeAttack", &EnemyMovement::rangeAttack)
      .field("distance", &EnemyMovement::distance)
      .field("direction", &EnemyMovement::direction)
      .field("pointCenter", &EnemyMovement::pointCenter)
      .field("inRanger", &EnemyMovement::inRanger)
      .field("switchDirec", &EnemyMovement::switchDirec)
      .field("moveBackward", &EnemyMovement::moveBackward)
      .field("move90", &EnemyMovement::move90)
      .field("modeBoxer", &EnemyMovement::modeBoxer)
      .field("callStart", &EnemyMovement::callStart)
      .field("blockSwitch", &EnemyMovement::blockSwitch);
}

void EnemyMovement::firstFrameSetup() {
  if (callStart) return;
  pointCenter = object().findChild("CenterPoint");
  sb::SceneObject* player = sb::rt().findWithTag("Player");
  targetMovement = player ? player->getComponent<HealthScript>() : nullptr;
  modeBoxer = GUIManager::Instance && GUIManager::Instance->modeBoxer;
  if (player) transPlayer = modeBoxer ? player->root() : player->findChild("FollowPoint");
  // Set even when no player was found, so the search is not repeated.
  callStart = true;
}

void EnemyMovement::switchDirection() {
  // switchDirec covers the running evasion and blockSwitch also the rest after it, so calls during
  // either are ignored.
  if (blockSwitch || switchDirec) return;
  switchDirec = true;
  start(delay_swithDirection());
}

void EnemyMovement::onFirstFrame() { firstFrameSetup(); }

// A pooled enemy deactivated during an evasion sequence would otherwise wake stuck in it, or blocked for good.
void EnemyMovement::onDisable() {
  // If the object is still active, only this component was switched off, and the evasion state is
  // kept.
  if (object().activeInHierarchy()) return;
  switchDirec = false;
  moveBackward = false;
  move90 = false;
  blockSwitch = false;
}

void EnemyMovement::onFrame() {
  steer();  // uses the range result of the previous frame
  measureRange();
}

// A dead (or missing) target freezes the input at its last value.
void EnemyMovement::steer() {
  if (!targetMovement || targetMovement->deathed || !transPlayer || !pointCenter || !movement) return;
  direction = (transPlayer->position() - pointCenter->position()).normalized();
  if (switchDirec) {
    if (moveBackward) direction = -direction;
    if (move90) {
      // Mirrors the smaller component: (0.6, 0.8) becomes (-0.6, 0.8), so the enemy veers sideways
      // while still closing in along the larger axis.
      if (std::fabs(direction.x) < std::fabs(direction.y))
        direction.x = -direction.x;
      else
        direction.y = -direction.y;
    }
    movement->h = direction.x;
    movement->v = direction.y;
  } else if (!inRanger) {
    movement->h = direction.x;
    movement->v = direction.y;
  } else if (modeBoxer) {
    switchDirection();
  } else {
    movement->h = -direction.x;
    movement->v = -direction.y;
  }
}

void EnemyMovement::measureRange() {
  // With either point missing, distance keeps its last value and the range test uses that.
  if (transPlayer && pointCenter) distance = sb::distance(pointCenter->position(), transPlayer->position());
  inRanger = distance <= rangeAttack;
  if (modeBoxer && movement) movement->inranger = inRanger;
}

sb::Routine EnemyMovement::delay_swithDirection() {
  blockSwitch = true;
  moveBackward = true;
  move90 = false;
  co_await sb::WaitReal{0.5};
  moveBackward = false;
  move90 = true;
  co_await sb::WaitReal{1.0};
  move90 = false;
  switchDirec = false;
  moveBackward = false;
  // The evasion is over after 1.5 s, but the next can start only 4 s later. Until then a boxer in
  // range keeps its last h and v, because steer() only calls switchDirection(), which returns at
  // once. The waits run in real time, so slow motion does not stretch them.
  co_await sb::WaitReal{4.0};
  blockSwitch = false;
}

SB_COMPONENT(EnemyMovement);
