// The contact rules of a body part, resolved directly on crafted contacts between two test fighters.
#include <string>

#include "fight_world.h"
#include "fighter/BadLogic.h"
#include "fighter/HealthScript.h"
#include "fighter/MovementScript.h"
#include "fighter/SwapColorOnHit.h"
#include "platform/physics/body.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/log.h"
#include "weapons/StickWeaponScript.h"

namespace fight_test {
namespace {

// Checks what a body part does when it touches a hazard, a weapon or another part. The Duel tests
// place fighters out of reach of each other, pass one part an object and a contact point through
// resolveContact(), and then read damage, push and block flags, and the spies' log. The kSummary
// table drives the general rules, while the later tests vary one condition such as the booster,
// the shield or an open block window. Timing matters: flags are read right after the call,
// floating text after a frame, and velocities after a physics step. The RealContacts tests let the
// physics engine find the overlaps itself.
enum class OtherKind { Part, Hazard, Weapon };

// Which way a fighter is knocked: away from the contact point p, from the resolving part towards p, from p towards
// the other part, or from p towards the fighter's own root.
enum class Dir { Unchecked, AwayFromP, TowardP, FromPToOtherPart, FromPToRoot };

// What the resolving part touches. How side and name are read depends on kind, and otherObject()
// turns the three into a scene object. A hazard belongs to nobody, so its side stays empty and is
// not read.
struct Other {
  OtherKind kind;
  const char* side;  // fighter of the part, or the weapon's holder side
  const char* name;  // part name, hazard kind or weapon template
};

// One row is one call of resolveContact() on a fresh pair of fighters, with everything expected
// after it. Rows that stop before the last two fields leave both directions Unchecked, so only
// their flags, damage and effects are compared.
struct RuleCase {
  const char* name;
  const char* side;  // the resolving part's fighter: "Player", "Enemy" or "Enemy2"
  const char* part;
  Other other;
  // Both damages are compared with HealthScript::dame, which counts damage taken. otherDamage is
  // compared only when the other object is a part of a different fighter.
  int ownDamage;
  int otherDamage;
  const char* text;  // floating text, "" for none
  // The number expected of each effect: 1 means one HiA line and one Circle line in the log.
  int hitEffects;    // HiA + circle pairs
  int smokes;
  // The part flags mirror SwapColorOnHit::delayAddForce and the fighter flags mirror
  // MovementScript::delayAddForce. otherRebound mirrors addForceFixAI, the separate flag that a
  // bump between two enemies sets.
  bool ownPartPushed, ownFighterPushed, otherPartPushed, otherFighterPushed, otherRebound;
  // Whether a block window is open after the contact. For a weapon, otherBlocked is compared with
  // the blockdame of its StickWeaponScript, not of a body part.
  bool ownBlocked, otherBlocked;
  Dir ownDir = Dir::Unchecked;    // the resolving part's fighter
  Dir otherDir = Dir::Unchecked;  // the other part's fighter
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

// These names must match the rig built in fight_world.cpp, because part() looks body parts up by
// name. In that rig kPunch and kKick are the attack parts, carrying a TypeAttack of PUNCH and
// KICK; the other four have none.
constexpr const char* kHead = "HeadPlayer";
constexpr const char* kTorso = "2Quad_NECT (2)_1_top";
constexpr const char* kOuterArm = "2Quad_Hand_Left (1)";
constexpr const char* kPunch = "2Quad_Hand_Right(1)";
constexpr const char* kKick = "3Quad_Leg_Left (1)";
constexpr const char* kLeg = "3Quad_Leg_Left";

// clang-format off
const RuleCase kSummary[] = {
  // name                       side      part        other                                         own oth text           hit smk  ownP ownF othP othF rebound ownB othB
  {"HazardOnTorso",             "Enemy",  kTorso,     {OtherKind::Hazard, "", "SPIKES"},            1, 0, "BODY SPIKES",   1, 0,  true, true, false,false,false,  true, false, Dir::AwayFromP},
  {"HazardOnHead",              "Enemy",  kHead,      {OtherKind::Hazard, "", "SPIKES"},            2, 0, "HEAD SPIKES",   1, 0,  true, true, false,false,false,  true, false},
  {"HazardOnPlayerHead",        "Player", kHead,      {OtherKind::Hazard, "", "SPIKES"},            2, 0, "HEAD SPIKES",   1, 0,  true, true, false,false,false,  true, false},
  {"WeaponOnHitPart",           "Enemy",  kOuterArm,  {OtherKind::Weapon, "Player", "weapons/Sword"}, 1, 0, "HAND SWORD", 1, 0,  true, true, false,false,false,  true, true, Dir::AwayFromP},
  {"WeaponOnAttackPart",        "Enemy",  kPunch,     {OtherKind::Weapon, "Player", "weapons/Sword"}, 0, 0, "",         0, 1,  true, true, false,false,false,  true, true, Dir::AwayFromP},
  {"OwnSidesWeaponDoesNothing", "Enemy",  kTorso,     {OtherKind::Weapon, "Enemy", "weapons/Sword"},  0, 0, "",         0, 0,  false,false,false,false,false, false, false},
  {"KickOnEnemyHead",           "Enemy",  kHead,      {OtherKind::Part, "Player", kKick},           2, 0, "HEAD KICK",     1, 0,  true, true, true, true, false,  true, true, Dir::AwayFromP, Dir::TowardP},
  {"KickOnPlayerHead",          "Player", kHead,      {OtherKind::Part, "Enemy", kKick},            2, 0, "HEAD KICK",     1, 0,  true, true, true, true, false,  true, true, Dir::AwayFromP, Dir::TowardP},
  {"PunchOnTorso",              "Enemy",  kTorso,     {OtherKind::Part, "Player", kPunch},          1, 0, "BODY PUNCH",    1, 0,  true, true, true, true, false,  true, true, Dir::AwayFromP, Dir::TowardP},
  {"LegIgnoresAttackParts",     "Enemy",  kLeg,       {OtherKind::Part, "Player", kKick},           0, 0, "",              0, 0,  false,false,false,false,false, false, false},
  {"Clash",                     "Player", kKick,      {OtherKind::Part, "Enemy", kPunch},           0, 0, "",              0, 1,  true, true, true, true, false,  true, true, Dir::AwayFromP, Dir::FromPToOtherPart},
  {"ClashSeenByTheEnemy",       "Enemy",  kPunch,     {OtherKind::Part, "Player", kKick},           0, 0, "",              0, 0,  false,false,false,false,false, false, false},
  {"HeadToHead",                "Player", kHead,      {OtherKind::Part, "Enemy", kHead},            2, 2, "HEAD BOUNCE",   1, 0,  true, true, true, false,false,  true, true, Dir::AwayFromP},
  {"HeadToHeadSeenByTheEnemy",  "Enemy",  kHead,      {OtherKind::Part, "Player", kHead},           0, 0, "",              0, 0,  false,false,false,false,false, false, false},
  {"HeadButt",                  "Enemy",  kTorso,     {OtherKind::Part, "Player", kHead},           1, 0, "BODY BUTT",     1, 0,  false,true, false,true, false,  true, true, Dir::FromPToRoot, Dir::FromPToRoot},
  {"BodyContact",               "Enemy",  kTorso,     {OtherKind::Part, "Player", kTorso},          0, 0, "",              0, 0,  false,true, false,true, false,  true, true, Dir::FromPToRoot, Dir::FromPToRoot},
  {"SameSideBump",              "Enemy",  kTorso,     {OtherKind::Part, "Enemy2", kTorso},          0, 0, "",              0, 0,  false,false,false,false,true,   false, false, Dir::Unchecked, Dir::TowardP},
  {"PartsOfOneFighter",         "Enemy",  kTorso,     {OtherKind::Part, "Enemy", kHead},            0, 0, "",              0, 0,  false,false,false,false,false, false, false},
};
// clang-format on

// A player and two enemies (the second on another enemy layer), six units apart, with the manager spies.
class Duel : public FightWorld {
 protected:
  void SetUp() override {
    // The booster flag is static and outlives a fixture, so it is put in a known state before any
    // fighter exists.
    BadLogic::boosterStengh = false;
    installManagers();
    // A rig reaches about 1.45 to each side of its root (outer arm at 1.2 plus half its 0.5
    // width). Six units apart leaves a gap of about 3.1, so no contact arises except those the
    // tests resolve by hand.
    player = &fighter("Player", -3);
    enemy = &fighter("Enemy", 3);
    enemy2 = &fighter("Enemy", 9, "Enemy2");
    // The first frame lets the fighters start up. The log is then emptied so that tests can rely
    // on exact contents, such as the four lines expected of a single hit.
    frames(1);
    calls.clear();
  }
  // The RealContacts tests do not reset this flag. Left on, it would double the punch damage they
  // expect to be 1.
  void TearDown() override { BadLogic::boosterStengh = false; }

