// A hand picks a weapon up on touch, shows its grip fix, and stays busy for 2 s after a release.
#include "fighter/BadLogic.h"
#include "fighter/HealthScript.h"
#include "platform/physics/body.h"
#include "weapon_world.h"
#include "weapons/PickUpWeapon.h"
#include "weapons/StickWeaponScript.h"

using namespace weapons_test;

using PickUp = WeaponWorld;

// Follows a hand from its setup through taking a weapon, letting it go and becoming free again.
// Most tests report contacts directly through touch() and step the world in frames of 1/64 s, so
// the timers can be checked to the frame; one lets the physics make the contact. The picked flag
// covers both holding and the cool-down after a release, so it can be true while the hand holds
// nothing.
TEST_F(PickUp, HandSetsItselfUpFromItsFighter) {
  sb::SceneObject& h = holder("Enemy", "Enemy1");
  PickUpWeapon& hand = leftHand(h);
  EXPECT_EQ(hand.Instance.get(), &hand);
  EXPECT_FALSE(hand.picked);
  EXPECT_EQ(hand.layerName, "Enemy1");
  EXPECT_FALSE(hand.ofPlayer);
  EXPECT_TRUE(hand.movement);
  ASSERT_TRUE(hand.triggerFixWeapon);
  EXPECT_EQ(hand.triggerFixWeapon->parent(), &hand.object());
  EXPECT_FALSE(hand.triggerFixWeapon->activeSelf());
  EXPECT_EQ(hand.triggerFixWeapon->tag(), hand.object().tag());
  EXPECT_NEAR(hand.triggerFixWeapon->position().y, hand.pointWeapon->position().y, 1e-4);
}

// At time scale 0.25, a timer on game time would need 128 frames for half a second. The grip fix
// has to go off at frame 32 instead, since 32/64 = 0.5 s of real time.
TEST_F(PickUp, GripFixShowsForExactlyHalfASecondOfRealTime) {
  rt().time().setTimeScale(0.25f);
  sb::SceneObject& h = holder();
  PickUpWeapon& hand = rightHand(h);
  StickWeaponScript& w = weapon("weapons/Sword");
  touch(hand, w.object());
  ASSERT_TRUE(hand.picked);
  EXPECT_TRUE(hand.triggerFixWeapon->activeSelf());
  frames(31);  // 0.484 s
  EXPECT_TRUE(hand.triggerFixWeapon->activeSelf());
  frames(1);  // 0.5 s
  EXPECT_FALSE(hand.triggerFixWeapon->activeSelf());
  frames(100);
  EXPECT_FALSE(hand.triggerFixWeapon->activeSelf());
}

TEST_F(PickUp, HandStaysBusyTwoSecondsAfterAReleaseThenPicksUpOnContact) {
  sb::SceneObject& h = holder();
  PickUpWeapon& hand = rightHand(h);
  StickWeaponScript& first = weapon("weapons/Sword");
  StickWeaponScript& second = weapon("weapons/Stick", {4, 6});
  touch(hand, first.object());
  frames(10);
  hand._freeWeapon();
  EXPECT_TRUE(hand.picked);
  for (int i = 0; i < 127; ++i) {  // 2 s = 128 frames
    // Only the first pass reports a new contact; the others report one that goes on. Neither kind
    // may get through, or restart the wait, during the cool-down.
    touch(hand, second.object(), i == 0);
    frames(1);
  }
  EXPECT_TRUE(hand.picked);
  EXPECT_FALSE(second.used);
  frames(1);
  EXPECT_FALSE(hand.picked);
  EXPECT_FALSE(hand.stickWeapon);
  touch(hand, second.object(), false);  // a contact that goes on is enough
  EXPECT_TRUE(second.used);
  EXPECT_EQ(hand.stickWeapon.get(), &second);
}

