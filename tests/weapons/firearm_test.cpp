// Self-firing guns, the bullet pool and the bullets' flight.
#include <cmath>
#include <string>

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "weapon_world.h"
#include "weapons/BulletPistol.h"
#include "weapons/BulletPoolingManager.h"
#include "weapons/PickUpWeapon.h"
#include "weapons/PistolWeaponScript.h"
#include "weapons/StickWeaponScript.h"

using namespace weapons_test;

namespace {

// Counts bullets in flight; empty slots are skipped.
int activeBullets(const BulletPoolingManager& pool) {
  int n = 0;
  for (const auto& b : pool.go) n += b && b->activeSelf() ? 1 : 0;
  return n;
}

}  // namespace

// Supplies a pool of a chosen size, a gun with a fixed delay and a stopwatch for the first shot.
// The timing tests measure in scaled time, so slow motion stretches the real wait but not the
// expected figures.
class Firearms : public WeaponWorld {
 protected:
  BulletPoolingManager& pool(int size) {
    sb::SceneObject& p = rt().instantiate("weapons/BulletPool");
    auto* pm = p.getComponent<BulletPoolingManager>();
    // Must be set before the first frame, when the pool creates its bullets.
    pm->numberBullet = size;
    frames(1);
    return *pm;
  }
  PistolWeaponScript& gun(const char* path, float timeShoot) {
    StickWeaponScript& s = weapon(path, {0, 30});
    // The random draw happens in this frame, so the fixed delay has to be written after it or it
    // would be overwritten.
    frames(1);
    auto* g = s.object().getComponent<PistolWeaponScript>();
    g->timeShoot = timeShoot;  // instead of the random draw, for exact timing
    // Without gravity the gun stays where it was put until a hand touches it.
    s.rg2d->setGravityScale(0);
    return *g;
  }
  // Scaled time from now until the pool's first bullet goes out (-1: none within the limit).
  double untilFirstBullet(const BulletPoolingManager& p, double limit) {
    // Looks once per frame, so the result can be late by up to a frame but never early.
    const double t0 = scaledNow();
    while (scaledNow() - t0 < limit) {
      frames(1);
      if (activeBullets(p) > 0) return scaledNow() - t0;
    }
    return -1;
  }
};

// The value is 1.0 before the first frame, random after it and unchanged from then on. Twenty guns
// are tried because a single draw could land in range by luck.
TEST_F(Firearms, TimeShootIsDrawnOnceFromOnePointTwoToOnePointSix) {
  for (int i = 0; i < 20; ++i) {
    StickWeaponScript& s = weapon("weapons/Pistol", {float(i), 30});
    auto* g = s.object().getComponent<PistolWeaponScript>();
    EXPECT_FLOAT_EQ(g->timeShoot, 1.0f);
    frames(1);
    EXPECT_GE(g->timeShoot, 1.2f);
    EXPECT_LE(g->timeShoot, 1.6f);
    EXPECT_FALSE(g->sprMuzz->shown);
    const float drawn = g->timeShoot;
    frames(2);
    EXPECT_EQ(g->timeShoot, drawn);
  }
}

class FirstBullet : public Firearms, public ::testing::WithParamInterface<float> {};

TEST_P(FirstBullet, ComesTimeShootPlusPointNineOfGameTimeAfterThePickUp) {
  const float scale = GetParam();
  rt().time().setTimeScale(scale);
  BulletPoolingManager& p = pool(4);
  PistolWeaponScript& g = gun("weapons/Pistol", 1.25f);
  sb::SceneObject& h = holder();
  touch(rightHand(h), g.object());
  const double t = untilFirstBullet(p, 5.0);
  // A frame covers less game time in slow motion, so the tolerance shrinks with it: at half speed
  // the shot is due from 2.15 to 2.15 plus one and a half kStep.
  const double frame = kStep * scale;
  // timeShoot to start the sequence, 0.9 s of game time inside it, and the frames the waits end on.
  EXPECT_GE(t, 1.25 + 0.9);
  EXPECT_LE(t, 1.25 + 0.9 + 3 * frame + 1e-9);
  EXPECT_EQ(activeBullets(p), 1);
}

INSTANTIATE_TEST_SUITE_P(NormalAndSlowMotion, FirstBullet, ::testing::Values(1.0f, 0.5f),
                         [](const ::testing::TestParamInfo<float>& info) {
                           return info.param == 1.0f ? std::string("AtNormalSpeed") : std::string("AtHalfSpeed");
                         });

