// A body part's set-up from the rig, its pushes and their windows, its flash, block window, automatic
// strikes and death impulse.
#include <cmath>
#include <string>

#include "fight_world.h"
#include "fighter/BadLogic.h"
#include "fighter/FixLegContact.h"
#include "fighter/HealthScript.h"
#include "fighter/MovementScript.h"
#include "fighter/SwapColorOnHit.h"
#include "match/GUIManager.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/log.h"
#include "weapons/PickUpWeapon.h"

namespace fight_test {
namespace {

// Builds whole fighters in a test world and checks their body parts one behaviour at a time,
// either by reading what set-up left in a part or by calling the part directly and letting time
// run. A test calls fighter() to build the rig, runs one frame before reading any part, and then
// fetches the part with part(). Force tests go on to switch joints off with unweld(), let frames
// pass, push, and read the velocity after oneStep(). Trigger tests hand a prepared contact to
// onTriggerEnter or onTriggerStay, so no bodies have to be moved together. Durations are counted
// in frames.
const sb::Color kWhite{1, 1, 1, 1}, kRed{1, 0, 0, 1}, kYellow{1, 1, 0, 1};

// Adds to the fight world the helpers for measuring a push. The numbers below rest on a frame of
// 0.01 s and a physics step of 0.02 s: 20 frames are 0.2 s, and a force in newtons on 1 kg gives
// 0.02 times its value as speed after one step. Changing either length breaks the frame counts or
// the expected speeds.
class BodyPart : public FightWorld {
 protected:
  // Frees a part of its welds, so a push shows as its own velocity after one physics step.
  static void unweld(SwapColorOnHit& p) {
    // Only joints that sit on this part are switched off. A joint on a neighbour that is connected
    // to this part still pulls on it, so a test must unweld that neighbour too or pick a part
    // nothing is attached to.
    for (auto* j : p.object().getComponents<sb::FixedJoint>()) j->setEnabled(false);
    for (auto* j : p.object().getComponents<sb::HingeJoint>()) j->setEnabled(false);
  }
  // Runs frames until one more physics step has happened.
  void oneStep() {
    // Frames are shorter than physics steps, so a fixed frame count could end before the step or
    // run into a second one. Watching the counter stops at the end of the first frame that
    // stepped, when a force has acted once.
    const auto steps = sb::physics().stepCount();
    while (sb::physics().stepCount() == steps) frames(1);
  }
  static sb::Vec2 velocity(SwapColorOnHit& p) { return p.rg2d->velocity(); }
};

// One expected row of the rig table: the weld frequency and the two force ratios differ between
// parts, while values shared by all ten parts are written straight into the test's loop.
struct RigRowCase {
  const char* part;
  float frequency;
  const char* extraCollider;  // child made from a resource template, "" for none
  float ratioHit;
  float ratioDame;
};

TEST_F(BodyPart, EveryPartSetsItselfUpFromTheRigTable) {
  const RigRowCase rows[] = {
      {"1Quad_Nect (1)_2_bot", 9, "", 0.6f, 7},
      {"2Quad_NECT (2)_1_top", 9, "BoxCollider_Body", 0.6f, 7},
      {"2Quad_Hand_Left", 4, "BoxCollider_HandLeft", 0.6f, 7},
      {"2Quad_Hand_Right", 4, "BoxCollider_HandRight", 0.6f, 7},
      {"2Quad_Hand_Left (1)", 9, "", 0.6f, 7},
      {"2Quad_Hand_Right(1)", 9, "", 0.6f, 7},
      {"3Quad_Leg_Left", 8, "BoxCollider", 0.6f, 7},
      {"3Quad_Leg_Right", 8, "BoxCollider", 0.6f, 7},
      {"3Quad_Leg_Left (1)", 6, "", 0.2f, 4},
      {"3Quad_Leg_Right (1)", 6, "", 0.2f, 4},
  };
  sb::SceneObject& f = fighter("Enemy", 0);
  // The parts are read only after this frame, so the test sees them with their set-up finished.
  frames(1);
  const int layer = rt().project().layerIndex("Enemy1");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.part);
    SwapColorOnHit& p = part(f, row.part);
    ASSERT_NE(p.ownFixedJoint(), nullptr);
    EXPECT_FLOAT_EQ(p.ownFixedJoint()->frequency, row.frequency);
    EXPECT_FLOAT_EQ(p.ownFixedJoint()->dampingRatio, 1.0f);
    EXPECT_FLOAT_EQ(p.rg2d->inertia(), 0.31f);
    EXPECT_FLOAT_EQ(p.ratioAddForceHit, row.ratioHit);
    EXPECT_FLOAT_EQ(p.ratioAddForceDame, row.ratioDame);
    EXPECT_FLOAT_EQ(p.ratioPowerAttack, 0.26f);
    EXPECT_FLOAT_EQ(p.power, 100.0f);
    EXPECT_EQ(p.object().layer(), layer);
    // An empty name ends at its first character, so this asks whether the row names a child. With
    // one, the part must point at that child, which sits at the part's own centre and shares its
    // layer; without one, the part's collider reference must stay unset.
    if (*row.extraCollider) {
      sb::SceneObject* extra = p.object().findChild(row.extraCollider);
      ASSERT_NE(extra, nullptr);
      EXPECT_EQ(p.boxBoxCollider.get(), extra);
      EXPECT_EQ(extra->layer(), layer);
      EXPECT_EQ(extra->localPosition(), sb::Vec3(0, 0, 0));
    } else {
      EXPECT_FALSE(p.boxBoxCollider);
    }
  }
}

