// Every fighter template carries the complete rig that the fighter components look for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighter/AutoCheckOut.h"
#include "fighter/EnemyMovement.h"
#include "fighter/HealthScript.h"
#include "fighter/MovementScript.h"
#include "fighter/PlayerMovement.h"
#include "fighter/SetupScript.h"
#include "fighter/SwapColorOnHit.h"
#include "fighter/TypeAttack.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics_world.h"
#include "platform/render/sprite.h"
#include "support/test_world.h"
#include "weapons/PickUpWeapon.h"

namespace {

// Instantiates every listed fighter template and checks the structure that the fighter code relies
// on: parts, joints, tags, layers, attack points and weapon hands. What a rig must carry depends
// on its side, which is read from its SetupScript. The names here are lookup keys and must match
// the templates exactly, down to the trailing space in "1Quad_Nect " and the missing one in
// "2Quad_Hand_Right(1)". A last test puts two real rigs together to show that a guarding hand
// reacts to a fist within its reach.
const std::vector<std::string> kParts = {
    "HeadPlayer",         "1Quad_Nect ",         "2Quad_NECT (2)_1_top", "1Quad_Nect (1)_2_bot",
    "2Quad_Hand_Left",    "2Quad_Hand_Right",    "2Quad_Hand_Left (1)",  "2Quad_Hand_Right(1)",
    "3Quad_Leg_Left",     "3Quad_Leg_Right",     "3Quad_Leg_Left (1)",   "3Quad_Leg_Right (1)"};

// The parameter is a template name without its folder, and each one is checked in a fresh world.
struct Rig : ::testing::TestWithParam<const char*> {
  sbtest::TestWorld w;

  // Nothing of a fighter's own side strikes its attack-range zone, so the zone meets none of that side's parts
  // (a crowd of one side would otherwise make a trigger event a step for every overlap), while the other
  // side's parts and held weapons, and a free weapon, still reach it.
  void expectZoneMeetsOnlyTheOtherSide(int zone, int ownPart, bool player) {
    const auto& project = w.rt().project();
    const sb::PhysicsWorld& physics = *sb::PhysicsWorld::of(w.rt());
    // Checks the layer the part really has, while the loops below go through the layers by name.
    // An enemy zone must ignore all three enemy layers, not just the one its own rig uses.
    EXPECT_FALSE(physics.layersCollide(zone, ownPart));
    const std::vector<std::string> own = player ? std::vector<std::string>{"Player1"}
                                                : std::vector<std::string>{"Enemy1", "Enemy2", "Enemy3"};
    const std::vector<std::string> other = player ? std::vector<std::string>{"Enemy1", "Enemy2", "Enemy3"}
                                                  : std::vector<std::string>{"Player1"};
    for (const auto& l : own) EXPECT_FALSE(physics.layersCollide(zone, project.layerIndex(l))) << l;
    for (const auto& l : other) EXPECT_TRUE(physics.layersCollide(zone, project.layerIndex(l))) << l;
    EXPECT_TRUE(physics.layersCollide(zone, project.layerIndex(player ? "WeaponEnemy" : "WeaponPlayer")));
    EXPECT_TRUE(physics.layersCollide(zone, project.layerIndex("Default")));  // a free weapon
  }
};

TEST_P(Rig, CarriesEveryPartAndTheFighterComponents) {
  sb::SceneObject& root = w.rt().instantiate(std::string("fighters/") + GetParam());
  // One frame lets the first-frame set-up run before tags, layers and references are read.
  w.frames(1);
  const auto* setup = root.getComponent<SetupScript>();
  ASSERT_NE(setup, nullptr);
  // The side comes from the rig itself, so the same checks serve player and enemy templates and no
  // list of names by side is needed.
  const bool player = setup->isPlayerSide();
  EXPECT_EQ(root.tag(), player ? "Player" : "Enemy");
  const auto* move = root.getComponent<MovementScript>();
  ASSERT_NE(move, nullptr);
  EXPECT_TRUE(move->rigi2d);
  EXPECT_GT(move->moveSpeed, 0);
  EXPECT_GT(move->power, 0);
  EXPECT_GT(move->timeLockControl, 0);
  const auto* health = root.getComponent<HealthScript>();
  ASSERT_NE(health, nullptr);
  EXPECT_GT(health->health, 0);
  // The damage tint is applied to entries 0 and 1, so both overlays have to be present and set.
  ASSERT_EQ(health->SPR_S_C.size(), 2u);
  for (const auto& s : health->SPR_S_C) EXPECT_TRUE(s);
  // Together with the next line this demands exactly one kind of steering: a rig with both
  // components, or with neither, fails.
  EXPECT_EQ(root.getComponent<PlayerMovement>() != nullptr, player);
  EXPECT_EQ(root.getComponent<EnemyMovement>() != nullptr, !player);
  EXPECT_EQ(sb::rt().project().layerIndex(setup->fix_nameOfLayer) > 0, true);

  // The name differs by side: enemies aim at the player's FollowPoint, while CenterPoint is the
  // enemy's own centre.
  const auto* centre = root.findChild(player ? "FollowPoint" : "CenterPoint");
  ASSERT_NE(centre, nullptr);
  EXPECT_NE(centre->getComponent<AutoCheckOut>(), nullptr);

  // Counted over the loop and checked after it, since the conditional checks inside would pass
  // unnoticed if no part ever met their condition.
  int attackParts = 0, weaponHands = 0, zones = 0;
  for (const auto& name : kParts) {
    SCOPED_TRACE(name);
    sb::SceneObject* part = root.findChild(name);
    ASSERT_NE(part, nullptr);
    EXPECT_NE(part->getComponent<sb::Body>(), nullptr);
    EXPECT_NE(part->getComponent<sb::BoxCollider>(), nullptr);
    EXPECT_FALSE(part->getComponentsInChildren<sb::Sprite>().empty());
    const auto* joint = part->getComponent<sb::FixedJoint>();
    ASSERT_NE(joint, nullptr);
    EXPECT_TRUE(joint->connectedBody);
    // The two anchors of a joint must nearly coincide. A rig whose joints start stretched would be
    // jerked together by the solver in its first steps.
    EXPECT_LT(sb::distance(joint->worldAnchor(), joint->worldConnectedAnchor()), 0.02f);
    const auto* swap = part->getComponent<SwapColorOnHit>();
    ASSERT_NE(swap, nullptr);
    EXPECT_EQ(part->layer(), sb::rt().project().layerIndex(setup->fix_nameOfLayer));
    // A part that is not a hit part is one that strikes. Its tag is built from the side's name, as
    // in "PlayerAttack" on the player's right fist.
    if (!swap->isHit) {
      ++attackParts;
      EXPECT_EQ(part->tag(), setup->nameLayer_body + "Attack");
      EXPECT_NE(part->findChild("PointForce"), nullptr);
      EXPECT_NE(part->getComponent<TypeAttack>(), nullptr);
    }
    // Despite its name, the flag selects the parts that must carry a PickUpWeapon.
    if (swap->isLeg) {
      ++weaponHands;
      const auto* hand = part->getComponent<PickUpWeapon>();
      ASSERT_NE(hand, nullptr);
      EXPECT_TRUE(hand->pointWeapon);
      EXPECT_EQ(hand->isLeft, name == "2Quad_Hand_Left (1)");
      ASSERT_TRUE(swap->LegLess);
      EXPECT_NE(swap->LegLess->object().findChild("PointForce"), nullptr);
    }
    // The attack-range zone is a trigger below one of the parts, told apart from other triggers by
    // its tag, which differs by side.
    for (const auto* c : part->getComponentsInChildren<sb::Collider>())
      if (c->isTrigger && c->object().tag() == (player ? "SLOW_PLAYER" : "SLOWTRIGGER")) {
        ++zones;
        expectZoneMeetsOnlyTheOtherSide(c->object().layer(), part->layer(), player);
      }
  }
  EXPECT_EQ(root.findChild("HeadPlayer")->tag(), "HEAD");
  // The loop asks for a PointForce only on striking parts; these two legs need one even when they
  // are hit parts.
  EXPECT_NE(root.findChild("3Quad_Leg_Left/PointForce"), nullptr);
  EXPECT_NE(root.findChild("3Quad_Leg_Right/PointForce"), nullptr);
  EXPECT_GE(attackParts, 2);
  EXPECT_EQ(weaponHands, 2);
  EXPECT_GE(zones, 1);
}

// Templates are not discovered: a new one is checked only once its name is added here.
INSTANTIATE_TEST_SUITE_P(Fighters, Rig, ::testing::Values("Player", "EnemyBrawler", "EnemyRunt", "EnemyBrute"));

}  // namespace

