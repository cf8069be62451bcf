#pragma once
// The game speed a level is played at: the stored "GAMESPEED", copied into BadLogic::speedVelocity before
// every level load. Tests and benchmarks can pin a speed (--game-speed) that the copy then uses instead.
#include <optional>

namespace game_speed {

void copyStoredIntoPlay();
void pin(std::optional<float> speed);
std::optional<float> pinned();

}  // namespace game_speed
