#pragma once
// The second joystick's controller (two-player levels): axes "Horizontal2" and "Vertical2".
#include <cstdint>

#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class MovementScript;
class HealthScript;

class PlayerNumberTwoMovement : public sb::Behavior {
 public:
  static inline sb::Ref<PlayerNumberTwoMovement> Instance;  // the most recently started second-player controller
  sb::Ref<MovementScript> movement;
  sb::Ref<HealthScript> healthPlayer;

  static void describe(sb::FieldTable<PlayerNumberTwoMovement>& t);

  std::int32_t perHealthLeft();
  void resetDameHealth();
  void revivePlayer();

  void onFirstFrame() override;
  void onFrame() override;
};