TEST_F(BodyPart, PartsTakeTheirKindSideAndLabels) {
  sb::SceneObject& player = fighter("Player", -3);
  sb::SceneObject& enemy = fighter("Enemy", 3);
  frames(1);
  SwapColorOnHit& head = part(player, "HeadPlayer");
  EXPECT_TRUE(head.object().compareTag("HEAD"));
  EXPECT_TRUE(head.isHit && head.isHead && head.isPlayer);
  EXPECT_EQ(head.tagHit, "EnemyAttack");
  EXPECT_EQ(head.tagTriggerCheckAttack, "SLOWTRIGGER");
  // The tags are crossed between the sides: a player's part is hurt by EnemyAttack and an enemy's
  // by PlayerAttack. The trigger tags follow the same pattern, so a mix-up would let a fighter
  // react to its own limbs.
  EXPECT_EQ(part(enemy, "HeadPlayer").tagHit, "PlayerAttack");
  EXPECT_EQ(part(enemy, "HeadPlayer").tagTriggerCheckAttack, "SLOW_PLAYER");
  SwapColorOnHit& kick = part(player, "3Quad_Leg_Left (1)");
  EXPECT_TRUE(kick.object().compareTag("PlayerAttack"));
  EXPECT_FALSE(kick.isHit);
  EXPECT_EQ(kick.trans_pointAT.get(), kick.object().findChild("PointForce"));
  EXPECT_TRUE(part(enemy, "3Quad_Leg_Left (1)").object().compareTag("EnemyAttack"));
  // The weapon hand is an arm: labelled "HAND" (the outer arm row wins over "LEG"), tagged "ARM".
  SwapColorOnHit& hand = part(player, "2Quad_Hand_Left (1)");
  EXPECT_EQ(hand.nameTag, "HAND");
  EXPECT_TRUE(hand.object().compareTag("ARM"));
  EXPECT_TRUE(hand.isHand && hand.fixWeapon);
  EXPECT_EQ(hand.pickUp.get(), hand.object().getComponent<PickUpWeapon>());
  EXPECT_TRUE(part(player, "2Quad_NECT (2)_1_top").isBody);
}

TEST_F(BodyPart, ARefusedAttackTagIsLoggedAndTheTemplateTagKept) {
  // The log is emptied before the fighter is built, so the part name found below can only come
  // from this fighter's set-up. The refusal must not stop that set-up: the kick keeps its old tag
  // and still settles its side as not the player's.
  sb::log::clearCaptured();
  sb::SceneObject& ghost = fighter("Ghost", 0, "Enemy1");
  frames(1);
  SwapColorOnHit& kick = part(ghost, "3Quad_Leg_Left (1)");
  EXPECT_TRUE(kick.object().compareTag("Untagged"));
  EXPECT_NE(sb::log::captured().find("3Quad_Leg_Left (1)"), std::string::npos);
  EXPECT_FALSE(kick.isPlayer);
}

