#pragma once
// The body-part component on every part of every fighter: it configures its piece of the rig on creation (from the
// rig table, fighter/rig_table.h), takes every push through its windows, flashes and blocks after a hit, carries
// out what the contact rules (fighter/contact_rules.h) make of a contact, lets attack parts strike on their own,
// and throws itself away at death.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/physics/body.h"
#include "platform/physics/contact.h"
#include "platform/physics/joints.h"
#include "platform/render/sprite.h"
#include "platform/runtime/fields.h"

class MovementScript;
class SetupScript;
class HealthScript;
class StickWeaponScript;
class PickUpWeapon;
namespace contact {
struct Part;
struct Other;
struct Outcome;
}  // namespace contact

// Angle limits of a hinge, in degrees.
struct JointAngleLimits {
  float min = 0;
  float max = 0;
};

class SwapColorOnHit : public sb::Behavior {
 public:
  sb::Ref<sb::Body> rg2d;
  sb::Ref<MovementScript> movement;
  std::vector<sb::Ref<sb::Sprite>> spr;
  sb::Color colorHit{};
  sb::Color colorHitA{};
  sb::Color colorNormal{};
  sb::Ref<SetupScript> setup;
  float timedelay = 0;
  std::string nameTag;        // hit label; empty on an attack part
  std::string nameTagAttack;  // "Attack" on an attack part
  std::string tagHit;         // tag of the other side's attack parts
  bool isHit = false;
  float power = 0;
  bool isPlayer = false;
  bool shield = false;  // one-frame shield after damage
  bool isHead = false;
  sb::Ref<HealthScript> healthScript;
  bool blockdame = false;  // block window: every contact is ignored
  sb::Ref<sb::SceneObject> goTrigger;
  std::string tagName;  // the side name
  bool isBody = false;
  bool isLeg = false;  // can hold a weapon; pushes are shared with LegLess
  bool isHand = false;
  sb::Ref<SwapColorOnHit> LegLess;
  float ratioAddForceHit = 0.6f;
  float ratioAddForceDame = 7.0f;
  sb::Ref<StickWeaponScript> stickWeapon;
  sb::Ref<PickUpWeapon> pickUp;
  bool death = false;
  std::string tagTriggerCheckAttack;
  sb::Ref<sb::SceneObject> trans_pointAT;
  bool autoAttack = false;
  float ratioAttack = 100;  // percent
  bool isColorLocal = false;
  sb::Color ColorLocal{};
  std::int32_t orderLayerNormal = 0;
  bool modeBoxer_Fix = false;
  bool modeBoxer = false;
  bool isVibration = false;
  bool callStart = false;
  bool bolbox = false;
  sb::Ref<sb::SceneObject> boxBoxCollider;
  bool fixWeapon = false;
  JointAngleLimits limit{};
  std::string nameboxBoxColl;
  bool delayAddForce = false;  // push window
  sb::Ref<SwapColorOnHit> tempSwap;
  bool blockdame_death = false;  // the block window is permanent
  bool attacked = false;         // automatic-strike window
  float ratioPowerAttack = 0.26f;
  bool blockAddforceFixLeg = false;

  static void describe(sb::FieldTable<SwapColorOnHit>& t);

  // Pushes.
  void add_force(sb::Vec2 direction, float ratio);
  void add_forceFix_Leg(sb::Vec2 direction, float ratio);
  void add_froce_fixStay(sb::Vec2 direction, float ratio);

  // Short-lived states.
  void firstFrameSetup();  // run by the platform before the first frame; spawners run it again after offCalls()
  void offCalls();
  void changeColorOnHit();
  sb::Routine delayShield();
  void BlockDame_();
  void BlockDame_Death();
  void add_froceOnDeath();
  void Destroythisgo(float time);
  void revivePlayer();

  // Damage and strikes.
  void changeHealth(std::int32_t value);
  void addForce_Attack(sb::Vec2 direction);

  // Resolves one contact that began with `other` at world point p (the contact-begin hook calls this).
  void resolveContact(sb::SceneObject& other, sb::Vec2 p);

  void onCreate() override;
  void onFirstFrame() override;
  void onDisable() override;
  void onContactBegin(const sb::Contact& c) override;
  void onTriggerEnter(const sb::Contact& c) override;
  void onTriggerStay(const sb::Contact& c) override;

  sb::FixedJoint* ownFixedJoint() const { return fixedJoint_.get(); }

 private:
  sb::Routine delayHit();
  sb::Routine delayBlockDame();
  sb::Routine DelayAddForce();
  sb::Routine delayAttack();
  sb::Routine delay_blockAddforceFixLeg();
  sb::Routine waitEndFrame(sb::Vec3 p, std::string text);

  // Set-up on creation, in its order.
  void findReferences();
  void takeLayerAndSide();
  void decideKind();
  void applyRigRow();
  void addLegCorrector();
  void applyBoxerTuning();
  void setUpKnee();
  void addExtraCollider(const std::string& templatePath, const std::string& sibling);
  void ignoreOwnColliderWith(const std::string& sibling);

  // The contact rules (fighter/contact_rules.h) decide; these carry the outcome out.
  contact::Part rulesView() const;
  contact::Other otherView(const sb::SceneObject& other, const SwapColorOnHit* o, const StickWeaponScript* w) const;
  void pushAway(sb::Vec2 away, float ratio);
  void hurt(std::int32_t damage, sb::Vec2 p, const std::string& blow);
  void hazardDamage(sb::SceneObject& other, sb::Vec2 p, std::int32_t amount);
  void weaponStrike(StickWeaponScript& w, const sb::SceneObject& other, sb::Vec2 p, const contact::Outcome& out);
  void attackClash(SwapColorOnHit& o, const sb::SceneObject& other, sb::Vec2 p);
  void headToHead(SwapColorOnHit& o, sb::Vec2 p, const contact::Outcome& out);
  void bodyContact(SwapColorOnHit& o, const sb::SceneObject& other, sb::Vec2 p, const contact::Outcome& out);

  void autoStrike(const sb::Contact& c);
  void weaponHandPush(const sb::Contact& c);

  void paintSprites(sb::Color color, int order);
  void paintSprites(sb::Color color);
  void hitEffects(sb::Vec2 p) const;
  void hitSmoke(sb::Vec2 p) const;
  void floatingText(sb::Vec2 p, const std::string& blow);
  void startShield();
  sb::Vec2 ownPosition() const;
  sb::SceneObject* siblingNamed(const std::string& name) const;

  sb::Ref<sb::FixedJoint> fixedJoint_;
};
