#pragma once
// The first joystick's controller: writes the axes "Horizontal" and "Vertical" into the fighter's
// movement controller every frame, and gives the match code a handle on the fighter's health.
#include <cstdint>

#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class MovementScript;
class HealthScript;

class PlayerMovement : public sb::Behavior {
 public:
  static inline sb::Ref<PlayerMovement> Instance;  // the most recently started first-player controller
  sb::Ref<MovementScript> movement;
  sb::Ref<HealthScript> healthPlayer;

  static void describe(sb::FieldTable<PlayerMovement>& t);

  std::int32_t perHealthLeft();
  void resetDameHealth();
  void revivePlayer();

  void onFirstFrame() override;
  void onFrame() override;
};