// The two knees mirror each other: the left one bends from -10 to 43 degrees and the right one
// from -43 to 10. Swapping the limits would make a leg bend the wrong way while every other
// expectation here still held.
TEST_F(BodyPart, TheLowerLegsGetLimitedKneeHinges) {
  sb::SceneObject& f = fighter("Player", 0);
  frames(1);
  struct Knee {
    const char* lower;
    const char* upper;
    float lo, hi;
  } knees[] = {{"3Quad_Leg_Left (1)", "3Quad_Leg_Left", -10, 43}, {"3Quad_Leg_Right (1)", "3Quad_Leg_Right", -43, 10}};
  for (const auto& k : knees) {
    SCOPED_TRACE(k.lower);
    auto* hinge = f.findChild(k.lower)->getComponent<sb::HingeJoint>();
    ASSERT_NE(hinge, nullptr);
    EXPECT_EQ(hinge->connectedBody.get(), f.findChild(k.upper)->getComponent<sb::Body>());
    EXPECT_EQ(hinge->anchor, sb::Vec2(0, 0.9678017f));
    // Configured from the rest pose (the knee 0.0322 below the upper leg's centre) and kept for revives.
    EXPECT_FALSE(hinge->autoConfigureConnectedAnchor);
    EXPECT_NEAR(hinge->connectedAnchor.x, 0, 1e-5f);
    // The anchor is 0.9678017 above the lower leg's centre at -1.6, which puts the knee at
    // -0.6322. Measured from the upper leg's centre at -0.6 that is -0.0322. With automatic
    // configuration off, the joint keeps this value even when it is enabled again in another pose.
    EXPECT_NEAR(hinge->connectedAnchor.y, -1.6f + 0.9678017f + 0.6f, 1e-5f);
    EXPECT_TRUE(hinge->useLimits);
    EXPECT_FALSE(hinge->enableCollision);
    EXPECT_FLOAT_EQ(hinge->lowerAngle, k.lo);
    EXPECT_FLOAT_EQ(hinge->upperAngle, k.hi);
  }
}

TEST_F(BodyPart, TheLeftUpperLegCarriesTheLegCorrector) {
  sb::SceneObject& f = fighter("Player", 0);
  frames(1);
  auto* fix = f.findChild("3Quad_Leg_Left")->getComponent<FixLegContact>();
  ASSERT_NE(fix, nullptr);
  EXPECT_TRUE(fix->checking);
  // The corrector works on both legs but lives on the left one alone, with left as main and right
  // as dual. The last check of this test guards against a second copy on the right leg, which
  // would correct the same pair twice.
  EXPECT_EQ(fix->swapMain.get(), &part(f, "3Quad_Leg_Left"));
  EXPECT_EQ(fix->swapDual.get(), &part(f, "3Quad_Leg_Right"));
  EXPECT_EQ(fix->swapMain_2.get(), &part(f, "3Quad_Leg_Left (1)"));
  EXPECT_EQ(fix->swapDual_2.get(), &part(f, "3Quad_Leg_Right (1)"));
  EXPECT_EQ(fix->transMainDirec->parent(), fix->pointMain.get());
  EXPECT_EQ(fix->transMainDirec->name(), "PosFixLeg");
  EXPECT_EQ(fix->transDualDirec->name(), "PosFixLegDual");
  EXPECT_EQ(f.findChild("3Quad_Leg_Right")->getComponent<FixLegContact>(), nullptr);
}

TEST_F(BodyPart, TheBoxerVariantHalvesThePushAndHasNoLegCorrector) {
  installManagers();
  // The match flags are set before the fighter exists, so its parts find the boxer variant already
  // chosen when they set themselves up. Power drops from 100 to 50 while the strike ratio rises
  // from 0.26 to 0.3, so an automatic strike scales with 15 instead of 26.
  setMatchFlags(true, true, false);
  sb::SceneObject& f = fighter("Enemy", 0);
  frames(1);
  for (const char* name : {"HeadPlayer", "2Quad_Hand_Right(1)", "3Quad_Leg_Left (1)"}) {
    SCOPED_TRACE(name);
    SwapColorOnHit& p = part(f, name);
    EXPECT_TRUE(p.bolbox && p.modeBoxer);
    EXPECT_FLOAT_EQ(p.power, 50.0f);
    EXPECT_FLOAT_EQ(p.ratioPowerAttack, 0.3f);
  }
  EXPECT_FLOAT_EQ(part(f, "HeadPlayer").ratioAddForceDame, 6.0f);
  EXPECT_FLOAT_EQ(part(f, "3Quad_Leg_Left (1)").ratioAddForceDame, 4.0f);
  EXPECT_EQ(f.findChild("3Quad_Leg_Left")->getComponent<FixLegContact>(), nullptr);
}