namespace {

// A weapon hand that is a hit part (the brute's guarding left) and holds a weapon is pushed away when the other
// side's fist comes within its reach: the rule has to be reachable by the real rigs, not only by a call.
TEST(WeaponHand, AFistWithinTheReachOfAGuardingHandThatHoldsAWeaponPushesIt) {
  sbtest::TestWorld w;
  sb::SceneObject& brute = w.rt().instantiate("fighters/EnemyBrute");
  sb::SceneObject& player = w.rt().instantiate("fighters/Player");
  // The rigs wait 12 units apart, so that they do not touch before the test brings them together.
  brute.setPosition({6, 0, 0});
  player.setPosition({-6, 0, 0});
  w.frames(40);  // past every part's opening block window
  auto* hand = brute.findChild("2Quad_Hand_Left (1)")->getComponent<SwapColorOnHit>();
  ASSERT_TRUE(hand && hand->pickUp && hand->isHit);
  // Setting the flag is enough to make the hand count as armed; no weapon object is created.
  hand->pickUp->picked = true;
  const sb::SceneObject* reach = hand->object().findChild("Reach");
  ASSERT_NE(reach, nullptr);
  const sb::SceneObject& fist = *player.findChild("2Quad_Hand_Right(1)");
  ASSERT_EQ(fist.tag(), "PlayerAttack");
  // The whole player is shifted by the gap between fist and reach, which keeps its pose. With the
  // fist at (-5, 0) and the reach at (5, 1), the root moves by (10, 1) and the fist lands on the
  // reach.
  const sb::Vec2 delta = reach->position().xy() - fist.position().xy();
  player.setPosition(player.position() + sb::Vec3{delta.x, delta.y, 0});
  // Checked just before the overlap, so the flag seen afterwards can only come from the frames in
  // between.
  EXPECT_FALSE(hand->blockAddforceFixLeg);
  // Three frames are 0.05 s, enough for at least two physics steps of 0.02 s to notice the
  // overlap.
  w.frames(3);
  EXPECT_TRUE(hand->blockAddforceFixLeg);
}

}  // namespace
