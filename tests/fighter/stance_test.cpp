// The leg-spacing corrector, the centre point and the contact push.
#include <string>

#include "fight_world.h"
#include "fighter/AutoCheckOut.h"
#include "fighter/BodyScript.h"
#include "fighter/FixLegContact.h"
#include "fighter/HealthScript.h"
#include "fighter/SwapColorOnHit.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics_world.h"

namespace fight_test {
namespace {

// Fixture for the leg-spacing tests. Each test calls corrector() first, because only that call
// fills body, left and right, which spaceLegs() then dereferences. Tests that need an exact
// spacing also set the time scale to 0 afterwards, so frames still run the corrector's check while
// the legs stay where they were put.
class Stance : public FightWorld {
 protected:
  // A fighter at the origin whose upper legs float free, their force points at their centres.
  FixLegContact& corrector() {
    sb::SceneObject& f = fighter("Player", 0);
    frames(1);
    // Both joint kinds go off on all four leg pieces. A weld or hinge left on would pull a leg
    // back from the position a test gives it, or drag the rest of the fighter along.
    for (const char* leg : {"3Quad_Leg_Left", "3Quad_Leg_Right", "3Quad_Leg_Left (1)", "3Quad_Leg_Right (1)"}) {
      for (auto* j : f.findChild(leg)->getComponents<sb::FixedJoint>()) j->setEnabled(false);
      for (auto* j : f.findChild(leg)->getComponents<sb::HingeJoint>()) j->setEnabled(false);
    }
    body = &f;
    left = f.findChild("3Quad_Leg_Left");
    right = f.findChild("3Quad_Leg_Right");
    return *left->getComponent<FixLegContact>();
  }
  // Legs side by side at this spacing; with time frozen no physics step moves them.
  void spaceLegs(float spacing) {
    // The left leg sits at x = 0 with the same y and z as the right one, so the distance between
    // them is the spacing itself with no rounding added. The 0.9 case needs this, since it lies
    // exactly on the limit.
    left->setPosition({0, -3, 0});
    right->setPosition({spacing, -3, 0});
  }
  sb::SceneObject* body = nullptr;
  sb::SceneObject* left = nullptr;
  sb::SceneObject* right = nullptr;
};

TEST_F(Stance, ASpacingOfExactly09IsNotCorrectedAnd089Is) {
  // The values bracket the limit: 0.9 must stay uncorrected and 0.89 must be corrected, so the
  // comparison has to be strictly "less than 0.9".
  const struct {
    float spacing;
    bool corrected;
  } cases[] = {{0.9f, false}, {0.89f, true}, {0.5f, true}, {1.2f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spacing);
    // A new fighter for each case, because a correction leaves its flag set and its routine
    // running. The scale is back at 1 before the next corrector() runs its set-up frame, and the
    // old fighter is destroyed so that two never share the origin.
    FixLegContact& fix = corrector();
    rt().time().setTimeScale(0);
    spaceLegs(c.spacing);
    frames(1);
    EXPECT_FLOAT_EQ(fix.distance, c.spacing);
    EXPECT_EQ(fix.ignore, c.corrected);
    rt().time().setTimeScale(1);
    rt().destroyNow(*body);
  }
}

TEST_F(Stance, CorrectionsAreAtLeast05sApartHoweverLongTheLegsStayClose) {
  FixLegContact& fix = corrector();
  rt().time().setTimeScale(0);
  spaceLegs(0.5f);
  frames(1);
  ASSERT_TRUE(fix.ignore);
  // The first correction was already seen by the assertion above, so the count starts at 1 and the
  // loop adds one for each change of the flag from false to true. Time is frozen here, so four
  // corrections also show that the 0.5 s wait does not follow the time scale.
  int corrections = 1;
  bool was = true;
  for (int i = 0; i < 200; ++i) {  // 2 s
    frames(1);
    if (fix.ignore && !was) ++corrections;
    was = fix.ignore;
  }
  // at 0, 0.51, 1.02, 1.53 s: the routine clears the flag after the frame's check, the next frame corrects.
  EXPECT_EQ(corrections, 4);
}

TEST_F(Stance, ACorrectionSpreadsTheLegsBackAlongTheirSetUpLine) {
  FixLegContact& fix = corrector();
  const sb::Vec2 before = (right->position() - left->position()).xy();
  ASSERT_GT(before.x, 0.9f) << "the fixture stands with its legs 1.0 apart";
  // The legs are 0.4 apart, under the 0.9 limit, and lie on either side of x = 0. Time keeps
  // running in this test, because a push becomes a velocity only in a physics step.
  left->setPosition({-0.2f, -3, 0});
  right->setPosition({0.2f, -3, 0});
  frames(1);
  ASSERT_TRUE(fix.ignore);
  // Frames are shorter than physics steps, so one more frame may bring no step at all. Waiting for
  // the count to rise keeps the velocities from being read before the pushes have acted.
  const auto steps = sb::physics().stepCount();  // the pushes act in the next step
  while (sb::physics().stepCount() == steps) frames(1);
  EXPECT_LT(left->getComponent<sb::Body>()->velocity().x, 0);
  EXPECT_GT(right->getComponent<sb::Body>()->velocity().x, 0);
}

TEST_F(Stance, TheCorrectorRestsWhileItsLegIsDisabled) {
  FixLegContact& fix = corrector();
  // What is switched off is the leg's SwapColorOnHit, not the corrector itself. The 0.5 spacing
  // below would otherwise set the flag, as the first test shows.
  left->getComponent<SwapColorOnHit>()->setEnabled(false);
  rt().time().setTimeScale(0);
  spaceLegs(0.5f);
  frames(1);
  EXPECT_FALSE(fix.ignore);
}

TEST_F(Stance, TheCentrePointRidesOnTheHeadAndComesBackBelowTheRoot) {
  sb::SceneObject& f = fighter("Enemy", 0);
  frames(1);
  sb::SceneObject& center = *f.findChild("CenterPoint");
  auto* check = center.getComponent<AutoCheckOut>();
  EXPECT_EQ(check->_parent.get(), &f);
  EXPECT_EQ(check->headPlayer.get(), f.findChild("HeadPlayer"));
  // Each call changes the parent and also rewrites the local position. The world position is not
  // kept: the point lands on the head's own origin, then at a fixed offset below the root.
  check->_findParentHead();
  EXPECT_EQ(center.parent(), f.findChild("HeadPlayer"));
  EXPECT_EQ(center.localPosition(), sb::Vec3(0, 0, 0));
  check->findParentPlayer();
  EXPECT_EQ(center.parent(), &f);
  EXPECT_EQ(center.localPosition(), sb::Vec3(0, -2.71f, 0)) << "whatever the template said (0, 0.5)";
}

// Fixture for BodyScript's push. Contacts are handed straight to its callbacks instead of coming
// from a collision, so the velocity read after one step is due to the push alone.
class ContactPush : public FightWorld {
 protected:
  BodyScript& pushed() {
    sb::SceneObject& o = rt().createObject("Crate");
    // With gravity on, a step would add a fall to the velocity, and the test that expects no push
    // could not expect zero.
    o.addComponent<sb::Body>().setGravityScale(0);
    o.addComponent<sb::BoxCollider>();
    auto& script = o.addComponent<BodyScript>();
    script.nameTag = "platform";
    script.power = 10;
    frames(1);
    // The floor has a tag and a position but no collider, so the crate never really touches it. It
    // stands straight above the crate, which makes the push direction (0, 1).
    other = &rt().createObject("Floor");
    other->setTag("platform");
    other->setPosition({0, 5, 0});
    return script;
  }
  sb::Vec2 velocityAfterAStep(BodyScript& s) {
    const auto steps = sb::physics().stepCount();
    while (sb::physics().stepCount() == steps) frames(1);
    return s.rg2d->velocity();
  }
  sb::SceneObject* other = nullptr;
};

TEST_F(ContactPush, AContactThatBeginsPushesTowardsTheOtherObjectFromThePoint) {
  BodyScript& s = pushed();
  s.onContactBegin(contactWith(*other, {0, 1}));
  const sb::Vec2 v = velocityAfterAStep(s);
  EXPECT_NEAR(v.x, 0, 1e-5f);
  EXPECT_NEAR(v.y, 10 * 0.02f, 1e-4f);  // 10 N along (0, 1) for one step on 1 kg
}

TEST_F(ContactPush, NoPushWithoutAPointOrFromAnotherTag) {
  BodyScript& s = pushed();
  // Each call breaks one condition: first the tag matches but the contact has no point, then the
  // point is there but the tag is wrong, for both begin and stay. One step at the end is enough,
  // since a push from any of the three would show in the velocity.
  s.onContactBegin(contactWith(*other, {0, 1}, 0));
  other->setTag("Untagged");
  s.onContactBegin(contactWith(*other, {0, 1}));
  s.onContactStay(contactWith(*other, {0, 1}));
  EXPECT_NEAR(velocityAfterAStep(s).length(), 0, 1e-6f);
}

}  // namespace
}  // namespace fight_test