TEST_F(BodyPart, TheFirstFrameColoursEverySpriteButTheBlockColourOnes) {
  sb::SceneObject& f = fighter("Player", 0);
  frames(1);
  SwapColorOnHit& head = part(f, "HeadPlayer");
  EXPECT_TRUE(head.callStart);
  EXPECT_EQ(head.orderLayerNormal, 1);
  EXPECT_EQ(part(f, "2Quad_NECT (2)_1_top").orderLayerNormal, 0);
  auto* skin = f.findChild("HeadPlayer/Skin")->getComponent<sb::Sprite>();
  auto* band = f.findChild("HeadPlayer/Band")->getComponent<sb::Sprite>();
  EXPECT_EQ(skin->color, kWhite);
  EXPECT_EQ(skin->sortingOrder, 1);
  head.changeColorOnHit();
  // Sixty frames outlast the 0.5 s flash, so the band is checked after the part has put its normal
  // colours back. A restore that ran over every sprite would leave the band white and at order 1
  // instead of its own colour and 7.
  frames(60);
  EXPECT_EQ(band->color, (sb::Color{0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 1}));
  EXPECT_EQ(band->sortingOrder, 7);
}

// Each colour is checked on the last frame before its change and on the frame of the change, which
// pins the times to 0.01 s. During both colours the sprite is drawn at order 2, one above the
// head's normal 1, and it must drop back when the flash ends.
TEST_F(BodyPart, ATimedelayOf03FlashesTheFirstColourFor02sAndTheSecondFor03s) {
  sb::SceneObject& f = fighter("Player", 0);
  frames(1);
  SwapColorOnHit& head = part(f, "HeadPlayer");
  auto* skin = f.findChild("HeadPlayer/Skin")->getComponent<sb::Sprite>();
  head.changeColorOnHit();
  EXPECT_EQ(skin->color, kRed);
  EXPECT_EQ(skin->sortingOrder, 2);
  frames(19);
  EXPECT_EQ(skin->color, kRed);
  frames(1);  // 0.2 s
  EXPECT_EQ(skin->color, kYellow);
  EXPECT_EQ(skin->sortingOrder, 2);
  frames(29);
  EXPECT_EQ(skin->color, kYellow);
  frames(1);  // 0.5 s
  EXPECT_EQ(skin->color, kWhite);
  EXPECT_EQ(skin->sortingOrder, 1);
}

TEST_F(BodyPart, TheFlashKeepsRealTimeUnderSlowMotion) {
  sb::SceneObject& f = fighter("Player", 0);
  frames(1);
  auto* skin = f.findChild("HeadPlayer/Skin")->getComponent<sb::Sprite>();
  // At a tenth of normal speed, 20 frames are 0.2 s of real time but only 0.02 s of game time. A
  // flash counted in game time would still be red here.
  rt().time().setTimeScale(0.1f);
  part(f, "HeadPlayer").changeColorOnHit();
  frames(20);
  EXPECT_EQ(skin->color, kYellow);
}

TEST_F(BodyPart, TheBlockWindowLasts025sAndASecondCallDoesNotLengthenIt) {
  sb::SceneObject& f = fighter("Player", 0);
  frames(1);
  SwapColorOnHit& p = part(f, "HeadPlayer");
  p.BlockDame_();
  frames(10);
  p.BlockDame_();
  // The second call comes at 0.1 s. Were it to restart the window, the part would stay blocked
  // until 0.35 s, but 10 + 14 + 1 frames must already see it closed.
  frames(14);
  EXPECT_TRUE(p.blockdame);
  frames(1);  // 0.25 s after the first call
  EXPECT_FALSE(p.blockdame);
}

TEST_F(BodyPart, AfterBlockDameDeathTheWindowStaysOpenUntilRevive) {
  sb::SceneObject& f = fighter("Player", 0);
  frames(1);
  SwapColorOnHit& p = part(f, "HeadPlayer");
  p.BlockDame_();
  p.BlockDame_Death();
  // One second is four times the normal window, so the timer started by the first call has long
  // run out and must not have lifted the block. Only revivePlayer does, and it clears the death
  // and shield flags along with it.
  frames(100);
  EXPECT_TRUE(p.blockdame);
  p.shield = true;
  p.death = true;
  p.revivePlayer();
  EXPECT_FALSE(p.blockdame || p.blockdame_death || p.death || p.shield);
}

