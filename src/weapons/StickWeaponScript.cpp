#include "weapons/StickWeaponScript.h"

#include "fighter/BadLogic.h"
#include "fighter/MovementScript.h"
#include "fighter/SwapColorOnHit.h"
#include "platform/physics/body.h"
#include "platform/physics/contact.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics_world.h"
#include "platform/render/sprite.h"
#include "platform/runtime/runtime.h"

namespace {
constexpr double kLatchSeconds = 1.0;      // clash, platform and swing latches (real time)
constexpr double kBlockCheckSeconds = 0.25;  // block window checks (real time)

// A layer missing from the project leaves the object where it is.
void setLayerByName(sb::SceneObject& o, const char* name) {
  const int layer = sb::rt().project().layerIndex(name);
  if (layer >= 0) o.setLayer(layer);
}
}  // namespace

void StickWeaponScript::describe(sb::FieldTable<StickWeaponScript>& t) {
  t.field("colorNormal", &StickWeaponScript::colorNormal)
      .field("colorBlock", &StickWeaponScript::colorBlock)
      .field("isDagger", &StickWeaponScript::isDagger)
      .field("isBaton", &StickWeaponScript::isBaton)
      .field("isNunchake", &StickWeaponScript::isNunchake)
      .field("stickParent", &StickWeaponScript::stickParent)
      .field("isNunchakeChil", &StickWeaponScript::isNunchakeChil)
      .field("stickChil", &StickWeaponScript::stickChil);
}

void StickWeaponScript::onCreate() {
  frequencyFj = 16.0f;
  breakForce = 3000.0f;
  power = BadLogic::powerOfStick;
  rg2d = object().getComponent<sb::Body>();
  fixedJoint = object().getComponent<sb::FixedJoint>();
  // The second nunchaku part keeps the joint to its main part as the template made it.
  if (!isNunchakeChil && fixedJoint) {
    fixedJoint->setFrequency(frequencyFj);
    fixedJoint->setBreakForce(breakForce);
    fixedJoint->setEnabled(false);
  }
  used = false;
  colorSprites();
  ofPlayer = false;
  blockdame = false;
  const sb::Project& project = sb::rt().project();
  wp_maskOfEnemy = project.layerIndex("WeaponEnemy");
  wp_maskOfPlayer = project.layerIndex("WeaponPlayer");
  MaskLimit = project.layerIndex("LIMIT");
  if (rg2d) rg2d->setInertia(0.1f);
  if (sb::SceneObject* axe = object().findChild("AxeCollider")) {
    transAxe = axe;
    axe->setTag("Untagged");
  }
  // No Box2D bullet, held or free: the time-of-impact pass moves a bullet and the body part it strikes alone,
  // ignoring joints, and tore the struck fighters' welds open (weld drift up to 1.3 in the weapon arena). A weapon
  // moves at most about 1 unit a step, half the arena walls' thickness.
  if (rg2d) rg2d->setContinuous(false);
}

void StickWeaponScript::colorSprites() {
  sprs.clear();
  for (sb::Sprite* s : object().getComponentsInChildren<sb::Sprite>(true)) {
    sprs.emplace_back(s);
    if (s->object().compareTag("BLOCKCOLOR")) {
      s->setColor32(colorBlock);
      s->sortingOrder = -1;
    } else {
      s->setColor32(colorNormal);
      s->sortingOrder = -2;
    }
  }
}

int StickWeaponScript::weaponLayer() const { return ofPlayer ? wp_maskOfPlayer : wp_maskOfEnemy; }

void StickWeaponScript::ignoreHolderPairs(const std::string& holderLayer, bool ignore) const {
  const int weapon = weaponLayer();
  const int holder = sb::rt().project().layerIndex(holderLayer);
  if (weapon < 0) return;
  if (holder >= 0) sb::physics().ignoreLayerCollision(holder, weapon, ignore);
  if (MaskLimit >= 0) sb::physics().ignoreLayerCollision(weapon, MaskLimit, ignore);
}