  // Maps a table label to a fighter. "Enemy2" is a label of these tests only: that fighter is
  // built from the "Enemy" side on layer Enemy2, and any label other than "Player" or "Enemy" ends
  // up here.
  sb::SceneObject& side(const std::string& s) { return s == "Player" ? *player : s == "Enemy" ? *enemy : *enemy2; }

  // The other object of a case, and where its fighter (if any) is.
  sb::SceneObject& otherObject(const Other& o) {
    switch (o.kind) {
      case OtherKind::Hazard:
        return hazard(o.name);
      case OtherKind::Weapon: {
        sb::SceneObject& w = rt().instantiate(o.name);
        // Parked far above the fighters and without gravity, so the weapon cannot fall on them
        // during the frames a test runs.
        w.setPosition({0, 30, 0});
        w.getComponent<sb::Body>()->setGravityScale(0);
        auto* stick = w.getComponent<StickWeaponScript>();
        // Puts the weapon in a holder's hands without a real pick-up. ofPlayer alone tells whose
        // it is, which separates WeaponOnHitPart from OwnSidesWeaponDoesNothing.
        stick->used = true;
        stick->ofPlayer = std::string(o.side) == "Player";
        return w;
      }
      case OtherKind::Part:
        break;
    }
    return part(side(o.side), o.name).object();
  }