// The delay must resume, not restart: 1.0 of the 1.5 s is used up before the drop, so the second
// pick-up needs 0.5 s more plus the 0.9 s sequence, 1.4 s in all.
TEST_F(Firearms, TimerFreezesWhileDroppedAndGoesOnAfterTheNextPickUp) {
  BulletPoolingManager& p = pool(4);
  PistolWeaponScript& g = gun("weapons/Pistol", 1.5f);
  sb::SceneObject& h = holder();
  touch(rightHand(h), g.object());
  const double t0 = scaledNow();
  while (scaledNow() - t0 < 1.0 - 1e-9) frames(1);
  rightHand(h)._freeWeapon();
  const float held = g.timer;
  EXPECT_NEAR(held, 1.0f, 1e-4);
  // Keeps the dropped gun from falling away during the 300 idle frames, before the other hand
  // takes it.
  g.Stick->rg2d->setGravityScale(0);
  frames(300);
  // Exact equality on purpose: even a tiny step of the timer while dropped would fail.
  EXPECT_EQ(g.timer, held);
  EXPECT_EQ(activeBullets(p), 0);

  touch(leftHand(h), g.object());
  const double t = untilFirstBullet(p, 5.0);
  EXPECT_GE(t, 1.5 - 1.0 + 0.9);
  EXPECT_LE(t, 1.5 - 1.0 + 0.9 + 3 * kStep + 1e-9);
}

TEST_F(Firearms, ShotSequenceKicksFlashesAndFiresAlongTheBarrel) {
  BulletPoolingManager& p = pool(4);
  // A delay of 100 s keeps the timer from adding shots of its own to the one started by hand.
  PistolWeaponScript& g = gun("weapons/Pistol", 100.0f);
  g.Stick->used = true;  // fired by hand, not by the timer
  g._Shoot();
  EXPECT_FALSE(g.sprMuzz->shown);
  realSeconds(0.8);
  EXPECT_TRUE(g.sprMuzz->shown);
  // Reaches 0.9 s plus two frames of slack, by when the bullet is out and the flash is off again.
  realSeconds(0.1 + 2 * kStep);
  ASSERT_EQ(activeBullets(p), 1);
  EXPECT_FALSE(g.sprMuzz->shown);
  BulletPistol& b = *p.bulletPistol[0];
  const sb::Vec2 barrel = (g.posEnd->position().xy() - g.posStart->position().xy()).normalized();
  // A bullet flies along its own right axis, so that axis must match the line from posStart to
  // posEnd.
  const sb::Vec2 heading = b.object().right();
  EXPECT_NEAR(heading.x, barrel.x, 1e-3);
  EXPECT_NEAR(heading.y, barrel.y, 1e-3);
}

TEST_F(Firearms, Mac10FiresABurstOfThreeAndKeepsItsFlashOnUntilAfterTheLast) {
  // Six bullets for a burst of three, so a short pool can't be what limits the count.
  BulletPoolingManager& p = pool(6);
  PistolWeaponScript& g = gun("weapons/MAC10", 100.0f);
  g.Stick->used = true;
  g._Shoot();
  const double t0 = scaledNow();
  int last = 0;
  double lastShot = 0;
  // Ends 0.7 s after the first shot is due, well under the three seconds of flight after which a
  // bullet goes back and would lower the count.
  while (scaledNow() - t0 < 1.6) {
    frames(1);
    const int n = activeBullets(p);
    // Any change in the count marks a shot, so lastShot ends on the third, due 0.2 s after the
    // first at about 1.1 s.
    if (n != last) lastShot = scaledNow() - t0;
    last = n;
    // Checked only once all three are out: the flash has to stay lit for 0.1 s after the last
    // shot.
    if (n == 3 && scaledNow() - t0 < lastShot + 0.1 - 1e-6) {
      EXPECT_TRUE(g.sprMuzz->shown);
    }
  }
  EXPECT_EQ(last, 3);
  EXPECT_NEAR(lastShot, 0.9 + 0.2, 3 * kStep);
  EXPECT_FALSE(g.sprMuzz->shown);
}

TEST_F(Firearms, ExhaustedPoolDropsTheShotAndReusesTheFirstBulletThatCameBack) {
  BulletPoolingManager& p = pool(3);
  ASSERT_EQ(p.go.size(), 3u);
  for (const auto& b : p.go) EXPECT_FALSE(b->activeSelf());

  // A floor under the second bullet's path.
  sb::SceneObject& floor = rt().createObject("Floor");
  floor.setTag("platform");
  // The top face lies at y = -2.5 and spans x from 8 to 12, so only the bullet fired down from x =
  // 10 meets it.
  floor.setPosition({10, -3, 0});
  floor.addComponent<sb::Body>().setBodyType(sb::BodyType::Static);
  auto& box = floor.addComponent<sb::BoxCollider>();
  box.size = {4, 1};
  box.rebuild();

  p._ChooseBullet({0, 0, 0}, {0, 1, 0});
  p._ChooseBullet({10, 0, 0}, {0, -1, 0});
  p._ChooseBullet({-10, 0, 0}, {0, 1, 0});
  EXPECT_EQ(activeBullets(p), 3);
  // No frame runs between this and the comparison, so any move would mean that a flying bullet was
  // taken for the new shot.
  const sb::Vec3 before = p.go[0]->position();
  p._ChooseBullet({50, 50, 0}, {1, 0, 0});  // nothing idle: lost
  EXPECT_EQ(activeBullets(p), 3);
  EXPECT_EQ(p.go[0]->position(), before);

  // The cap makes a bullet that never lands fail the test instead of hanging it.
  for (int i = 0; i < 120 && p.go[1]->activeSelf(); ++i) frames(1);
  ASSERT_FALSE(p.go[1]->activeSelf()) << "the bullet never reached the floor";
  EXPECT_FALSE(p.bulletPistol[1]->shooted);
  EXPECT_TRUE(p.go[0]->activeSelf());
  EXPECT_TRUE(p.go[2]->activeSelf());

  // Slot 1 is the only idle one, so the new shot must take it and move it to x = 20.
  p._ChooseBullet({20, 0, 0}, {1, 0, 0});
  EXPECT_TRUE(p.go[1]->activeSelf());
  EXPECT_TRUE(p.bulletPistol[1]->shooted);
  EXPECT_NEAR(p.go[1]->position().x, 20, 1e-4);
}

