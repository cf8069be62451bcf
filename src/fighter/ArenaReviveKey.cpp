/*
 * Turns the analogue "Revive" axis into single presses and lets one through per death: asked_
 * blocks further requests until the health reports the player alive again.
 */
#include "fighter/ArenaReviveKey.h"

#include "fighter/BadLogic.h"
#include "fighter/HealthScript.h"
#include "fighter/PlayerMovement.h"
#include "platform/input/axes.h"

void ArenaReviveKey::describe(sb::FieldTable<ArenaReviveKey>& t) {
  t.field("threshold", &ArenaReviveKey::threshold);
}

void ArenaReviveKey::onFrame() {
  const bool pressed = sb::input::axis("Revive") > threshold;
  const bool justPressed = pressed && !wasPressed_;
  // Stored before the early returns, so a key already held when the player appears does not count
  // as a new press.
  wasPressed_ = pressed;
  if (!PlayerMovement::Instance) return;
  const HealthScript* health = PlayerMovement::Instance->healthPlayer.get();
  if (!health) return;
  if (!health->deathed) asked_ = false;
  // Only a dead player that is not already being revived.
  if (!justPressed || !health->deathed || asked_) return;
  asked_ = true;
  BadLogic::lose = false;
  PlayerMovement::Instance->revivePlayer();
}

SB_COMPONENT(ArenaReviveKey);