  // Set by SetUp() and owned by the runtime, so the fixture never deletes them.
  sb::SceneObject* player = nullptr;
  sb::SceneObject* enemy = nullptr;
  sb::SceneObject* enemy2 = nullptr;
};

// Every row runs as its own test with a new Duel, so damage, pushes and open windows cannot leak
// from one row into the next.
class ContactRules : public Duel, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(ContactRules, SummaryRow) {
  const RuleCase& c = GetParam();
  sb::SceneObject& ownFighter = side(c.side);
  SwapColorOnHit& own = part(ownFighter, c.part);
  sb::SceneObject& other = otherObject(c.other);
  SwapColorOnHit* otherPart = other.getComponent<SwapColorOnHit>();
  // Null for hazards and weapons, which have no fighter to check. For PartsOfOneFighter it equals
  // &ownFighter, and the checks below skip it because the resolving side already covers that
  // fighter.
  sb::SceneObject* otherFighter = c.other.kind == OtherKind::Part ? &side(c.other.side) : nullptr;
  // The point lies right of and slightly above the part's centre, so that every direction rule has
  // a nonzero vector. AwayFromP then means (-0.3, -0.1), left and a little down, and TowardP the
  // opposite.
  const sb::Vec2 p = (own.object().position().xy() + sb::Vec2{0.3f, 0.1f});

  own.resolveContact(other, p);

