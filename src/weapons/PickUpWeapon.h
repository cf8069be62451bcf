#pragma once
// A weapon hand: picks up a free weapon on touch and releases it when the fighter dies.
#include <string>

#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

namespace sb {
class Body;
class SceneObject;
struct Contact;
}  // namespace sb
class StickWeaponScript;
class MovementScript;
class HealthScript;
class SwapColorOnHit;

class PickUpWeapon : public sb::Behavior {
 public:
  sb::Ref<PickUpWeapon> Instance;  // the hand itself, handed to the weapon
  bool picked = false;
  sb::Ref<StickWeaponScript> stickWeapon;
  sb::Ref<sb::Body> rg2d;
  sb::Ref<sb::SceneObject> pointWeapon;  // the grip point
  std::string layerName;
  bool ofPlayer = false;
  sb::Ref<MovementScript> movement;
  sb::Ref<HealthScript> health;
  sb::Ref<SwapColorOnHit> swapColor;
  bool isLeft = false;
  sb::Ref<sb::SceneObject> triggerFixWeapon;
  bool delayOff = false;

  static void describe(sb::FieldTable<PickUpWeapon>& t);

  // Show the grip-fix object for 0.5 s of real time.
  void check_();
  // Release the held weapon (the holder died). A weapon another hand has picked up since is not this hand's to
  // release.
  void _freeWeapon();
  // Free the hand 2 s of real time later.
  void resetPickUp();
  // The weapon is this hand's: held by it and not taken by another hand since.
  bool holds(const StickWeaponScript& weapon) const;

  void onFirstFrame() override;
  void onContactBegin(const sb::Contact& c) override;
  void onContactStay(const sb::Contact& c) override;
  void onAfterFrame() override;
  void onDisable() override;

 private:
  sb::Routine delayCheck();
  sb::Routine delay_resetPickUp();

  void tryPickUp(const sb::Contact& c);
  bool holderGone() const;  // dead, or its fighter is no more
  void createGripFix();

  bool hadHealth_ = false;
};
