// The contact rules as a pure function of the two parts' kinds: no world, no physics.
#include <gtest/gtest.h>

#include "fighter/contact_rules.h"

namespace {

using contact::Other;
using contact::Part;
using contact::Rule;
using contact::Text;

// Hands made-up descriptions of a part and of what touches it to contact::decide, and checks the
// rule, the damage to each side, the text and the push flags that come back. The builders give a
// plain part, weapon or hazard, and a test then changes just the fields its case depends on.
// partOf copies the part it is given, so flags must be set before wrapping. Each outcome is seen
// from the first argument's side, which is why one pair can give a rule in one order and Nothing
// in the other.
Part enemyPart(bool hit = true) {
  Part p;
  p.isHit = hit;
  p.tagName = "Enemy";
  p.tagHit = hit ? "PlayerAttack" : "";
  return p;
}

// Starts from the enemy part and overwrites what depends on the side, so a default added there
// reaches both sides.
Part playerPart(bool hit = true) {
  Part p = enemyPart(hit);
  p.isPlayer = true;
  p.tagName = "Player";
  p.tagHit = hit ? "EnemyAttack" : "";
  return p;
}

// The layer argument stands for the two sides: it stays true for opponents and is passed as false
// for two parts of the same side.
Other partOf(const Part& part, const char* tag, bool otherLayer = true) {
  Other o;
  o.tag = tag;
  o.isPart = true;
  o.part = part;
  o.partHasMovement = true;
  o.differentLayer = otherLayer;
  return o;
}

// A weapon in use, owned by the side given: weaponOf(true) belongs to the player and so strikes
// enemy parts.
Other weaponOf(bool player) {
  Other o;
  o.tag = "Weapon_Stick";
  o.isWeapon = true;
  o.weaponUsed = true;
  o.weaponOfPlayer = player;
  return o;
}

Other hazard() {
  Other o;
  o.tag = "SPIKES";
  return o;
}

// One row of the table. ownDamage falls on self and otherDamage on the part it touches.
struct Case {
  const char* name;
  Part self;
  Other other;
  Rule rule;
  int ownDamage;
  int otherDamage;
  Text text;
};

TEST(ContactRulesTable, EachKindOfContactBecomesItsRule) {
  Part enemyHead = enemyPart();
  // Both head flags are set together, as they are on every head built in these tests.
  enemyHead.isHead = enemyHead.taggedHead = true;
  Part playerHead = playerPart();
  playerHead.isHead = playerHead.taggedHead = true;
  Part enemyLeg = enemyPart();
  enemyLeg.taggedLeg = true;
  Other freeWeapon = weaponOf(true);
  freeWeapon.weaponUsed = false;
  Other blockedWeapon = weaponOf(true);
  blockedWeapon.weaponBlocked = true;
  // This and the next contact each differ from the "two enemies bump" row by a single flag, so
  // their Nothing can only come from that flag.
  Other sameFighter = partOf(enemyPart(), "BODY", false);
  sameFighter.sameFighter = true;
  Other reboundOpen = partOf(enemyPart(), "BODY", false);
  reboundOpen.partReboundOpen = true;

  // A blow costs 1, or 2 on a head. Rows that show a pair from both ends matter most: a clash and
  // a head-to-head are reported from the player's end only. If the enemy's end answered as well,
  // one meeting of heads would cost each fighter 4 instead of 2.
  const Case cases[] = {
      {"hazard on a torso", enemyPart(), hazard(), Rule::HazardHit, 1, 0, Text::Blow},
      {"hazard on a head", enemyHead, hazard(), Rule::HazardHit, 2, 0, Text::Blow},
      {"weapon on a hit part", enemyPart(), weaponOf(true), Rule::WeaponStrike, 1, 0, Text::Blow},
      {"weapon on an attack part", enemyPart(false), weaponOf(true), Rule::WeaponStrike, 0, 0, Text::None},
      {"own side's weapon", enemyPart(), weaponOf(false), Rule::Nothing, 0, 0, Text::None},
      {"free weapon", enemyPart(), freeWeapon, Rule::Nothing, 0, 0, Text::None},
      {"blocked weapon", enemyPart(), blockedWeapon, Rule::Nothing, 0, 0, Text::None},
      {"kick on an enemy head", enemyHead, partOf(playerPart(false), "PlayerAttack"), Rule::AttackPartHit, 2, 0,
       Text::Blow},
      {"punch on a torso", enemyPart(), partOf(playerPart(false), "PlayerAttack"), Rule::AttackPartHit, 1, 0,
       Text::Blow},
      {"a leg ignores attack parts", enemyLeg, partOf(playerPart(false), "PlayerAttack"), Rule::Nothing, 0, 0,
       Text::None},
      {"player's attack part against an enemy's", playerPart(false), partOf(enemyPart(false), "EnemyAttack"),
       Rule::AttackClash, 0, 0, Text::None},
      {"the enemy side of a clash", enemyPart(false), partOf(playerPart(false), "PlayerAttack"), Rule::Nothing, 0, 0,
       Text::None},
      {"player's head on an enemy head", playerHead, partOf(enemyHead, "HEAD"), Rule::HeadToHead, 2, 2, Text::Bounce},
      {"enemy head on the player's head", enemyHead, partOf(playerHead, "HEAD"), Rule::Nothing, 0, 0, Text::None},
      {"head-butt taken", enemyPart(), partOf(playerHead, "HEAD"), Rule::BodyContact, 1, 0, Text::Butt},
      {"torsos of the two sides", enemyPart(), partOf(playerPart(), "BODY"), Rule::BodyContact, 0, 0, Text::None},
      {"two enemies bump", enemyPart(), partOf(enemyPart(), "BODY", false), Rule::Bump, 0, 0, Text::None},
      {"parts of one fighter", enemyPart(), sameFighter, Rule::Nothing, 0, 0, Text::None},
      {"a rebound already under way", enemyPart(), reboundOpen, Rule::Nothing, 0, 0, Text::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const contact::Outcome out = contact::decide(c.self, c.other);
    EXPECT_EQ(out.rule, c.rule);
    EXPECT_EQ(out.ownDamage, c.ownDamage);
    EXPECT_EQ(out.otherDamage, c.otherDamage);
    EXPECT_EQ(out.text, c.text);
  }
}

TEST(ContactRulesTable, ABlockedPartIgnoresEverythingHazardsIncluded) {
  Part blocked = enemyPart();
  blocked.blockdame = true;
  // One contact of each damaging kind is tried, so the block must be tested before any of their
  // rules. The push flags are checked apart from the rule, since a contact can push and still end
  // in Nothing.
  for (const Other& other : {hazard(), weaponOf(true), partOf(playerPart(false), "PlayerAttack")}) {
    const contact::Outcome out = contact::decide(blocked, other);
    EXPECT_EQ(out.rule, Rule::Nothing);
    EXPECT_FALSE(out.hazardPushes || out.attackPartPushes);
  }
}

TEST(ContactRulesTable, AShieldedPartIsPushedByTheFirstRuleAndJudgedByTheNext) {
  Part shielded = enemyPart();
  shielded.shield = true;
  // Spikes push, then the weapon rule is tried: a plain hazard ends with nothing more.
  const contact::Outcome spikes = contact::decide(shielded, hazard());
  EXPECT_TRUE(spikes.hazardPushes);
  EXPECT_EQ(spikes.rule, Rule::Nothing);
  EXPECT_EQ(spikes.ownDamage, 0);
  // An attack part pushes both sides apart, then the head rules are tried.
  Part shieldedHead = playerPart();
  shieldedHead.shield = true;
  shieldedHead.isHead = shieldedHead.taggedHead = true;
  const contact::Outcome kick = contact::decide(shieldedHead, partOf(enemyPart(false), "EnemyAttack"));
  EXPECT_TRUE(kick.attackPartPushes);
  EXPECT_EQ(kick.rule, Rule::Nothing);
  // A shielded player's head still hurts an unshielded enemy head, and takes nothing itself.
  Part enemyHead = enemyPart();
  enemyHead.isHead = enemyHead.taggedHead = true;
  // Without the shield this pair gives 2 and 2 with the Bounce text. The shield removes the
  // player's own share and the text, while the enemy head still takes its 2.
  const contact::Outcome heads = contact::decide(shieldedHead, partOf(enemyHead, "HEAD"));
  EXPECT_EQ(heads.rule, Rule::HeadToHead);
  EXPECT_EQ(heads.ownDamage, 0);
  EXPECT_EQ(heads.otherDamage, 2);
  EXPECT_EQ(heads.text, Text::None);
}

TEST(ContactRulesTable, BoxerPartsTakeNoPartInClashesAttackHitsHeadRulesOrBodyContacts) {
  Part fix = playerPart(false);
  // modeBoxerFix and modeBoxer are set one at a time, so each must stop the clash by itself. The
  // same pair without them is an AttackClash in the table.
  fix.modeBoxerFix = true;
  EXPECT_EQ(contact::decide(fix, partOf(enemyPart(false), "EnemyAttack")).rule, Rule::Nothing);
  Part boxer = playerPart(false);
  boxer.modeBoxer = true;
  EXPECT_EQ(contact::decide(boxer, partOf(enemyPart(false), "EnemyAttack")).rule, Rule::Nothing);
  Part attackerFix = playerPart(false);
  // Here the flag is on the part that strikes, not on the one being judged. An ordinary attack
  // part would give AttackPartHit and 1 damage, so decide has to look at both ends of the contact.
  attackerFix.modeBoxerFix = true;
  EXPECT_EQ(contact::decide(enemyPart(), partOf(attackerFix, "PlayerAttack")).rule, Rule::Nothing);
  Part torsoFix = enemyPart();
  // Two plain torsos of opposing sides give BodyContact, so this flag alone turns the result into
  // Nothing.
  torsoFix.modeBoxerFix = true;
  EXPECT_EQ(contact::decide(torsoFix, partOf(playerPart(), "BODY")).rule, Rule::Nothing);
}

}  // namespace