TEST_F(BodyPart, APushGoesThroughTheWindowAndASecondOneInside01sIsDroppedWithItsPartnerShare) {
  sb::SceneObject& f = fighter("Player", 0);
  frames(1);
  SwapColorOnHit& hand = part(f, "2Quad_Hand_Left (1)");
  SwapColorOnHit& partner = part(f, "2Quad_Hand_Right(1)");
  unweld(hand);
  unweld(partner);
  frames(2);
  hand.add_force({-3, 0}, 1);  // scaled to length 1: 0.8 x 100 x 1 = 80 N for one 0.02 s step on 1 kg
  oneStep();
  EXPECT_NEAR(velocity(hand).x, -1.6f, 1e-3f);
  EXPECT_NEAR(velocity(partner).x, -0.48f, 1e-3f);  // 100 x 0.8 x 0.3 = 24 N at its force point
  // With the step before it this leaves the second push about 0.07 s after the first, still inside
  // the 0.1 s window. Had it been accepted, the hand would reach -3.2 and the partner -0.96, so
  // unchanged speeds show that both shares were dropped.
  frames(5);
  hand.add_force({-1, 0}, 1);  // inside the window: nothing at all
  oneStep();
  EXPECT_NEAR(velocity(hand).x, -1.6f, 1e-3f);
  EXPECT_NEAR(velocity(partner).x, -0.48f, 1e-3f);
}

TEST_F(BodyPart, ThePushWindowClosesAfter01sOfRealTime) {
  sb::SceneObject& f = fighter("Player", 0);
  frames(1);
  SwapColorOnHit& p = part(f, "HeadPlayer");
  p.add_force({1, 0}, 1);
  frames(9);
  EXPECT_TRUE(p.delayAddForce);
  frames(1);
  EXPECT_FALSE(p.delayAddForce);
}

TEST_F(BodyPart, ThePartnerShareKeepsTheSignOnAnArmAndIsNegatedOtherwise) {
  for (const bool arm : {true, false}) {
    SCOPED_TRACE(arm ? "arm" : "not an arm");
    // Both rounds run in one world and the first fighter stays in it, so the second is built 20
    // units away where the two cannot touch and disturb the measured speeds.
    sb::SceneObject& f = fighter("Player", arm ? 0 : 20);
    frames(1);
    SwapColorOnHit& hand = part(f, "2Quad_Hand_Left (1)");
    SwapColorOnHit& partner = part(f, "2Quad_Hand_Right(1)");
    // Overriding this flag on the same hand keeps the masses, force points and partner equal in
    // both rounds, so the sign of the partner's speed can depend on nothing else.
    hand.isHand = arm;
    unweld(hand);
    unweld(partner);
    frames(2);
    hand.add_force({-1, 0}, 1);
    oneStep();
    EXPECT_NEAR(velocity(partner).x, arm ? -0.48f : 0.48f, 1e-3f);
  }
}

TEST_F(BodyPart, TheCorrectorPushHasNoWindow) {
  sb::SceneObject& f = fighter("Player", 0);
  frames(1);
  SwapColorOnHit& p = part(f, "3Quad_Leg_Right (1)");  // nothing hangs on a foot
  unweld(p);
  frames(2);
  p.add_froce_fixStay({0, 2}, 1);
  p.add_froce_fixStay({0, 2}, 1);
  oneStep();
  // Two pushes of 1.6 each add up to 3.2. If the second were dropped as add_force would drop it,
  // the foot would move at 1.6.
  EXPECT_NEAR(velocity(p).y, 3.2f, 1e-3f);
  EXPECT_FALSE(p.delayAddForce);
}

