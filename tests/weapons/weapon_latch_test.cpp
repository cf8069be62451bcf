// The held weapon's windows: block window checks, the clash and platform latches, and the automatic swing.
#include "fighter/MovementScript.h"
#include "platform/physics/body.h"
#include "weapon_world.h"
#include "weapons/AutoStickAttack.h"
#include "weapons/PickUpWeapon.h"
#include "weapons/StickWeaponScript.h"

using namespace weapons_test;

namespace {
float dot(sb::Vec2 a, sb::Vec2 b) { return a.x * b.x + a.y * b.y; }
}  // namespace

using WeaponLatches = WeaponWorld;

TEST_F(WeaponLatches, StrikesAtZeroPointOneAndPointThreeKeepTheBlockWindowUntilPointSevenFive) {
  rt().time().setTimeScale(0.25f);  // the window counts real time
  StickWeaponScript& w = weapon("weapons/Sword");
  frames(1);
  const double opened = realNow();
  w.resetBlockDame();
  int strikes = 1;
  // Strikes land on the frames nearest 0.1 s and 0.3 s (frames are 1/64 s).
  while (realNow() - opened < 0.75 - 1e-9) {
    frames(1);
    const double t = realNow() - opened;
    if ((strikes == 1 && t >= 0.09) || (strikes == 2 && t >= 0.29)) {
      w.resetBlockDame();
      ++strikes;
    }
    if (t < 0.75 - 1e-9) {
      EXPECT_TRUE(w.blockdame) << "closed early at " << t;
    }
  }
  EXPECT_EQ(strikes, 3);
  EXPECT_FALSE(w.blockdame) << "still open at " << realNow() - opened;
  EXPECT_EQ(w.countBlockDame, 0);
  EXPECT_EQ(w.countBlockDameLate, 0);
}

TEST_F(WeaponLatches, AStrikeAloneClosesTheBlockWindowAtTheFirstCheck) {
  StickWeaponScript& w = weapon("weapons/Sword");
  frames(1);
  w.resetBlockDame();
  frames(15);
  EXPECT_TRUE(w.blockdame);
  frames(1);  // 16 frames = 0.25 s
  EXPECT_FALSE(w.blockdame);
}

// A free weapon marked as held, floating, with the test holder's movement as its holder.
class HeldFloating : public WeaponWorld {
 protected:
  void SetUp() override {
    h = &holder();
    w = &weapon("weapons/Sword", {0, 8});
    other = &weapon("weapons/Dagger", {30, 12});  // far off: it must never really touch w
    platform = &rt().createObject("Floor");
    platform->setTag("platform");
    frames(1);
    w->rg2d->setGravityScale(0);
    w->rg2d->setVelocity({0, 0});
    w->used = true;
    w->movement = h->getComponent<MovementScript>();
  }
  void clash() { w->onContactBegin(contactWith(other->object(), w->object().position().xy() + sb::Vec2{0.3f, 0})); }
  void hitPlatform() { w->onContactBegin(contactWith(*platform, w->object().position().xy() + sb::Vec2{0, -0.5f})); }
  // The rebound zeroes the holder's steering speed; nothing else here touches it.
  bool reboundApplied() {
    MovementScript* m = w->movement.get();
    const bool applied = m->speedTemp == 0;
    m->speedTemp = 5;
    return applied;
  }
  sb::SceneObject* h = nullptr;
  StickWeaponScript* w = nullptr;
  StickWeaponScript* other = nullptr;
  sb::SceneObject* platform = nullptr;
};

