// Mounting a weapon in a hand, tearing it out, and the layer pairs a held weapon switches off.
#include <box2d/box2d.h>

#include <cmath>
#include <string>

#include "fighter/MovementScript.h"
#include "platform/physics/body.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics_world.h"
#include "platform/render/sprite.h"
#include "weapon_world.h"
#include "weapons/PickUpWeapon.h"
#include "weapons/StickWeaponScript.h"

using namespace weapons_test;

namespace {

float wrapDegrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

float dot(sb::Vec2 a, sb::Vec2 b) { return a.x * b.x + a.y * b.y; }

struct MountCase {
  const char* weapon;
  bool left;
  float rotation;
  sb::Vec3 scale;
};

class Mounting : public WeaponWorld, public ::testing::WithParamInterface<MountCase> {};

}  // namespace

TEST_P(Mounting, TurnsAndScalesTheWeaponByKindAndHand) {
  const MountCase& m = GetParam();
  sb::SceneObject& h = holder();
  PickUpWeapon& hand = m.left ? leftHand(h) : rightHand(h);
  StickWeaponScript& w = weapon(m.weapon);
  touch(hand, w.object());

  ASSERT_TRUE(w.used);
  EXPECT_EQ(w.object().parent(), &hand.object());
  EXPECT_NEAR(wrapDegrees(w.object().localRotation()), wrapDegrees(m.rotation), 1e-3);
  EXPECT_EQ(w.object().localScale(), m.scale);
  const sb::Vec3 grip = hand.pointWeapon->position();
  EXPECT_NEAR(w.object().position().x, grip.x, 1e-4);
  EXPECT_NEAR(w.object().position().y, grip.y, 1e-4);
  ASSERT_TRUE(w.fixedJoint);
  EXPECT_TRUE(w.fixedJoint->enabled());
  EXPECT_EQ(w.fixedJoint->connectedBody.get(), hand.rg2d.get());
  EXPECT_EQ(w.object().layer(), rt().project().layerIndex("WeaponPlayer"));
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, Mounting,
    ::testing::Values(MountCase{"weapons/Dagger", true, 0, {1, 1, 1}}, MountCase{"weapons/Dagger", false, 180, {1, 1, 1}},
                      MountCase{"weapons/Baton", true, 180, {-1, -1, 1}}, MountCase{"weapons/Baton", false, 180, {-1, 1, 1}},
                      MountCase{"weapons/Sword", true, -90, {1, 1, 1}}, MountCase{"weapons/Sword", false, -90, {1, 1, 1}},
                      MountCase{"weapons/Stick", false, -90, {1, 1, 1}}, MountCase{"weapons/Axe", true, -90, {1, 1, 1}},
                      MountCase{"weapons/Nunchaku", false, -90, {1, 1, 1}},
                      MountCase{"weapons/Pistol", true, -90, {1, 1, 1}}, MountCase{"weapons/MAC10", false, -90, {1, 1, 1}}),
    [](const ::testing::TestParamInfo<MountCase>& info) {
      const std::string path = info.param.weapon;
      return path.substr(path.find('/') + 1) + (info.param.left ? "InTheLeftHand" : "InTheRightHand");
    });

using HeldWeapon = WeaponWorld;

TEST_F(HeldWeapon, BatonStaysMirroredAfterRelease) {
  sb::SceneObject& h = holder();
  StickWeaponScript& w = weapon("weapons/Baton");
  touch(rightHand(h), w.object());
  ASSERT_EQ(w.object().localScale(), (sb::Vec3{-1, 1, 1}));
  rightHand(h)._freeWeapon();
  EXPECT_FALSE(w.used);
  EXPECT_EQ(w.object().parent(), nullptr);
  // The mirror is never undone: the free baton still draws and collides mirrored.
  const sb::Vec3 s = w.object().localScale();
  EXPECT_LT(s.x * s.y, 0.0f);
  EXPECT_NEAR(std::fabs(s.x), 1.0f, 1e-4);
  EXPECT_NEAR(std::fabs(s.y), 1.0f, 1e-4);
}

TEST_F(HeldWeapon, CreationSetsUpTheFreeWeapon) {
  StickWeaponScript& w = weapon("weapons/Sword");
  EXPECT_FALSE(w.used);
  EXPECT_FALSE(w.ofPlayer);
  EXPECT_FLOAT_EQ(w.power, 2000.0f);
  ASSERT_TRUE(w.fixedJoint);
  EXPECT_FALSE(w.fixedJoint->enabled());
  EXPECT_FLOAT_EQ(w.fixedJoint->frequency, 16.0f);
  EXPECT_FLOAT_EQ(w.fixedJoint->breakForce, 3000.0f);
  ASSERT_TRUE(w.rg2d);
  EXPECT_NEAR(w.rg2d->inertia(), 0.1f, 1e-5);
  EXPECT_FALSE(w.sprs.empty());
  for (const auto& s : w.sprs) {
    const bool block = s->object().compareTag("BLOCKCOLOR");
    EXPECT_EQ(s->color32(), block ? w.colorBlock : w.colorNormal) << s->object().name();
    EXPECT_EQ(s->sortingOrder, block ? -1 : -2) << s->object().name();
  }
}