TEST_F(BodyPart, TheDeathImpulseThrowsPartsFromTheRootMirrorsTorsosAndSparesWeaponHands) {
  sb::SceneObject& f = fighter("Player", 0);
  frames(1);
  SwapColorOnHit& arm = part(f, "2Quad_Hand_Right");      // right of and above the root
  SwapColorOnHit& torso = part(f, "2Quad_NECT (2)_1_top");  // moved to the right of the root
  SwapColorOnHit& hand = part(f, "2Quad_Hand_Left (1)");    // a weapon hand
  // Every part of the fighter is freed, not just the three measured ones, because a weld left on a
  // neighbour would pass its motion on. This has to come before the torso is moved, or the welds
  // would drag it back toward its old place.
  for (auto* p : f.getComponentsInChildren<SwapColorOnHit>()) unweld(*p);
  torso.object().setPosition({1, 0.5f, 0});
  frames(2);
  for (SwapColorOnHit* p : {&arm, &torso, &hand}) p->add_froceOnDeath();
  oneStep();
  EXPECT_GT(velocity(arm).x, 0);
  EXPECT_GT(velocity(arm).y, 0);
  // From x = 1 a plain throw away from the root would send the torso right; the mirrored one sends
  // it left, while the upward share keeps its sign. The weapon hand gets no speed at all, yet it
  // is marked dead like the others.
  EXPECT_LT(velocity(torso).x, 0);
  EXPECT_GT(velocity(torso).y, 0);
  EXPECT_NEAR(velocity(hand).length(), 0, 1e-4f);
  EXPECT_TRUE(arm.death && torso.death && hand.death);
}

TEST_F(BodyPart, AnAttackPartWithRatio100StrikesWithoutDrawingARandomNumber) {
  sb::SceneObject& player = fighter("Player", -3);
  sb::SceneObject& enemy = fighter("Enemy", 3);
  frames(1);
  SwapColorOnHit& kick = part(player, "3Quad_Leg_Left (1)");
  sb::SceneObject& zone = *enemy.findChild("1Quad_Nect (1)_2_bot/Zone");
  // Comparing the number of draws shows that a certain strike leaves the generator untouched. One
  // extra draw would shift every later random result of a fight run on a fixed seed.
  const auto draws = rt().random().draws();
  kick.onTriggerEnter(contactWith(zone, zone.position().xy()));
  EXPECT_TRUE(kick.attacked);
  EXPECT_EQ(rt().random().draws(), draws);
  // One strike a second: staying in the zone does nothing until the window ends.
  kick.onTriggerStay(contactWith(zone, zone.position().xy()));
  frames(99);
  EXPECT_TRUE(kick.attacked);
  frames(1);
  EXPECT_FALSE(kick.attacked);
}

// The strike's force is the unscaled direction to the zone times power times 0.26, at the force point: a part
// twice as far from the zone strikes twice as hard.
TEST_F(BodyPart, TheAutomaticStrikePushesTowardTheZoneInProportionToItsDistance) {
  sb::SceneObject& player = fighter("Player", -3);
  sb::SceneObject& enemy = fighter("Enemy", 3);
  frames(1);
  SwapColorOnHit& kick = part(player, "3Quad_Leg_Left (1)");
  unweld(kick);
  frames(2);
  // Motion left over from the freed joints is cleared, so the speed after the step comes from the
  // strike alone.
  kick.rg2d->setVelocity({0, 0});
  kick.rg2d->setAngularVelocity(0);
  sb::SceneObject& zone = *enemy.findChild("1Quad_Nect (1)_2_bot/Zone");
  const sb::Vec2 toZone = zone.position().xy() - kick.object().position().xy();
  kick.onTriggerEnter(contactWith(zone, zone.position().xy()));
  ASSERT_TRUE(kick.attacked);
  oneStep();
  // Force over mass times the 0.02 s step. For a mass of 1 and a zone 6 units away that is 6 x 100
  // x 0.26 x 0.02 = 3.12. The direction is measured before the strike, and the small constant in
  // the tolerance keeps the check usable when one component is close to zero.
  const sb::Vec2 expected = toZone * (kick.power * kick.ratioPowerAttack / kick.rg2d->getMass() * 0.02f);
  EXPECT_NEAR(velocity(kick).x, expected.x, 0.02f * std::fabs(expected.x) + 1e-3f);
  EXPECT_NEAR(velocity(kick).y, expected.y, 0.02f * std::fabs(expected.y) + 1e-3f);
  EXPECT_GT(velocity(kick).x, 0.0f) << "toward the enemy's zone";
}

