#include "weapons/PickUpWeapon.h"

#include "fighter/HealthScript.h"
#include "fighter/MovementScript.h"
#include "fighter/SetupScript.h"
#include "fighter/SwapColorOnHit.h"
#include "platform/physics/body.h"
#include "platform/physics/contact.h"
#include "platform/runtime/runtime.h"
#include "weapons/StickWeaponScript.h"

namespace {
constexpr double kGripFixSeconds = 0.5;  // real time
constexpr double kHandBusySeconds = 2.0;  // real time after a release
}  // namespace

void PickUpWeapon::describe(sb::FieldTable<PickUpWeapon>& t) {
  t.field("pointWeapon", &PickUpWeapon::pointWeapon).field("isLeft", &PickUpWeapon::isLeft);
}

void PickUpWeapon::onFirstFrame() {
  Instance = this;
  rg2d = object().getComponent<sb::Body>();
  picked = false;
  if (const SetupScript* setup = object().getComponentInParent<SetupScript>()) {
    layerName = setup->fix_nameOfLayer;
    ofPlayer = setup->isPlayerSide();
  }
  movement = object().getComponentInParent<MovementScript>();
  health = object().getComponentInParent<HealthScript>();
  hadHealth_ = static_cast<bool>(health);
  swapColor = object().getComponent<SwapColorOnHit>();
  createGripFix();
}

void PickUpWeapon::createGripFix() {
  sb::SceneObject& fix = sb::rt().instantiate("TriggerFixWeapon");
  fix.setTag(object().tag());
  fix.setPosition(pointWeapon ? pointWeapon->position() : object().position());
  fix.setParent(&object(), true);
  fix.setActive(false);
  triggerFixWeapon = &fix;
}

void PickUpWeapon::onContactBegin(const sb::Contact& c) { tryPickUp(c); }

void PickUpWeapon::onContactStay(const sb::Contact& c) { tryPickUp(c); }

void PickUpWeapon::tryPickUp(const sb::Contact& c) {
  if (holderGone() || picked) return;
  if (!c.otherObject || !c.otherObject->compareTag("Weapon_Stick")) return;
  StickWeaponScript* weapon = c.otherObject->getComponent<StickWeaponScript>();
  if (!weapon || weapon->used) return;
  if (weapon->isNunchakeChil) weapon = weapon->stickParent.get();
  if (!weapon) return;
  stickWeapon = weapon;
  const sb::Vec3 grip = pointWeapon ? pointWeapon->position() : object().position();
  weapon->SetupStick(rg2d.get(), grip, layerName, ofPlayer, movement.get(), Instance, swapColor.get(), isLeft);
  picked = true;
  check_();
}

bool PickUpWeapon::holderGone() const {
  // A hand left over from a removed fighter must not pick up: the weapon would go down with the hand.
  if (!health) return hadHealth_;
  return health->deathed;
}

void PickUpWeapon::check_() {
  if (!triggerFixWeapon) return;
  triggerFixWeapon->setActive(true);
  start(delayCheck());
}

sb::Routine PickUpWeapon::delayCheck() {
  co_await sb::WaitReal{kGripFixSeconds};
  if (triggerFixWeapon) triggerFixWeapon->setActive(false);
}

void PickUpWeapon::_freeWeapon() {
  if (!stickWeapon) return;
  if (holds(*stickWeapon)) stickWeapon->resetStick();
  resetPickUp();
}

bool PickUpWeapon::holds(const StickWeaponScript& weapon) const { return weapon.used && weapon.pickUp == this; }

// One cool-down a release: the after-frame check does not start a second one.
void PickUpWeapon::resetPickUp() {
  if (!picked || delayOff) return;
  delayOff = true;
  start(delay_resetPickUp());
}

sb::Routine PickUpWeapon::delay_resetPickUp() {
  co_await sb::WaitReal{kHandBusySeconds};
  stickWeapon.reset();
  picked = false;
  delayOff = false;
}

void PickUpWeapon::onAfterFrame() {
  if (!picked || delayOff) return;
  const bool stillInHand = stickWeapon && stickWeapon->object().parent() == &object();
  if (stillInHand) return;
  resetPickUp();
}

// Deactivation stops the routines that hide the grip fix and end the cool-down: a woken hand holds what it held and
// is free again if it was cooling down.
void PickUpWeapon::onDisable() {
  if (object().activeInHierarchy()) return;
  if (triggerFixWeapon) triggerFixWeapon->setActive(false);
  if (delayOff) {
    stickWeapon.reset();
    picked = false;
    delayOff = false;
  }
}

SB_COMPONENT(PickUpWeapon);