TEST_F(HeldWeapon, AxeBladeIsAHazardOnlyWhileHeld) {
  sb::SceneObject& h = holder();
  StickWeaponScript& axe = weapon("weapons/Axe");
  ASSERT_TRUE(axe.transAxe);
  EXPECT_TRUE(axe.transAxe->compareTag("Untagged"));
  touch(rightHand(h), axe.object());
  EXPECT_TRUE(axe.transAxe->compareTag("SPIKES"));
  EXPECT_EQ(axe.transAxe->layer(), rt().project().layerIndex("SAWofPLAYER"));
  rightHand(h)._freeWeapon();
  EXPECT_TRUE(axe.transAxe->compareTag("Untagged"));
  EXPECT_EQ(axe.transAxe->layer(), rt().project().layerIndex("Axe"));

  sb::SceneObject& enemy = holder("Enemy", "Enemy1");
  StickWeaponScript& axe2 = weapon("weapons/Axe");
  touch(rightHand(enemy), axe2.object());
  EXPECT_EQ(axe2.transAxe->layer(), rt().project().layerIndex("AXEofE"));
}

TEST_F(HeldWeapon, WeldTornPastItsBreakForceFreesTheWeaponInThatFrame) {
  sb::SceneObject& h = holder();
  PickUpWeapon& hand = rightHand(h);
  StickWeaponScript& w = weapon("weapons/Sword");
  touch(hand, w.object());
  frames(5);
  ASSERT_TRUE(w.used);
  sb::Body* torso = h.findChild("Torso")->getComponent<sb::Body>();
  torso->setVelocity({0, 0});

  // A pull under the break force holds.
  const sb::Vec2 pull{1, 0};
  for (int i = 0; i < 10; ++i) {
    w.rg2d->addForce(pull * 400.0f);
    frames(1);
  }
  EXPECT_TRUE(w.used);

  sb::Ref<sb::FixedJoint> weld = w.fixedJoint;
  int frame = 0;
  for (; frame < 30 && weld; ++frame) {
    w.rg2d->addForce(pull * 40000.0f);
    frames(1);
    // The frame in which the physics drops the weld is the frame that lets the weapon go.
    EXPECT_EQ(w.used, static_cast<bool>(weld)) << "frame " << frame;
  }
  ASSERT_FALSE(weld) << "the weld never broke";
  EXPECT_FALSE(w.used);
  EXPECT_EQ(w.object().parent(), nullptr);
  EXPECT_EQ(w.object().layer(), 0);
  ASSERT_TRUE(w.fixedJoint);  // a fresh, idle joint for the next pick-up
  EXPECT_FALSE(w.fixedJoint->enabled());
  EXPECT_FALSE(w.fixedJoint->connectedBody);
  EXPECT_FLOAT_EQ(w.fixedJoint->breakForce, 3000.0f);

  frames(1);
  const sb::Vec2 away = (w.object().position().xy() - hand.object().position().xy()).normalized();
  EXPECT_GT(dot(w.rg2d->velocity(), away), 0.0f);
  EXPECT_GT(dot(torso->velocity(), away), 0.0f);
  EXPECT_TRUE(hand.picked);  // the hand cools down before it takes another weapon
}

// The ignored pairs are shared by the side: releasing one weapon must not let the side's other weapons strike their
// holders' layer or the arena limits.
TEST_F(HeldWeapon, TheSidesPairsStayIgnoredUntilItsLastWeaponIsReleased) {
  sb::SceneObject& h = holder();
  sb::SceneObject& e1 = holder("Enemy", "Enemy1");
  sb::SceneObject& e2 = holder("Enemy", "Enemy2");
  e1.setPosition({0, 20, 0});
  e2.setPosition({0, -20, 0});
  StickWeaponScript& sword = weapon("weapons/Sword");
  StickWeaponScript& dagger = weapon("weapons/Dagger", {3, 6});
  StickWeaponScript& stick = weapon("weapons/Stick", {6, 6});
  StickWeaponScript& baton = weapon("weapons/Baton", {9, 6});
  touch(rightHand(h), sword.object());
  touch(leftHand(h), dagger.object());
  touch(rightHand(e1), stick.object());
  touch(rightHand(e2), baton.object());
  const int body = rt().project().layerIndex("Player1");
  const int held = rt().project().layerIndex("WeaponPlayer");
  const int enemy1 = rt().project().layerIndex("Enemy1");
  const int enemy2 = rt().project().layerIndex("Enemy2");
  const int heldByEnemy = rt().project().layerIndex("WeaponEnemy");
  const int limit = rt().project().layerIndex("LIMIT");
  EXPECT_TRUE(sb::physics().layersIgnored(body, held));
  EXPECT_TRUE(sb::physics().layersIgnored(held, limit));

  rightHand(h)._freeWeapon();
  EXPECT_TRUE(dagger.used);
  EXPECT_TRUE(sb::physics().layersIgnored(body, held));
  EXPECT_TRUE(sb::physics().layersIgnored(held, limit));
  leftHand(h)._freeWeapon();
  EXPECT_FALSE(sb::physics().layersIgnored(body, held));
  EXPECT_FALSE(sb::physics().layersIgnored(held, limit));
  // The project matrix still keeps a held weapon off its own side's bodies.
  EXPECT_FALSE(sb::physics().layersCollide(body, held));

  // One enemy dies: its own layer pair goes, the other enemy's and the side's limit pair stay.
  rightHand(e1)._freeWeapon();
  EXPECT_FALSE(sb::physics().layersIgnored(enemy1, heldByEnemy));
  EXPECT_TRUE(sb::physics().layersIgnored(enemy2, heldByEnemy));
  EXPECT_TRUE(sb::physics().layersIgnored(heldByEnemy, limit));
}