TEST_F(Firearms, BulletStopsAtAnArenaWallToo) {
  BulletPoolingManager& p = pool(1);
  // Walls are platforms on the layer that held weapons pass through.
  sb::SceneObject& wall = rt().createObject("Wall");
  wall.setTag("platform");
  wall.setLayer(rt().project().layerIndex("LIMIT"));
  wall.setPosition({8, 0, 0});
  wall.addComponent<sb::Body>().setBodyType(sb::BodyType::Static);
  auto& box = wall.addComponent<sb::BoxCollider>();
  box.size = {1, 10};
  box.rebuild();
  p._ChooseBullet({0, 0, 0}, {1, 0, 0});
  for (int i = 0; i < 120 && p.go[0]->activeSelf(); ++i) frames(1);
  EXPECT_FALSE(p.go[0]->activeSelf());
  // The wall's near face is at 7.5; stopping short of its centre at 8 shows the bullet did not
  // pass through.
  EXPECT_LT(p.go[0]->position().x, 8.0f);
}

TEST_F(Firearms, BulletFiredDownPointsAtMinusNinetyAndFliesDown) {
  BulletPoolingManager& p = pool(1);
  p._ChooseBullet({0, 0, 0}, {0, -1, 0});
  BulletPistol& b = *p.bulletPistol[0];
  // The same heading may be stored as 270 or -90; fmod and the step below bring both to -90.
  float rot = std::fmod(b.object().rotation(), 360.0f);
  if (rot > 180) rot -= 360;
  EXPECT_NEAR(rot, -90.0f, 1e-3);
  const double t0 = scaledNow();
  frames(32);
  // The expected distance comes from the game time that really passed, not from the frame count.
  const float flown = static_cast<float>(scaledNow() - t0) * b.moveSpeed;
  EXPECT_NEAR(b.object().position().x, 0, 1e-3);
  EXPECT_NEAR(b.object().position().y, -flown, 1e-2);
  // Switching the object off must clear shooted by itself, whatever ended the flight.
  p.go[0]->setActive(false);
  EXPECT_FALSE(b.shooted);
}

// In an open arena a bullet that hits nothing must still come back, or the pool runs dry and the guns fall silent.
TEST_F(Firearms, ABulletThatHitsNothingReturnsToThePoolAfterThreeSecondsOfFlight) {
  // With a single bullet, the second shot can succeed only if the first really came back.
  BulletPoolingManager& p = pool(1);
  p._ChooseBullet({0, 0, 0}, {1, 0, 0});
  const double t0 = scaledNow();
  while (p.go[0]->activeSelf() && scaledNow() - t0 < 10) frames(1);
  EXPECT_FALSE(p.go[0]->activeSelf());
  EXPECT_FALSE(p.bulletPistol[0]->shooted);
  // The loop would wait up to 10 s, so a late return shows up here as a wrong time.
  EXPECT_NEAR(scaledNow() - t0, 3.0, kStep + 1e-6);
  p._ChooseBullet({0, 0, 0}, {1, 0, 0});
  EXPECT_TRUE(p.go[0]->activeSelf()) << "the pool hands it out again";
}

TEST_F(Firearms, ABulletThatLeavesThePlayAreaReturnsToThePool) {
  // The play area: the scene's platforms when the pool starts, and a margin of 4 around them.
  sb::SceneObject& floor = rt().createObject("Floor");
  floor.setTag("platform");
  floor.setPosition({0, -3, 0});
  floor.addComponent<sb::Body>().setBodyType(sb::BodyType::Static);
  auto& box = floor.addComponent<sb::BoxCollider>();
  box.size = {4, 1};
  box.rebuild();
  // Created after the floor, since the area is measured when the pool starts. The floor spans x
  // from -2 to 2, so the margin puts the edges at -6 and 6: 5 is inside, 7 outside.
  BulletPoolingManager& p = pool(1);
  EXPECT_FALSE(p.outsidePlayArea({5, 0}));
  EXPECT_TRUE(p.outsidePlayArea({7, 0}));
  p._ChooseBullet({0, 0, 0}, {1, 0, 0});
  const double t0 = scaledNow();
  while (p.go[0]->activeSelf() && scaledNow() - t0 < 3) frames(1);
  EXPECT_FALSE(p.go[0]->activeSelf());
  // Far below the three-second flight limit, so leaving the area, not age, must have ended the
  // flight.
  EXPECT_LT(scaledNow() - t0, 0.5);
  EXPECT_GT(p.go[0]->position().x, 6.0f);
}
