/*
 * Passes the first joystick's axes to MovementScript and the match code's health requests to
 * HealthScript; without a HealthScript the percentage reads 0 and reset and revive do nothing.
 */
#include "fighter/PlayerMovement.h"

#include "fighter/HealthScript.h"
#include "fighter/MovementScript.h"
#include "platform/input/axes.h"

void PlayerMovement::describe(sb::FieldTable<PlayerMovement>& t) {
  t.field("movement", &PlayerMovement::movement).field("healthPlayer", &PlayerMovement::healthPlayer);
}

std::int32_t PlayerMovement::perHealthLeft() { return healthPlayer ? healthPlayer->perHealthLeft() : 0; }

void PlayerMovement::resetDameHealth() {
  if (healthPlayer) healthPlayer->resetDame();
}

void PlayerMovement::revivePlayer() {
  if (healthPlayer) healthPlayer->RevivePlayer();
}

void PlayerMovement::onFirstFrame() {
  // Instance is set on the first frame, and a controller started later replaces it.
  Instance = this;
  healthPlayer = object().getComponent<HealthScript>();
}

void PlayerMovement::onFrame() {
  if (movement) movement->setHV(sb::input::axis("Horizontal"), sb::input::axis("Vertical"));
}

SB_COMPONENT(PlayerMovement);
