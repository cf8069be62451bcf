#pragma once
// The only component that steers a fighter: it turns the steering input (h, v) into a spin and a
// velocity of the main body, takes the knockbacks that lock the steering for a while, and keeps the
// fighter's gravity pointing away from the arena's middle line y = 0.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"
#include "platform/physics/body.h"

class EnemyMovement;

class MovementScript : public sb::Behavior {
 public:
  sb::Ref<sb::Body> rigi2d;  // the main body
  float moveSpeed = 0;       // per-axis cap on the velocity that steering may still add to
  float h = 0;
  float v = 0;
  float angleTemp = 0;   // degrees, atan2(v, h)
  float speedTemp = 0;   // current steering speed; steering adds it to the velocity per 1/60 s
  std::vector<sb::Ref<sb::Body>> rigi2dAll;
  float gravity = 1;
  bool isUp = false;     // main body above y = 0: gravity reversed
  float power = 0;       // knockback strength
  bool isAdded = false;  // control lock
  float timeLockControl = 0;  // seconds of scaled time
  float speedRo = 1;
  sb::Ref<EnemyMovement> enemyMovemet;
  bool inranger = false;  // steering adds no velocity
  float speedVelocity = 0;  // build-up of speedTemp per 1/60 s of frame time
  bool addForceFixAI = false;  // rebound window
  std::int32_t countAdd = 0;
  std::int32_t countAddLate = 0;
  bool delayAddForce = false;  // knockback window

  static void describe(sb::FieldTable<MovementScript>& t);

  void setHV(float hTemp, float vTemp);
  void SetGravity(float value);
  void checkGravity();
  // Knockback away from a contact: replaces the velocity by its product with the unit direction,
  // pushes, and locks steering.
  void add_force(sb::Vec2 direction);
  // Weaker rebound that does not lock steering; tells an enemy controller to break off.
  void add_force_FixAI(sb::Vec2 direction);
  void revivePlayer();

  void onFirstFrame() override;
  void onFrame() override;
  void onStep() override;
  void onDisable() override;

 private:
  sb::Routine _delayAddForce();
  sb::Routine delayAdded();
  sb::Routine delay_addForceFixAI();

  void gatherBodies();
  void spin(float dt);
  void steerVelocity(float frames);  // frames: the time pushed for, in 1/60 s
  void followGravityLine();
};