TEST_F(BodyPart, AnAttackPartBelow100RollsItsChance) {
  sb::SceneObject& player = fighter("Player", -3);
  sb::SceneObject& enemy = fighter("Enemy", 3);
  frames(1);
  SwapColorOnHit& kick = part(player, "3Quad_Leg_Left (1)");
  kick.ratioAttack = 50;
  sb::SceneObject& zone = *enemy.findChild("1Quad_Nect (1)_2_bot/Zone");
  const auto draws = rt().random().draws();
  kick.onTriggerEnter(contactWith(zone, zone.position().xy()));
  // Exactly one number is drawn, whichever way the roll falls. The window opens in both cases, so
  // a declined chance cannot be rolled again on the next contact but has to wait out the full
  // second.
  EXPECT_EQ(rt().random().draws(), draws + 1);
  EXPECT_TRUE(kick.attacked);
  frames(100);
  EXPECT_FALSE(kick.attacked) << "a declined strike closes its window too";
}

TEST_F(BodyPart, OnlyTheOtherSidesZonesSetOffAStrike) {
  sb::SceneObject& player = fighter("Player", -3);
  frames(1);
  SwapColorOnHit& kick = part(player, "3Quad_Leg_Left (1)");
  sb::SceneObject& ownZone = *player.findChild("1Quad_Nect (1)_2_bot/Zone");
  kick.onTriggerEnter(contactWith(ownZone, ownZone.position().xy()));
  EXPECT_FALSE(kick.attacked);
  SwapColorOnHit& head = part(player, "HeadPlayer");  // a hit part never strikes
  head.onTriggerEnter(contactWith(ownZone, ownZone.position().xy()));
  EXPECT_FALSE(head.attacked);
}

TEST_F(BodyPart, InTheBoxerVariantOnlyAHitPartsZoneCountsAndTheStrikeIsLogged) {
  installManagers();
  setMatchFlags(true, true, false);
  sb::SceneObject& player = fighter("Player", -3);
  sb::SceneObject& enemy = fighter("Enemy", 3);
  frames(1);
  // A zone on an attack part does not count.
  sb::SceneObject& punchZone = rt().createObject("PunchZone", enemy.findChild("2Quad_Hand_Right(1)"));
  // The zone carries the very tag a player's kick looks for, so the only thing left to refuse it
  // is that its parent is an attack part. This contact goes first, because an accepted strike
  // would keep attacked set for a second.
  punchZone.setTag("SLOWTRIGGER");
  SwapColorOnHit& kick = part(player, "3Quad_Leg_Left (1)");
  kick.onTriggerEnter(contactWith(punchZone, punchZone.position().xy()));
  EXPECT_FALSE(kick.attacked);
  sb::log::clearCaptured();
  sb::SceneObject& zone = *enemy.findChild("1Quad_Nect (1)_2_bot/Zone");
  kick.onTriggerEnter(contactWith(zone, zone.position().xy()));
  EXPECT_TRUE(kick.attacked);
  // The entry joins the names of the zone's parent and the zone without a space, then names the
  // striking part.
  EXPECT_NE(sb::log::captured().find("1Quad_Nect (1)_2_botZone @attack by @3Quad_Leg_Left (1)"), std::string::npos);
}

TEST_F(BodyPart, AWeaponHandHoldingAWeaponIsPushedFromAnAttackPartsTriggerOnceIn05s) {
  sb::SceneObject& player = fighter("Player", -3);
  sb::SceneObject& enemy = fighter("Enemy", 3);
  frames(1);
  SwapColorOnHit& hand = part(player, "2Quad_Hand_Left (1)");
  sb::SceneObject& punch = part(enemy, "2Quad_Hand_Right(1)").object();
  hand.onTriggerStay(contactWith(punch, punch.position().xy()));
  EXPECT_FALSE(movement(player).delayAddForce) << "an empty hand is not pushed";
  // The same contact is repeated with only this flag changed, so the push can be traced to the
  // held weapon. It goes through the fighter's movement rather than the hand alone, and the hand's
  // own block then lasts 50 frames, or 0.5 s.
  hand.pickUp->picked = true;
  hand.onTriggerStay(contactWith(punch, punch.position().xy()));
  EXPECT_TRUE(movement(player).delayAddForce);
  EXPECT_TRUE(hand.blockAddforceFixLeg);
  frames(49);
  EXPECT_TRUE(hand.blockAddforceFixLeg);
  frames(1);
  EXPECT_FALSE(hand.blockAddforceFixLeg);
}

}  // namespace
}  // namespace fight_test