  // All flags are read before any frame runs, since later frames may consume the pushes and close
  // the windows.
  EXPECT_EQ(health(ownFighter).dame, c.ownDamage);
  if (otherFighter && otherFighter != &ownFighter) {
    EXPECT_EQ(health(*otherFighter).dame, c.otherDamage);
  }
  EXPECT_EQ(own.delayAddForce, c.ownPartPushed);
  EXPECT_EQ(movement(ownFighter).delayAddForce, c.ownFighterPushed);
  EXPECT_EQ(own.blockdame, c.ownBlocked);
  if (otherPart) {
    EXPECT_EQ(otherPart->delayAddForce, c.otherPartPushed);
    EXPECT_EQ(otherPart->blockdame, c.otherBlocked);
  }
  if (otherFighter && otherFighter != &ownFighter) {
    EXPECT_EQ(movement(*otherFighter).delayAddForce, c.otherFighterPushed);
    EXPECT_EQ(movement(*otherFighter).addForceFixAI, c.otherRebound);
  }
  if (c.other.kind == OtherKind::Weapon) {
    EXPECT_EQ(other.getComponent<StickWeaponScript>()->blockdame, c.otherBlocked);
  }

  int hia = 0, circles = 0, smokes = 0;
  for (const auto& line : calls.lines) {
    // rfind with position 0 is a starts-with test, and its true adds 1. The trailing space in
    // "Circle " keeps the "CircleB " lines of another spy out of the count.
    hia += line.rfind("HiA ", 0) == 0;
    circles += line.rfind("Circle ", 0) == 0;
    smokes += line.rfind("Smoke ", 0) == 0;
  }
  EXPECT_EQ(hia, c.hitEffects);
  EXPECT_EQ(circles, c.hitEffects);
  EXPECT_EQ(smokes, c.smokes);

  EXPECT_FALSE(calls.has(std::string("Text ") + c.text)) << "the text waits for the end of the frame";
  // The end of this frame releases the queued text. Counting every "Text " line as well as looking
  // for the expected one also catches a second or unwanted text.
  frames(1);
  int texts = 0;
  for (const auto& line : calls.lines) texts += line.rfind("Text ", 0) == 0;
  EXPECT_EQ(texts, *c.text ? 1 : 0);
  if (*c.text) {
    EXPECT_TRUE(calls.has(std::string("Text ") + c.text));
  }

