/*
 * Does for the second joystick what PlayerMovement does for the first, with its own Instance, so
 * both controllers can run side by side on separate fighters.
 */
#include "fighter/PlayerNumberTwoMovement.h"

#include "fighter/HealthScript.h"
#include "fighter/MovementScript.h"
#include "platform/input/axes.h"

void PlayerNumberTwoMovement::describe(sb::FieldTable<PlayerNumberTwoMovement>& t) {
  t.field("movement", &PlayerNumberTwoMovement::movement).field("healthPlayer", &PlayerNumberTwoMovement::healthPlayer);
}

std::int32_t PlayerNumberTwoMovement::perHealthLeft() { return healthPlayer ? healthPlayer->perHealthLeft() : 0; }

void PlayerNumberTwoMovement::resetDameHealth() {
  if (healthPlayer) healthPlayer->resetDame();
}

void PlayerNumberTwoMovement::revivePlayer() {
  if (healthPlayer) healthPlayer->RevivePlayer();
}

void PlayerNumberTwoMovement::onFirstFrame() {
  Instance = this;
  // The lookup overwrites a healthPlayer set through the field table, even with null when the
  // object has no HealthScript.
  healthPlayer = object().getComponent<HealthScript>();
}

void PlayerNumberTwoMovement::onFrame() {
  if (movement) movement->setHV(sb::input::axis("Horizontal2"), sb::input::axis("Vertical2"));
}

SB_COMPONENT(PlayerNumberTwoMovement);
