#pragma once
// A hand-held weapon: lies free in the arena, is welded to a hand on pick-up, strikes the other side.
// The weapon kinds (stick, sword, dagger, baton, nunchaku, axe, gun frames) are flags on this one component.
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

namespace sb {
class Body;
class FixedJoint;
class Sprite;
class SceneObject;
struct Contact;
}  // namespace sb
class MovementScript;
class PickUpWeapon;
class SwapColorOnHit;

class StickWeaponScript : public sb::Behavior {
 public:
  sb::Color32 colorNormal{};
  sb::Color32 colorBlock{};
  std::vector<sb::Ref<sb::Sprite>> sprs;
  bool used = false;
  sb::Ref<sb::FixedJoint> fixedJoint;  // the weld to the hand
  bool ofPlayer = false;
  sb::Ref<sb::Body> rg2d;
  float power = 2000.0f;
  sb::Ref<MovementScript> movement;
  int wp_maskOfPlayer = 0;
  int wp_maskOfEnemy = 0;
  int MaskLimit = 0;
  float frequencyFj = 16.0f;
  float breakForce = 3000.0f;
  std::string layerOfBoss;
  sb::Ref<PickUpWeapon> pickUp;
  sb::Ref<SwapColorOnHit> swapColorOnHit;
  bool blockdame = false;
  bool attacked = false;
  bool isDagger = false;
  bool isBaton = false;
  bool isNunchake = false;
  sb::Ref<StickWeaponScript> stickParent;
  bool isNunchakeChil = false;
  sb::Ref<StickWeaponScript> stickChil;
  sb::Ref<sb::SceneObject> transAxe;
  int countBlockDame = 0;
  int countBlockDameLate = 0;
  bool contactPlatform = false;
  bool contactWeapon = false;

  static void describe(sb::FieldTable<StickWeaponScript>& t);

  // Attach to a hand. pos: world position of the hand's grip point. The weapon owns mounting and releasing; the
  // hand only asks for them and watches whether the weapon is still its own (pickUp) and in its hand.
  void SetupStick(sb::Body* rg2d, sb::Vec3 pos, std::string layerName, bool stateOfP, MovementScript* movementTemp,
                  sb::Ref<PickUpWeapon> pickUpTemp, SwapColorOnHit* swapTemp, bool isLeft);
  // Release: the weapon is flung away from the hand and falls free.
  void resetStick();
  // Push the weapon along direction, and with it the holding hand and the holder.
  void addFoce_(sb::Vec2 direction);
  // Gun recoil: the kick, and the nudge before it.
  void addFoce_Pistol(sb::Vec2 direction);
  void addFoce_Pistol_01(sb::Vec2 direction);
  // Swing impulse at a world point.
  void attack_Stick(sb::Vec2 direction, sb::Vec2 pos);
  // Open or extend the block window.
  void resetBlockDame();
  void resetContactPlatform();
  void resetContactWeapon();
  void fixNunchakeChil();

  void onCreate() override;
  void onFrame() override;
  void onContactBegin(const sb::Contact& c) override;
  void onContactStay(const sb::Contact& c) override;
  void onDisable() override;

 private:
  sb::Routine delay_resetContactPlatform();
  sb::Routine delay_resetContactWeapon();
  sb::Routine delay_attack_stick();
  sb::Routine delay_BlockDame();

  void colorSprites();
  void mountInHand(sb::Body* handBody, sb::Vec3 pos, bool isLeft);
  int weaponLayer() const;
  void ignoreHolderPairs(const std::string& holderLayer, bool ignore) const;
  void releaseHolderPairs() const;
  bool sameSideHolds(const std::string& holderLayer) const;  // another weapon of this side is held
  void pushWeapon(sb::Vec2 direction, float handRatio, float weaponFactor, bool pushHolder);
  void platformRebound(const sb::Contact& c);
  void weaponClash(const sb::Contact& c);
  void watchJoint();

  sb::Ref<sb::SceneObject> hand_;  // the holding hand's object, while held
};
