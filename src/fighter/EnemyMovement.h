#pragma once
// A computer enemy's controller: heads for the player, backs off or breaks away when close, and runs a
// short evasion sequence when told to (switchDirection).
#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class MovementScript;
class HealthScript;

class EnemyMovement : public sb::Behavior {
 public:
  sb::Ref<MovementScript> movement;
  sb::Ref<sb::SceneObject> transPlayer;     // the target point
  sb::Ref<HealthScript> targetMovement;     // the target's health
  float rangeAttack = 0;
  float distance = 0;
  sb::Vec3 direction{};
  sb::Ref<sb::SceneObject> pointCenter;     // own "CenterPoint"
  bool inRanger = true;
  bool switchDirec = false;   // an evasion sequence is running
  bool moveBackward = false;  // evasion phase 1
  bool move90 = false;        // evasion phase 2
  bool modeBoxer = false;
  bool callStart = false;
  bool blockSwitch = false;

  static void describe(sb::FieldTable<EnemyMovement>& t);

  // The first-frame set-up. Spawners call it right after creating an enemy; only the first run acts.
  void firstFrameSetup();
  void switchDirection();

  void onFirstFrame() override;
  void onFrame() override;
  void onDisable() override;

 private:
  sb::Routine delay_swithDirection();

  void steer();
  void measureRange();
};
