// A pooled enemy is deactivated while it waits and woken later: deactivation stops the routines that would have
// closed its windows, so nothing they would have cleared may stay set.
#include <gtest/gtest.h>

#include "fighter/EnemyMovement.h"
#include "fighter/FixLegContact.h"
#include "fighter/HealthScript.h"
#include "fighter/MovementScript.h"
#include "fighter/SwapColorOnHit.h"
#include "platform/render/sprite.h"
#include "support/test_world.h"
#include "weapons/PickUpWeapon.h"
#include "weapons/StickWeaponScript.h"

namespace {

struct PooledEnemy : ::testing::Test {
  sbtest::TestWorld w;
  sb::SceneObject* enemy = nullptr;

  void SetUp() override {
    w.rt().instantiate("fighters/Player").setPosition({-30, 0, 0});
    enemy = &w.rt().instantiate("fighters/EnemyBrawler");
    enemy->setPosition({30, 0, 0});
    enemy->getComponent<EnemyMovement>()->firstFrameSetup();  // as a spawner does right after creating it
    w.frames(1);
  }
  template <class T>
  T& on(const char* child = nullptr) {
    sb::SceneObject* o = child ? enemy->findChild(child) : enemy;
    return *o->getComponent<T>();
  }
  // What a spawner does to wake a pooled enemy in the endless mode.
  void wake() {
    enemy->setActive(true);
    enemy->getComponent<EnemyMovement>()->firstFrameSetup();
    for (auto* part : enemy->getComponentsInChildren<SwapColorOnHit>()) {
      part->offCalls();
      part->firstFrameSetup();
    }
  }
};

TEST_F(PooledEnemy, DeactivatedWithEveryWindowOpenItWakesClean) {
  auto& move = on<MovementScript>();
  auto& steer = on<EnemyMovement>();
  auto& chest = on<SwapColorOnHit>("2Quad_NECT (2)_1_top");
  auto& kick = on<SwapColorOnHit>("3Quad_Leg_Left (1)");
  auto& legs = on<FixLegContact>("3Quad_Leg_Left");
  auto& hand = on<PickUpWeapon>("2Quad_Hand_Left (1)");
  move.add_force({1, 0});        // knockback window and control lock
  move.add_force_FixAI({0, 1});  // rebound window, and an evasion sequence
  chest.changeColorOnHit();      // a flash under way
  chest.BlockDame_();
  chest.add_force({1, 0}, 1);
  chest.start(chest.delayShield());
  kick.attacked = true;
  kick.addForce_Attack({1, 0});  // the strike window's routine
  kick.blockAddforceFixLeg = true;
  legs.ignore = true;
  hand.check_();  // the grip fix shown for 0.5 s
  ASSERT_TRUE(move.isAdded && move.delayAddForce && move.addForceFixAI && steer.switchDirec && steer.blockSwitch);
  ASSERT_TRUE(chest.blockdame && chest.delayAddForce && chest.shield && kick.attacked);
  ASSERT_TRUE(hand.triggerFixWeapon->activeSelf());

  enemy->setActive(false);
  w.seconds(10);  // long past every window
  wake();
  w.frames(1);

  EXPECT_FALSE(move.isAdded || move.delayAddForce || move.addForceFixAI);
  EXPECT_EQ(move.countAdd, 0);
  EXPECT_FALSE(steer.switchDirec || steer.moveBackward || steer.move90 || steer.blockSwitch);
  EXPECT_FALSE(chest.blockdame || chest.delayAddForce || chest.shield);
  EXPECT_FALSE(kick.attacked || kick.blockAddforceFixLeg);
  EXPECT_FALSE(legs.ignore);
  EXPECT_FALSE(hand.triggerFixWeapon->activeSelf());
  for (const auto& s : chest.spr) {
    if (s && !s->object().compareTag("BLOCKCOLOR")) {
      EXPECT_EQ(s->color, chest.colorNormal);
    }
  }
  // And it fights again: steering moves it, a knockback is accepted.
  move.setHV(-1, 0);
  w.seconds(0.5);
  EXPECT_LT(move.rigi2d->velocity().x, 0.0f);
  EXPECT_FALSE(move.isAdded);
}

TEST_F(PooledEnemy, AWeaponDeactivatedWithItsHolderWakesHeldAndWithoutLatches) {
  auto& hand = on<PickUpWeapon>("2Quad_Hand_Left (1)");
  sb::SceneObject& sword = w.rt().instantiate("weapons/Sword");
  sword.setPosition(hand.object().position());
  auto& weapon = *sword.getComponent<StickWeaponScript>();
  w.frames(2);
  ASSERT_TRUE(hand.picked && weapon.used) << "the hand picks up the sword it touches";
  weapon.resetBlockDame();
  weapon.attack_Stick({1, 0}, sword.position().xy());
  weapon.resetContactPlatform();
  weapon.resetContactWeapon();
  enemy->setActive(false);
  w.seconds(5);
  wake();
  w.frames(1);
  EXPECT_TRUE(weapon.used && hand.picked);
  EXPECT_FALSE(weapon.blockdame || weapon.attacked || weapon.contactPlatform || weapon.contactWeapon);
  EXPECT_EQ(weapon.countBlockDame, 0);
}

}  // namespace
