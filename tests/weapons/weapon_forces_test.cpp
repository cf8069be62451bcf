// The weapon's force table, measured on a real fighter's hand: what a strike, a release and a gun's recoil push,
// and how hard.
#include <cmath>
#include <string>

#include "fighter/BadLogic.h"
#include "fighter/MovementScript.h"
#include "fighter/SwapColorOnHit.h"
#include "platform/physics/body.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics_world.h"
#include "weapon_world.h"
#include "weapons/PickUpWeapon.h"
#include "weapons/StickWeaponScript.h"

using namespace weapons_test;

namespace {

class WeaponForces : public WeaponWorld {
 protected:
  // The player's right hand holding a weapon, both cut loose from every weld and at rest, so that each push shows
  // as the body's own velocity after one physics step.
  void holdLoose(const std::string& weaponPath) {
    fighter = &rt().instantiate("fighters/Player");
    fighter->setPosition({0, 40, 0});
    frames(1);
    hand = fighter->findChild("2Quad_Hand_Right(1)")->getComponent<PickUpWeapon>();
    part = hand->object().getComponent<SwapColorOnHit>();
    w = &weapon(weaponPath, hand->object().position().xy());
    touch(*hand, w->object());
    ASSERT_TRUE(w->used);
    frames(1);
    for (auto* j : fighter->getComponentsInChildren<sb::FixedJoint>()) j->setEnabled(false);
    for (auto* j : fighter->getComponentsInChildren<sb::HingeJoint>()) j->setEnabled(false);
    w->fixedJoint->setEnabled(false);
    oneStep();
    for (auto* b : fighter->getComponentsInChildren<sb::Body>()) b->setVelocity({0, 0}), b->setAngularVelocity(0);
    w->rg2d->setVelocity({0, 0});
    w->rg2d->setAngularVelocity(0);
  }
  void oneStep() {
    const auto steps = sb::physics().stepCount();
    while (sb::physics().stepCount() == steps) frames(1);
  }
  // The x velocity a force along x gives a body in one 0.02 s step.
  static float dvOf(float force, const sb::Body& b) { return force / b.getMass() * 0.02f; }

  sb::SceneObject* fighter = nullptr;
  PickUpWeapon* hand = nullptr;
  SwapColorOnHit* part = nullptr;
  StickWeaponScript* w = nullptr;
};

enum class Push { StrikeOrRelease, GunKick, GunNudge };

struct ForceRow {
  const char* name;
  Push push;
  float handRatio;
  float weaponFactor;
  bool holderPushed;
};

TEST_F(WeaponForces, EachPushMovesTheWeaponTheHandAndTheHolderByTheTable) {
  const ForceRow rows[] = {
      {"strike or release", Push::StrikeOrRelease, 1.0f, 1.0f, true},
      {"gun kick", Push::GunKick, 0.4f, 0.7f, false},
      {"gun nudge", Push::GunNudge, 0.2f, 0.7f, false},
  };
  for (const ForceRow& row : rows) {
    SCOPED_TRACE(row.name);
    holdLoose("weapons/Pistol");
    if (HasFatalFailure()) return;
    MovementScript& move = *fighter->getComponent<MovementScript>();
    const sb::Vec2 along{3, 0};  // scaled to length 1 everywhere
    switch (row.push) {
      case Push::StrikeOrRelease: w->addFoce_(along); break;
      case Push::GunKick: w->addFoce_Pistol(along); break;
      case Push::GunNudge: w->addFoce_Pistol_01(along); break;
    }
    oneStep();
    // Within 2 %: the parts' linear damping takes a little off in the step.
    const float weaponDv = dvOf(BadLogic::powerOfStick * row.weaponFactor, *w->rg2d);
    EXPECT_NEAR(w->rg2d->velocity().x, weaponDv, 0.02f * weaponDv);
    const float handDv = dvOf(BadLogic::ranger * part->power * row.handRatio, *part->rg2d);
    EXPECT_NEAR(part->rg2d->velocity().x, handDv, 0.02f * handDv);
    const float holder = move.rigi2d->velocity().x;
    if (row.holderPushed)
      EXPECT_GT(holder, 1.0f);
    else
      EXPECT_NEAR(holder, 0.0f, 1e-4f);
    rt().destroyNow(*fighter);
    rt().destroyNow(w->object());
    frames(1);
  }
}

}  // namespace
