#pragma once
// The contact rules of a body part as a pure function: from what the resolving part and the other object are to
// what the contact becomes (a hazard hit, a weapon strike, a clash, a hit by an attack part, a head-to-head, a
// body contact, a bump within a side, or nothing), with the damage it deals and the text it shows. The body part
// (SwapColorOnHit) gathers the two views and carries the outcome out; tests read the rules without a world.
#include <cstdint>
#include <string>

namespace contact {

// A body part as the rules see it.
struct Part {
  bool isHit = false;  // a hit part; otherwise an attack part
  bool isHead = false;
  bool isPlayer = false;
  bool shield = false;
  bool blockdame = false;
  bool modeBoxer = false;
  bool modeBoxerFix = false;
  bool enabled = true;
  bool death = false;
  bool taggedHead = false;  // its object's tag is "HEAD"
  bool taggedLeg = false;   // its object's tag is "LEG"
  std::string tagName;      // the side name
  std::string tagHit;       // on a hit part, the tag of the other side's attack parts
};

// The other object of a contact.
struct Other {
  std::string tag;
  bool isWeapon = false;  // carries a held-weapon component
  bool weaponUsed = false;
  bool weaponBlocked = false;
  bool weaponOfPlayer = false;
  bool isPart = false;  // carries a body part, described by `part`
  Part part;
  bool partHasMovement = false;
  bool partReboundOpen = false;  // its fighter's rebound window is open
  bool differentLayer = false;   // lies on another collision layer than the resolving part
  bool sameFighter = false;      // belongs to the resolving part's own fighter
};

enum class Rule : std::uint8_t {
  Nothing,         // no rule applies, or the resolving part is in its block window
  HazardHit,       // rule 1 with rule 8: damage from a hazard
  WeaponStrike,    // rule 2: a weapon of the other side
  AttackClash,     // rule 3: the player's attack part against an enemy attack part
  AttackPartHit,   // rule 4: struck by an attack part of the other side
  HeadToHead,      // rule 5: the player's head against an enemy head
  BodyContact,     // rule 6: hit parts of the two sides, a head-butt when the other is a head
  Bump,            // rule 7: a part of another fighter of the same side
};

enum class Text : std::uint8_t { None, Blow, Bounce, Butt };  // the second word: the other's blow, or a fixed word

struct Outcome {
  Rule rule = Rule::Nothing;
  // Pushes that a rule gives before it finds the part shielded and the resolution goes on to later rules.
  bool hazardPushes = false;      // the resolving part and its fighter away from the contact (rule 1)
  bool attackPartPushes = false;  // both parts and both fighters apart (rule 4)
  std::int32_t ownDamage = 0;     // before the strength booster
  std::int32_t otherDamage = 0;
  Text text = Text::None;         // the floating text over the resolving part
  bool smoke = false;             // hit smoke instead of hit effects
};

Outcome decide(const Part& self, const Other& other);

}  // namespace contact