TEST_F(HeldFloating, AClashSwingsOnceAndBlocksClashesAndReboundsForOneSecond) {
  rt().time().setTimeScale(0.5f);  // latches count real time
  w->movement->speedTemp = 5;
  const double t0 = realNow();
  clash();
  EXPECT_TRUE(w->attacked);
  EXPECT_TRUE(w->contactWeapon);
  frames(3);  // forces act in the next physics step
  const sb::Vec2 v1 = w->rg2d->velocity();
  EXPECT_LT(v1.x, 0.0f);  // thrown away from the contact point

  realSeconds(0.45);
  clash();
  w->onContactStay(contactWith(other->object(), w->object().position().xy()));
  hitPlatform();
  frames(3);
  EXPECT_NEAR(w->rg2d->velocity().x, v1.x, 1e-3) << "no new swing inside the latch";
  EXPECT_FALSE(reboundApplied());
  EXPECT_FALSE(w->contactPlatform);

  while (realNow() + kStep < t0 + 1.0 - 1e-9) frames(1);
  EXPECT_TRUE(w->attacked);
  EXPECT_TRUE(w->contactWeapon);
  frames(1);
  EXPECT_FALSE(w->attacked);
  EXPECT_FALSE(w->contactWeapon);
  clash();
  frames(3);
  EXPECT_LT(w->rg2d->velocity().x, v1.x - 1e-3) << "the latch is over: a new swing";
}

TEST_F(HeldFloating, APlatformReboundsTheHolderOncePerSecond) {
  w->movement->speedTemp = 5;
  hitPlatform();
  EXPECT_TRUE(reboundApplied());
  EXPECT_TRUE(w->contactPlatform);
  EXPECT_FALSE(w->attacked);  // a rebound is not a swing
  realSeconds(0.6);           // past the holder's own 0.5 s rebound window
  hitPlatform();
  EXPECT_FALSE(reboundApplied());
  realSeconds(0.4);
  EXPECT_FALSE(w->contactPlatform);
  hitPlatform();
  EXPECT_TRUE(reboundApplied());
}

TEST_F(HeldFloating, ContactsWithoutPointsOrWhileFreeDoNothing) {
  w->onContactBegin(contactWith(other->object(), {0, 0}, 0));
  EXPECT_FALSE(w->attacked);
  w->used = false;
  clash();
  hitPlatform();
  EXPECT_FALSE(w->attacked);
  EXPECT_FALSE(w->contactPlatform);
}

using AutoSwing = WeaponWorld;

TEST_F(AutoSwing, AFreeWeaponSwingsAtTheZoneOfTheSideItWasNotLastHeldBy) {
  StickWeaponScript& w = weapon("weapons/Sword", {0, 8});
  sb::SceneObject& playerZone = rt().createObject("PlayerZone");
  playerZone.setTag("SLOW_PLAYER");
  sb::SceneObject& enemyZone = rt().createObject("EnemyZone");
  enemyZone.setTag("SLOWTRIGGER");
  frames(1);
  AutoStickAttack* trigger = w.object().getComponentInChildren<AutoStickAttack>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_EQ(trigger->stick.get(), &w);
  w.rg2d->setGravityScale(0);
  w.rg2d->setVelocity({0, 0});

  // Never held: it counts as the enemy's and goes for the player's zone.
  const sb::Vec2 from = trigger->object().position().xy();
  enemyZone.setPosition(sb::Vec3(from + sb::Vec2{-2, 0}));
  playerZone.setPosition(sb::Vec3(from + sb::Vec2{2, 0}));
  trigger->onTriggerEnter(contactWith(enemyZone, from, 0));
  EXPECT_FALSE(w.attacked);
  trigger->onTriggerEnter(contactWith(playerZone, from, 0));
  EXPECT_TRUE(w.attacked);
  EXPECT_EQ(trigger->tagg, "SLOW_PLAYER");
  frames(3);
  EXPECT_GT(dot(w.rg2d->velocity(), {1, 0}), 0.0f);

  // Held by the player and dropped: now it goes for the enemy's zones.
  realSeconds(1.0);
  ASSERT_FALSE(w.attacked);
  sb::SceneObject& h = holder();
  touch(rightHand(h), w.object());
  rightHand(h)._freeWeapon();
  ASSERT_FALSE(w.used);
  ASSERT_TRUE(w.ofPlayer);
  realSeconds(1.0);
  trigger->onTriggerEnter(contactWith(playerZone, trigger->object().position().xy(), 0));
  EXPECT_FALSE(w.attacked);
  trigger->onTriggerEnter(contactWith(enemyZone, trigger->object().position().xy(), 0));
  EXPECT_TRUE(w.attacked);
  EXPECT_EQ(trigger->tagg, "SLOWTRIGGER");
}