// A hand cools down for 2 s after its weld broke and still names its old weapon; if another hand has taken the
// weapon meanwhile, the old hand's death must not tear it out of the new one.
TEST_F(HeldWeapon, AWeaponTakenByAnotherHandIsNotReleasedByTheOldOne) {
  sb::SceneObject& a = holder();
  sb::SceneObject& b = holder("Enemy", "Enemy1");
  b.setPosition({0, 20, 0});
  StickWeaponScript& w = weapon("weapons/Sword");
  touch(rightHand(a), w.object());
  w.resetStick();  // as the joint watch does when the weld breaks
  frames(1);
  ASSERT_TRUE(rightHand(a).picked) << "cooling down";
  touch(rightHand(b), w.object());
  ASSERT_TRUE(rightHand(b).picked);
  rightHand(a)._freeWeapon();  // the old holder dies
  EXPECT_TRUE(w.used);
  EXPECT_EQ(w.pickUp.get(), &rightHand(b));
  EXPECT_EQ(w.object().parent(), &rightHand(b).object());
  EXPECT_TRUE(w.fixedJoint->enabled());
  realSeconds(2.0);
  EXPECT_FALSE(rightHand(a).picked) << "the old hand is free again after its cool-down";
  EXPECT_TRUE(rightHand(b).picked);
}

TEST_F(HeldWeapon, NunchakuTravelsWholeAndReleaseClearsTheTail) {
  sb::SceneObject& h = holder();
  StickWeaponScript& main = weapon("weapons/Nunchaku");
  ASSERT_TRUE(main.stickChil);
  StickWeaponScript& tail = *main.stickChil;
  EXPECT_EQ(tail.stickParent.get(), &main);
  ASSERT_TRUE(tail.fixedJoint);
  EXPECT_TRUE(tail.fixedJoint->enabled());  // the tail keeps its own link to the main part

  PickUpWeapon& hand = rightHand(h);
  touch(hand, tail.object());  // touching the tail takes the whole nunchaku
  EXPECT_EQ(hand.stickWeapon.get(), &main);
  EXPECT_TRUE(main.used);
  EXPECT_TRUE(tail.used);
  EXPECT_EQ(main.object().parent(), &hand.object());
  EXPECT_EQ(tail.object().layer(), rt().project().layerIndex("WeaponPlayer"));

  hand._freeWeapon();
  EXPECT_FALSE(main.used);
  EXPECT_FALSE(tail.used);
  // The tail keeps its weapon layer and its old holder until the next pick-up.
  EXPECT_EQ(tail.object().layer(), rt().project().layerIndex("WeaponPlayer"));
  EXPECT_EQ(tail.pickUp.get(), &hand);
  EXPECT_TRUE(tail.movement);
  frames(1);
  EXPECT_FALSE(tail.used);  // follows the main part every frame
}

TEST_F(HeldWeapon, AHeldWeaponIsNotTakenByAnotherHand) {
  sb::SceneObject& a = holder();
  sb::SceneObject& b = holder("Enemy", "Enemy1");
  StickWeaponScript& w = weapon("weapons/Sword");
  touch(rightHand(a), w.object());
  touch(rightHand(b), w.object());
  EXPECT_FALSE(rightHand(b).picked);
  EXPECT_EQ(w.pickUp.get(), &rightHand(a));
  EXPECT_TRUE(w.ofPlayer);
}

// A weapon is no Box2D bullet, held or free: the time-of-impact pass would move it and the part it strikes alone,
// out of their welds.
TEST_F(HeldWeapon, AWeaponIsNeverABulletBody) {
  sb::SceneObject& h = holder();
  StickWeaponScript& w = weapon("weapons/Nunchaku");
  frames(1);
  ASSERT_TRUE(w.stickChil);
  EXPECT_FALSE(w.rg2d->native()->IsBullet());
  touch(rightHand(h), w.object());
  frames(1);
  EXPECT_FALSE(w.rg2d->native()->IsBullet());
  EXPECT_FALSE(w.stickChil->rg2d->native()->IsBullet());
}