void StickWeaponScript::SetupStick(sb::Body* rg2dHand, sb::Vec3 pos, std::string layerName, bool stateOfP,
                                   MovementScript* movementTemp, sb::Ref<PickUpWeapon> pickUpTemp,
                                   SwapColorOnHit* swapTemp, bool isLeft) {
  if (isNunchake && stickChil)
    stickChil->SetupStick(rg2dHand, pos, layerName, stateOfP, movementTemp, pickUpTemp, swapTemp, isLeft);
  swapColorOnHit = swapTemp;
  pickUp = pickUpTemp;
  hand_ = rg2dHand ? &rg2dHand->object() : nullptr;
  ofPlayer = stateOfP;
  movement = movementTemp;
  if (!isNunchakeChil) mountInHand(rg2dHand, pos, isLeft);
  used = true;
  layerOfBoss = layerName;
  if (weaponLayer() >= 0) object().setLayer(weaponLayer());
  ignoreHolderPairs(layerName, true);
  if (transAxe) {
    transAxe->setTag("SPIKES");
    setLayerByName(*transAxe, stateOfP ? "SAWofPLAYER" : "AXEofE");
  }
}

void StickWeaponScript::mountInHand(sb::Body* handBody, sb::Vec3 pos, bool isLeft) {
  object().setPosition(pos);
  if (handBody) object().setParent(&handBody->object(), true);
  if (isDagger) {
    object().setLocalRotation(isLeft ? 0.0f : 180.0f);
  } else if (isBaton) {
    object().setLocalRotation(180.0f);
    object().setLocalScale(isLeft ? sb::Vec3{-1, -1, 1} : sb::Vec3{-1, 1, 1});
  } else {
    object().setLocalRotation(-90.0f);
  }
  if (fixedJoint) {
    // Connect before enabling, so the weld never holds on to the world for a step.
    fixedJoint->setConnectedBody(handBody);
    fixedJoint->setEnabled(true);
  }
}

// The hand is not called: it sees the weapon leave it after the frame and cools down by itself.
void StickWeaponScript::resetStick() {
  if (pickUp && hand_) addFoce_(object().position().xy() - hand_->position().xy());
  if (!isNunchakeChil) {
    used = false;
    if (fixedJoint) {
      fixedJoint->setEnabled(false);
      fixedJoint->setConnectedBody(nullptr);
      fixedJoint->setFrequency(frequencyFj);
      fixedJoint->setBreakForce(breakForce);
    }
  }
  if (!layerOfBoss.empty()) releaseHolderPairs();
  if (!isNunchakeChil) {
    object().setLayer(0);
    object().setParent(nullptr, true);
    swapColorOnHit.reset();
  }
  if (isNunchake && stickChil) stickChil->used = false;
  pickUp = nullptr;
  hand_ = nullptr;
  if (transAxe) {
    setLayerByName(*transAxe, "Axe");
    transAxe->setTag("Untagged");
  }
  layerOfBoss.clear();
}

// The ignored layer pairs are shared by every weapon of a side: they are let go only when the last weapon of that
// side (and, for the holder pair, of that holder layer) is released, or the others would strike their own holders
// and the arena limits.
void StickWeaponScript::releaseHolderPairs() const {
  const int weapon = weaponLayer();
  if (weapon < 0) return;
  const int holder = sb::rt().project().layerIndex(layerOfBoss);
  if (holder >= 0 && !sameSideHolds(layerOfBoss)) sb::physics().ignoreLayerCollision(holder, weapon, false);
  if (MaskLimit >= 0 && !sameSideHolds({})) sb::physics().ignoreLayerCollision(weapon, MaskLimit, false);
}

// Another held weapon on this weapon's layer (with the holder layer given, when one is given); this weapon's own
// nunchaku part does not count.
bool StickWeaponScript::sameSideHolds(const std::string& holderLayer) const {
  for (const StickWeaponScript* w : sb::rt().findObjectsOfType<StickWeaponScript>(true)) {
    if (w == this || w == stickChil.get() || w->stickParent.get() == this) continue;
    if (!w->used || w->layerOfBoss.empty() || w->weaponLayer() != weaponLayer()) continue;
    if (holderLayer.empty() || w->layerOfBoss == holderLayer) return true;
  }
  return false;
}

