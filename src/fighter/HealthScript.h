#pragma once
// Health on the fighter root: counts the damage the body parts deal, tints two overlay sprites with it,
// runs the death (slow motion, the end of the player's match or the removal of an enemy, the ragdoll
// coming apart one step per frame) and, for the player, the revive at the world origin.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/body.h"
#include "platform/runtime/scene_object.h"
#include "platform/physics/joints.h"
#include "platform/render/sprite.h"
#include "platform/runtime/fields.h"

class MovementScript;
class AutoCheckOut;
class SwapColorOnHit;

class HealthScript : public sb::Behavior {
 public:
  std::int32_t health = 0;
  std::int32_t dame = 0;
  bool isPlayer = false;
  sb::Ref<MovementScript> movement;
  bool deathed = false;
  sb::Ref<sb::SceneObject> centerTrans;
  std::vector<sb::Ref<sb::Sprite>> SPR_S_C{2};  // the two damage overlay sprites
  sb::Color32 colorDame{};
  bool endlessMode = false;
  sb::Ref<AutoCheckOut> autoCheckOut;
  sb::Ref<sb::SceneObject> headTrans;
  std::vector<sb::Ref<sb::FixedJoint>> fixedJoints;
  std::vector<sb::Ref<sb::HingeJoint>> hingeJoints;
  std::vector<sb::Ref<SwapColorOnHit>> swapColorOnHits;
  bool inRevive = false;
  sb::Vec3 posHead{0, 0, 0};
  std::vector<float> valueInertia;

  static void describe(sb::FieldTable<HealthScript>& t);

  void changeHealth(std::int32_t value);
  std::int32_t perHealthLeft() const;
  void changeColorWithPerDame();
  void death();
  void resetDame();
  void RevivePlayer();

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onStep() override;
  void onDisable() override;

 private:
  sb::Routine _delay();
  sb::Routine delayGameover();
  sb::Routine delay_getEnemy();
  sb::Routine delay_revivePlayer();

  void gatherJointsAndParts();
  void gatherHingeJoints();
  void setDameAlpha();
  void holdAtOrigin();
  void holdAtRest();
  void dieAsPlayer();
  void dieAsEnemy();
  void throwPartsApart();
  void beginRevive();
  void endRevive();
  void restoreAfterHold();
  void setPlayerLayerSelfCollision(bool collide);

  bool reviving_ = false;  // from RevivePlayer() to the end of the hold
  std::vector<sb::Ref<sb::Body>> heldBodies_;  // every body of the fighter while a revive holds it
};