TEST_F(PickUp, WeldBreakLeavesTheHandBusyForTwoSeconds) {
  sb::SceneObject& h = holder();
  PickUpWeapon& hand = rightHand(h);
  StickWeaponScript& w = weapon("weapons/Dagger");
  touch(hand, w.object());
  frames(2);
  // Keep a reference to the joint that is about to break: the weapon gets a fresh one after the
  // break, so w.fixedJoint would not show that the weld is gone.
  sb::Ref<sb::FixedJoint> weld = w.fixedJoint;
  for (int i = 0; i < 30 && weld; ++i) {
    w.rg2d->addForce({0, -40000});
    frames(1);
  }
  ASSERT_FALSE(w.used);
  EXPECT_TRUE(hand.picked);
  EXPECT_TRUE(hand.delayOff);  // the after-frame check saw the weapon leave the hand
  const double released = realNow();
  StickWeaponScript& next = weapon("weapons/Sword", {4, 6});
  // Runs only while the next frame still ends before the 2 s mark, which makes 127 frames; the
  // single frame after the loop reaches it. The 1e-9 absorbs rounding in the sums.
  while (realNow() + kStep < released + 2.0 - 1e-9) {
    touch(hand, next.object(), false);
    frames(1);
  }
  EXPECT_TRUE(hand.picked);
  frames(1);
  EXPECT_FALSE(hand.picked);
  EXPECT_FALSE(hand.delayOff);
  touch(hand, next.object());
  EXPECT_TRUE(next.used);
}

TEST_F(PickUp, OnlyWeaponsArePickedUp) {
  sb::SceneObject& h = holder();
  PickUpWeapon& hand = rightHand(h);
  sb::SceneObject& rock = rt().createObject("Rock");
  touch(hand, rock);
  EXPECT_FALSE(hand.picked);
  hand._freeWeapon();  // nothing held: nothing happens
  EXPECT_FALSE(hand.picked);
}

TEST_F(PickUp, ARealContactAttachesTheWeapon) {
  sb::SceneObject& h = holder();
  PickUpWeapon& hand = rightHand(h);
  // Drop a sword onto the hand.
  StickWeaponScript& w = weapon("weapons/Sword", hand.object().position().xy() + sb::Vec2{0, 2.5f});
  // Gives the falling sword up to 200 frames, about 3.1 s, and stops at the first frame in which
  // it is held.
  for (int i = 0; i < 200 && !w.used; ++i) frames(1);
  EXPECT_TRUE(w.used);
  EXPECT_TRUE(hand.picked);
  EXPECT_EQ(w.object().parent(), &hand.object());
}

TEST_F(PickUp, ADeadFighterOrALeftOverHandPicksNothingUp) {
  sb::SceneObject& player = rt().instantiate("fighters/Player");
  frames(2);
  auto* health = player.getComponent<HealthScript>();
  ASSERT_NE(health, nullptr);
  PickUpWeapon* right = player.findChild("2Quad_Hand_Right(1)")->getComponent<PickUpWeapon>();
  // Proves the hand was linked to this health component before it is destroyed; otherwise the
  // refusal below could have another cause.
  ASSERT_EQ(right->health.get(), health);

  // The fighter is gone while a hand is left behind: that hand must not take a weapon down with it.
  rt().destroyNow(*health);
  StickWeaponScript& w = weapon("weapons/Sword", {20, 6});
  touch(*right, w.object());
  EXPECT_FALSE(right->picked);
  EXPECT_FALSE(w.used);

  sb::SceneObject& enemy = rt().instantiate("fighters/EnemyRunt");
  enemy.setPosition({-20, -4, 0});
  frames(2);
  auto* enemyHealth = enemy.getComponent<HealthScript>();
  // A positive amount is damage here, and 5 more than the remaining health is sure to kill.
  enemyHealth->changeHealth(enemyHealth->health + 5);
  frames(1);
  ASSERT_TRUE(enemyHealth->deathed);
  PickUpWeapon* enemyHand = enemy.findChild("2Quad_Hand_Left (1)")->getComponent<PickUpWeapon>();
  touch(*enemyHand, w.object());
  EXPECT_FALSE(enemyHand->picked);
  EXPECT_FALSE(w.used);
  BadLogic::lose = false;  // the player's death lost the match
}
