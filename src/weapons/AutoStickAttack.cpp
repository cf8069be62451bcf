#include "weapons/AutoStickAttack.h"

#include "platform/physics/contact.h"
#include "weapons/StickWeaponScript.h"

void AutoStickAttack::onFirstFrame() { stick = object().getComponentInParent<StickWeaponScript>(); }

void AutoStickAttack::onTriggerEnter(const sb::Contact& c) {
  if (!stick || stick->attacked || !c.otherObject) return;
  // A weapon never held counts as the enemy's, so it swings at the player's zones.
  tagg = stick->ofPlayer ? "SLOWTRIGGER" : "SLOW_PLAYER";
  if (!c.otherObject->compareTag(tagg)) return;
  const sb::Vec2 from = object().position().xy();
  stick->attack_Stick(c.otherObject->position().xy() - from, from);
}

SB_COMPONENT(AutoStickAttack);