  // The knockbacks' directions: one physics step later each fighter's main body moves along its rule's direction.
  const auto steps = sb::physics().stepCount();
  while (sb::physics().stepCount() == steps) frames(1);
  // Turns a rule into a vector, using p from before the contact and positions from after the
  // physics step. For BodyContact the enemy's torso is near (3, 1.1), so p is (3.3, 1.2) and
  // FromPToRoot gives about (-0.3, -1.2) for the enemy and (-6.3, -1.2) for the player.
  auto expected = [&](Dir d, sb::SceneObject& fighterRoot) {
    switch (d) {
      case Dir::AwayFromP: return own.object().position().xy() - p;
      case Dir::TowardP: return p - own.object().position().xy();
      case Dir::FromPToOtherPart: return other.position().xy() - p;
      case Dir::FromPToRoot: return fighterRoot.position().xy() - p;
      case Dir::Unchecked: break;
    }
    return sb::Vec2{};
  };
  // Dot product: with a unit vector d it is the speed along d, negative when the body moves the
  // other way.
  auto along = [](sb::Vec2 v, sb::Vec2 d) { return v.x * d.x + v.y * d.y; };
  if (c.ownDir != Dir::Unchecked) {
    const sb::Vec2 v = movement(ownFighter).rigi2d->velocity();
    // Requires a real movement along the rule's direction, not an exact angle. With AwayFromP, a
    // velocity of (-1, 0) scores about 0.95 and passes, while (1, 0) scores -0.95 and fails.
    EXPECT_GT(along(v, expected(c.ownDir, ownFighter).normalized()), 0.1f) << "own fighter moves (" << v.x << ", "
                                                                        << v.y << ")";
  }
  if (c.otherDir != Dir::Unchecked && otherFighter) {
    const sb::Vec2 v = movement(*otherFighter).rigi2d->velocity();
    EXPECT_GT(along(v, expected(c.otherDir, *otherFighter).normalized()), 0.1f)
        << "other fighter moves (" << v.x << ", " << v.y << ")";
  }
}

// The lambda names each test after its row, so a single row can be filtered. Row names must
// therefore be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Summary, ContactRules, ::testing::ValuesIn(kSummary),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Duel, APartInItsBlockWindowIgnoresEverything) {
  SwapColorOnHit& head = part(*enemy, kHead);
  sb::SceneObject& spikes = hazard("SPIKES");
  sb::SceneObject* others[] = {&spikes, &part(*player, kKick).object(), &part(*player, kHead).object(),
                               &part(*player, kTorso).object(), &part(*enemy2, kTorso).object()};
  for (sb::SceneObject* other : others) {
    // Set again before each contact, so that every one of the five begins inside the window
    // whatever the previous call did.
    head.blockdame = true;
    head.resolveContact(*other, head.object().position().xy());
  }
  // Without this frame a wrongly queued text would not have reached the log, and the empty-log
  // check below would miss it.
  frames(1);
  EXPECT_EQ(health(*enemy).dame, 0);
  EXPECT_EQ(health(*player).dame, 0);
  EXPECT_FALSE(head.delayAddForce);
  EXPECT_FALSE(movement(*enemy).delayAddForce);
  EXPECT_FALSE(movement(*player).delayAddForce);
  EXPECT_FALSE(movement(*enemy2).addForceFixAI);
  EXPECT_TRUE(calls.lines.empty());
}

TEST_F(Duel, TheDamageOperationSlowsSoundsAndThenCounts) {
  part(*player, kTorso).resolveContact(part(*enemy, kPunch).object(), {-3, 1});
  // Exactly four, because no frame has run and the text is still pending. ASSERT stops the test
  // here if lines are missing, before the indexing below.
  ASSERT_EQ(calls.lines.size(), 4u);
  EXPECT_EQ(calls.lines[0], "SlowOnHit");
  EXPECT_EQ(calls.lines[1], "ClipDame");
  EXPECT_EQ(calls.lines[2].rfind("HiA ", 0), 0u);
  EXPECT_EQ(calls.lines[3].rfind("Circle ", 0), 0u);
}

TEST_F(Duel, APlayersPartVibratesTheDeviceOnDamageWhenVibrationIsOn) {
  for (const bool on : {false, true}) {
    SwapColorOnHit& torso = part(*player, kTorso);
    torso.isVibration = on;
    // Drops earlier output so that the search sees only this hit.
    sb::log::clearCaptured();
    torso.resolveContact(part(*enemy, kPunch).object(), {-3, 1});
    EXPECT_EQ(sb::log::captured().find("Vibrate") != std::string::npos, on);
    // Lets the block window of the first hit close. Otherwise the second punch would be ignored
    // and the vibrating case would never be reached.
    realSeconds(0.3);
  }
  SwapColorOnHit& enemyTorso = part(*enemy, kTorso);
  enemyTorso.isVibration = true;
  sb::log::clearCaptured();
  enemyTorso.resolveContact(part(*player, kPunch).object(), {3, 1});
  EXPECT_EQ(sb::log::captured().find("Vibrate"), std::string::npos) << "only the player's side vibrates";
}

// Hazard damage to an enemy takes a different path from a blow, which logs both SlowOnHit and
// ClipDame. The same split shows in kBooster, where hazards on an enemy are not doubled.
TEST_F(Duel, AnEnemyTakesHazardDamageWithoutSlowMotionOrSound) {
  part(*enemy, kTorso).resolveContact(hazard("SPIKES"), {3, 1});
  EXPECT_EQ(health(*enemy).dame, 1);
  EXPECT_FALSE(calls.has("SlowOnHit"));
  EXPECT_FALSE(calls.has("ClipDame"));
}

// A contact resolved with the strength booster on. Against kSummary, a punch on an enemy's torso
// goes from 1 to 2 and a kick on its head from 2 to 4, while hazards and everything that hits the
// player keep their usual damage.
struct BoosterCase {
  const char* name;
  const char* side;
  const char* part;
  Other other;
  int damage;
};

// clang-format off
const BoosterCase kBooster[] = {
  {"WeaponOnEnemy",        "Enemy",  kTorso, {OtherKind::Weapon, "Player", "weapons/Sword"}, 2},
  {"AttackOnEnemyTorso",   "Enemy",  kTorso, {OtherKind::Part, "Player", kPunch},            2},
  {"AttackOnEnemyHead",    "Enemy",  kHead,  {OtherKind::Part, "Player", kKick},             4},
  {"HazardOnEnemyTorso",   "Enemy",  kTorso, {OtherKind::Hazard, "", "SPIKES"},              1},
  {"HazardOnEnemyHead",    "Enemy",  kHead,  {OtherKind::Hazard, "", "SPIKES"},              2},
  {"AttackOnPlayerHead",   "Player", kHead,  {OtherKind::Part, "Enemy", kKick},              2},
  {"WeaponOnPlayer",       "Player", kTorso, {OtherKind::Weapon, "Enemy", "weapons/Sword"},  1},
};
// clang-format on

TEST_F(Duel, TheStrengthBoosterDoublesWhatReachesAnEnemyThroughTheDamageOperation) {
  BadLogic::boosterStengh = true;
  for (const BoosterCase& c : kBooster) {
    sb::SceneObject& f = side(c.side);
    // All rows share the same fighters, so damage, window and shield are cleared first and each
    // figure belongs to one contact alone.
    health(f).dame = 0;
    SwapColorOnHit& own = part(f, c.part);
    own.blockdame = false;
    own.shield = false;
    sb::SceneObject& other = otherObject(c.other);
    // The attacking part is reused between rows too, and its own window from an earlier blow must
    // not interfere. Hazards and weapons are created anew for each row.
    if (auto* o = other.getComponent<SwapColorOnHit>()) o->blockdame = false;
    own.resolveContact(other, own.object().position().xy() + sb::Vec2{0.3f, 0});
    EXPECT_EQ(health(f).dame, c.damage) << c.name;
    realSeconds(0.3);  // windows close
  }
}

// Both heads normally lose 2. The booster doubles only the enemy's share, giving 4 and 2. The
// contact is resolved from the player's head because the enemy's side of a head-to-head does
// nothing.
TEST_F(Duel, HeadToHeadWithTheBoosterCostsTheEnemyHeadFour) {
  BadLogic::boosterStengh = true;
  part(*player, kHead).resolveContact(part(*enemy, kHead).object(), {0, 2});
  EXPECT_EQ(health(*enemy).dame, 4);
  EXPECT_EQ(health(*player).dame, 2);
}

// The two states set on the torso before the hit, and whether the bullet should be inactive
// afterwards.
struct BulletCase {
  const char* name;
  bool shielded;
  bool blocked;
  bool switchedOff;
};

TEST_F(Duel, ABulletIsSwitchedOffOnlyWhenThePartWasNeitherShieldedNorBlocked) {
  const BulletCase cases[] = {
      {"open", false, false, true}, {"shielded", true, false, false}, {"blocked", false, true, false}};
  for (const BulletCase& c : cases) {
    SwapColorOnHit& torso = part(*enemy, kTorso);
    torso.shield = c.shielded;
    torso.blockdame = c.blocked;
    // A new bullet for each case, since the one in the open case ends up switched off.
    sb::SceneObject& bullet = hazard("BULLET");
    torso.resolveContact(bullet, {3, 1});
    EXPECT_EQ(!bullet.activeSelf(), c.switchedOff) << c.name;
    realSeconds(0.3);
    torso.shield = false;
  }
}

// A shield stops the damage and the block window but not the knockback. Unshielded, the same
// contact costs 1 and opens the window, as in the HazardOnTorso row.
TEST_F(Duel, AShieldedPartIsPushedByAHazardButNotDamaged) {
  SwapColorOnHit& torso = part(*enemy, kTorso);
  torso.shield = true;
  torso.resolveContact(hazard("SPIKES"), {3, 1});
  EXPECT_EQ(health(*enemy).dame, 0);
  EXPECT_TRUE(torso.delayAddForce);
  EXPECT_TRUE(movement(*enemy).delayAddForce);
  EXPECT_FALSE(torso.blockdame);
}

// Damage itself raises the shield, and the end of that frame lowers it. Further contacts in the
// same frame can therefore still push the part without damaging it again.
TEST_F(Duel, TheShieldLastsToTheEndOfTheFrameOfTheDamage) {
  SwapColorOnHit& head = part(*enemy, kHead);
  head.resolveContact(part(*player, kKick).object(), {3, 2});
  EXPECT_TRUE(head.shield);
  frames(1);
  EXPECT_FALSE(head.shield);
}

// The same kick without a shield costs the head 2 and opens both windows, as in KickOnPlayerHead.
// Here only the two pushes remain.
TEST_F(Duel, AShieldedPartStruckByAnAttackPartIsPushedAndGoesOnToTheHeadRules) {
  SwapColorOnHit& head = part(*player, kHead);
  head.shield = true;
  // Pushed both ways, no damage, no window; the head rules do not apply to a kick and the bump rule ends at
  // the side check.
  head.resolveContact(part(*enemy, kKick).object(), {-3, 2});
  EXPECT_EQ(health(*player).dame, 0);
  EXPECT_TRUE(head.delayAddForce);
  EXPECT_TRUE(part(*enemy, kKick).delayAddForce);
  EXPECT_FALSE(head.blockdame);
  EXPECT_FALSE(part(*enemy, kKick).blockdame);
}

}  // namespace
}  // namespace fight_test