// Deactivation stops the routines that close the latches: a pooled weapon woken later starts clean.
void StickWeaponScript::onDisable() {
  if (object().activeInHierarchy()) return;
  blockdame = false;
  countBlockDame = 0;
  countBlockDameLate = 0;
  attacked = false;
  contactPlatform = false;
  contactWeapon = false;
}

void StickWeaponScript::onFrame() {
  watchJoint();
  if (isNunchakeChil && stickParent) used = stickParent->used;
}

void StickWeaponScript::watchJoint() {
  if (fixedJoint) return;
  // The physics removed the weld (break force exceeded): take a fresh joint and fall free.
  fixedJoint = &object().addComponent<sb::FixedJoint>();
  resetStick();
}

void StickWeaponScript::onContactBegin(const sb::Contact& c) {
  if (!used || !c.otherObject) return;
  if (c.otherObject->compareTag("platform")) {
    platformRebound(c);
    return;
  }
  weaponClash(c);
}

void StickWeaponScript::onContactStay(const sb::Contact& c) {
  if (!used || !c.otherObject) return;
  weaponClash(c);
}

void StickWeaponScript::platformRebound(const sb::Contact& c) {
  if (contactPlatform || attacked || c.pointCount < 1) return;
  if (movement) movement->add_force_FixAI(object().position().xy() - c.point);
  resetContactPlatform();
}

void StickWeaponScript::weaponClash(const sb::Contact& c) {
  if (!c.otherObject->compareTag("Weapon_Stick")) return;
  if (contactWeapon || attacked || c.pointCount < 1) return;
  attack_Stick(object().position().xy() - c.point, c.point);
  resetContactWeapon();
}

void StickWeaponScript::resetContactPlatform() {
  contactPlatform = true;
  start(delay_resetContactPlatform());
}

void StickWeaponScript::resetContactWeapon() {
  contactWeapon = true;
  start(delay_resetContactWeapon());
}

sb::Routine StickWeaponScript::delay_resetContactPlatform() {
  co_await sb::WaitReal{kLatchSeconds};
  contactPlatform = false;
}

sb::Routine StickWeaponScript::delay_resetContactWeapon() {
  co_await sb::WaitReal{kLatchSeconds};
  contactWeapon = false;
}

void StickWeaponScript::attack_Stick(sb::Vec2 direction, sb::Vec2 pos) {
  attacked = true;
  if (rg2d) rg2d->addForceAtPosition(direction.normalized() * power, pos);
  start(delay_attack_stick());
}

sb::Routine StickWeaponScript::delay_attack_stick() {
  co_await sb::WaitReal{kLatchSeconds};
  attacked = false;
}

void StickWeaponScript::pushWeapon(sb::Vec2 direction, float handRatio, float weaponFactor, bool pushHolder) {
  if (swapColorOnHit) swapColorOnHit->add_force(direction, handRatio);
  if (pushHolder && movement) movement->add_force(direction);
  if (rg2d) rg2d->addForce(direction.normalized() * power * weaponFactor);
}

void StickWeaponScript::addFoce_(sb::Vec2 direction) { pushWeapon(direction, 1.0f, 1.0f, true); }

void StickWeaponScript::addFoce_Pistol(sb::Vec2 direction) { pushWeapon(direction, 0.4f, 0.7f, false); }

void StickWeaponScript::addFoce_Pistol_01(sb::Vec2 direction) { pushWeapon(direction, 0.2f, 0.7f, false); }

void StickWeaponScript::resetBlockDame() {
  ++countBlockDame;
  if (blockdame) return;
  countBlockDameLate = countBlockDame;
  blockdame = true;
  start(delay_BlockDame());
}

sb::Routine StickWeaponScript::delay_BlockDame() {
  co_await sb::WaitReal{kBlockCheckSeconds};
  if (countBlockDame == countBlockDameLate) {
    blockdame = false;
    countBlockDame = 0;
    countBlockDameLate = 0;
  } else {
    countBlockDameLate = countBlockDame;
    start(delay_BlockDame());
  }
}

void StickWeaponScript::fixNunchakeChil() { used = false; }

SB_COMPONENT(StickWeaponScript);
