/*
 * Decides what one contact means for the resolving part by passing a single Outcome down a chain
 * of rule functions. A rule that returns true ends the chain. One that returns false may already
 * have set a push flag, and that flag survives whatever follows. No state is kept between calls,
 * so equal views give equal outcomes.
 */
#include "fighter/contact_rules.h"

namespace contact {

namespace {

bool hazard(const Part& self, const Other& other, Outcome& out) {
  if (other.tag != "SPIKES") return false;
  out.hazardPushes = true;
  if (self.shield) return false;  // pushed, not hurt: the weapon rule may still apply
  out.rule = Rule::HazardHit;
  out.ownDamage = self.taggedHead ? 2 : 1;
  out.text = Text::Blow;
  return true;
}

bool weaponStrike(const Part& self, const Other& other, Outcome& out) {
  if (other.tag != "Weapon_Stick" || !other.isWeapon) return false;
  if (!other.weaponUsed || other.weaponBlocked || other.weaponOfPlayer == self.isPlayer) return false;
  out.rule = Rule::WeaponStrike;
  // The rule is already set, so a shielded hit part still ends the chain here, with no damage,
  // text or smoke.
  if (!self.isHit) {
    out.smoke = true;
  } else if (!self.shield) {
    out.ownDamage = 1;
    out.text = Text::Blow;
  }
  return true;
}

bool usable(const Other& other) {
  // The other part's shield is not tested: a shielded part can still strike, one in its block
  // window cannot.
  return other.isPart && !other.part.modeBoxerFix && other.part.enabled && !other.part.blockdame;
}

bool attackClash(const Part& self, const Other& other, Outcome& out) {
  if (!self.isPlayer || self.isHit || self.modeBoxer || self.modeBoxerFix || other.tag != "EnemyAttack") return false;
  if (!usable(other)) return false;
  out.rule = Rule::AttackClash;
  out.smoke = true;
  return true;
}

bool attackPartHit(const Part& self, const Other& other, Outcome& out) {
  if (self.tagHit.empty() || other.tag != self.tagHit) return false;
  if (!self.isHit || !usable(other) || self.taggedLeg) return false;
  out.attackPartPushes = true;
  if (self.shield) return false;  // pushed, but shielded: the head rules may still apply
  out.rule = Rule::AttackPartHit;
  out.ownDamage = self.taggedHead ? 2 : 1;
  out.text = Text::Blow;
  return true;
}

bool headToHead(const Part& self, const Other& other, Outcome& out) {
  if (!self.isHead || !self.isPlayer || self.modeBoxerFix || other.tag != "HEAD") return false;
  // usable() is not called here because it would also turn away a head with modeBoxerFix set,
  // which this rule accepts.
  if (!other.isPart || !other.part.enabled || other.part.blockdame) return false;
  out.rule = Rule::HeadToHead;
  // Each shield counts separately: if only the resolving head is shielded, it loses 0 and the
  // other loses 2.
  out.otherDamage = other.part.shield ? 0 : 2;
  if (!self.shield) {
    out.ownDamage = 2;
    out.text = Text::Bounce;
  }
  return true;
}

bool bodyContact(const Part& self, const Other& other, Outcome& out) {
  if (!self.isHit || self.modeBoxerFix || self.isHead || !other.differentLayer || !other.isPart) return false;
  const Part& o = other.part;
  if (o.tagName == self.tagName || !o.isHit || !usable(other)) return false;
  out.rule = Rule::BodyContact;
  // Touching a part that is not a head still claims the rule, with zero damage.
  if (o.isHead && !self.shield) {
    out.ownDamage = 1;
    out.text = Text::Butt;
  }
  return true;
}

void bump(const Part& self, const Other& other, Outcome& out) {
  if (self.death || !other.isPart || !other.partHasMovement || other.partReboundOpen) return;
  if (other.sameFighter || other.part.isPlayer != self.isPlayer) return;
  out.rule = Rule::Bump;
}

}  // namespace

// The rules are tried in order; the first that applies ends the resolution.
Outcome decide(const Part& self, const Other& other) {
  Outcome out;
  if (self.blockdame) return out;
  // Short-circuiting keeps later rules from overwriting the winner; a shielded part on spikes can
  // reach bump() with hazardPushes still true.
  if (hazard(self, other, out) || weaponStrike(self, other, out) || attackClash(self, other, out) ||
      attackPartHit(self, other, out) || headToHead(self, other, out) || bodyContact(self, other, out))
    return out;
  bump(self, other, out);
  return out;
}

}  // namespace contact