namespace fight_test {
namespace {

// Sets up the spies but no fighters: each test chooses its own positions, because the overlap of
// the bodies is what triggers the contact.
class RealContacts : public FightWorld {
 protected:
  void SetUp() override { installManagers(); }
};

TEST_F(RealContacts, APunchLandingOnAnArmIsResolvedOnceBetweenTheTwoParts) {
  sb::SceneObject& player = fighter("Player", 0);
  // The player's fist is centred at 1.2 and the enemy's outer left arm at 2.4 - 1.2 = 1.2, both at
  // height 1.3, so the two boxes coincide from the start.
  sb::SceneObject& enemy = fighter("Enemy", 2.4f);  // its outer left arm lies on the player's right fist
  frames(10);
  EXPECT_EQ(health(enemy).dame, 1);
  EXPECT_EQ(health(player).dame, 0);
  // Exactly one text and one point of damage over the ten frames show that the contact is not
  // counted twice, once for each part involved.
  EXPECT_EQ(calls.count("Text HAND PUNCH"), 1);
}

TEST_F(RealContacts, SpikesUnderATorsoHurtItOnce) {
  sb::SceneObject& enemy = fighter("Enemy", 0);
  frames(1);
  // The 0.4 box spans x from -0.2 to 0.2 and y from 0 to 0.4. The lower trunk covers y from -0.05
  // to 0.65, the upper one starts at 0.75 and the legs begin 0.4 from the centre, so one part
  // alone is touched.
  hazard("SPIKES", {0, 0.2f});  // in the lower torso, clear of the arms and legs
  frames(10);
  EXPECT_EQ(health(enemy).dame, 1);
  EXPECT_EQ(calls.count("Text BODY SPIKES"), 1);
}

}  // namespace
}  // namespace fight_test
