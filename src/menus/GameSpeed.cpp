/*
 * Copies either a pinned speed or the stored GAMESPEED into BadLogic::speedVelocity.
 */
#include "menus/GameSpeed.h"

#include "fighter/BadLogic.h"
#include "platform/store/store.h"

namespace game_speed {
namespace {
std::optional<float>& pinnedSpeed() {
  static std::optional<float> s;
  return s;
}
}  // namespace

void copyStoredIntoPlay() { BadLogic::speedVelocity = pinnedSpeed().value_or(sb::store().getFloat("GAMESPEED")); }

// An empty value removes the pin but leaves speedVelocity unchanged until the next copy.
void pin(std::optional<float> speed) {
  pinnedSpeed() = speed;
  if (speed) BadLogic::speedVelocity = *speed;
}

std::optional<float> pinned() { return pinnedSpeed(); }

}  // namespace game_speed
