// Fixed and hinge joints: breaking, limits, softness, switching off and on, and building order.
#include <cmath>

#include <box2d/box2d.h>

#include "physics_fixture.h"
#include "platform/physics/b2_convert.h"

namespace {

using sb::Vec2;

struct PhysicsJoints : PhysicsTest {
  // A 1 x 1 box hanging from the world at its centre by a fixed joint.
  sb::SceneObject& hung(const std::string& name, Vec2 pos, float mass, float breakForce) {
    auto& o = box(name, pos, {1, 1});
    bodyOf(o).mass = mass;
    auto& j = o.addComponent<sb::FixedJoint>();
    j.breakForce = breakForce;
    return o;
  }
  static float distanceOf(sb::SceneObject& a, sb::SceneObject& b) { return distance(a.position(), b.position()); }
};

TEST_F(PhysicsJoints, FixedJointHoldsBelowItsBreakForceAndIsGoneTheStepAfterMore) {
  // Weight 10 x 9.81 = 98.1 against break forces just above and below it.
  auto& holds = hung("Holds", {-3, 5}, 10, 100);
  auto& breaks = hung("Breaks", {3, 5}, 10, 95);
  auto& unbreakable = hung("Unbreakable", {0, 5}, 10, -1);
  step(1);  // the first step carries the weight
  EXPECT_EQ(breaks.getComponent<sb::FixedJoint>(), nullptr);
  ASSERT_NE(holds.getComponent<sb::FixedJoint>(), nullptr);
  step(50);
  ASSERT_NE(holds.getComponent<sb::FixedJoint>(), nullptr);
  EXPECT_NEAR(holds.getComponent<sb::FixedJoint>()->reactionForce().length(), 98.1f, 0.5f);
  EXPECT_NEAR(holds.position().y, 5.0f, 0.01f);
  EXPECT_NE(unbreakable.getComponent<sb::FixedJoint>(), nullptr);
  EXPECT_LT(breaks.position().y, 0.0f);  // fell free
  // More load on the one that held: gone after the step that carried it.
  bodyOf(holds).addForce({0, -50});
  step(1);
  EXPECT_EQ(holds.getComponent<sb::FixedJoint>(), nullptr);
}

TEST_F(PhysicsJoints, FixedJointFrequencyZeroIsRigidAndAboveZeroSoft) {
  // A 2 Hz weld on inertia 1/6 is a spring of 1/6 x (2 pi 2)^2 = 26.3 per radian: torque 2 bends it 4.36 degrees.
  struct Case {
    float frequency;
    float minDeg, maxDeg;
  };
  for (const Case c : {Case{0, 0, 0.2f}, Case{2, 4.1f, 4.6f}}) {
    SCOPED_TRACE(c.frequency);
    auto& o = hung("Beam" + std::to_string(c.frequency), {c.frequency * 5, 5}, 1, -1);
    auto& j = *o.getComponent<sb::FixedJoint>();
    j.dampingRatio = 1;
    j.frequency = c.frequency;
    for (int i = 0; i < 50; ++i) {
      bodyOf(o).addTorque(2);
      step(1);
    }
    const float turned = std::fabs(bodyOf(o).rotation());
    EXPECT_GE(turned, c.minDeg);
    EXPECT_LE(turned, c.maxDeg);
  }
}

TEST_F(PhysicsJoints, HingeStaysWithinItsLimitsAndSwingsFreelyWithoutThem) {
  for (const bool limited : {true, false}) {
    SCOPED_TRACE(limited);
    auto& base = box("Base", {limited ? -5.0f : 5.0f, 5}, {1, 1}, sb::BodyType::Static);
    auto& arm = box("Arm", base.position().xy() + Vec2{1.5f, 0}, {2, 0.2f});
    auto& h = arm.addComponent<sb::HingeJoint>();
    h.connectedBody = &bodyOf(base);
    h.anchor = {-1, 0};  // the arm's left end, at the base's right edge
    h.setLimits(-30, 45);
    h.setUseLimits(limited);
    float lowest = 0, highest = 0;
    for (int i = 0; i < 150; ++i) {
      step(1);
      lowest = std::min(lowest, h.jointAngle());
      highest = std::max(highest, h.jointAngle());
      if (limited) {
        ASSERT_GE(h.jointAngle(), -30.0f - 1.0f) << "step " << i;
        ASSERT_LE(h.jointAngle(), 45.0f + 1.0f) << "step " << i;
      }
    }
    if (limited) {
      EXPECT_LT(lowest, -29.0f);  // gravity pulled it onto the lower limit
    } else {
      EXPECT_LT(lowest, -80.0f);
    }
    // The arm turned about its anchor, which stayed at the base.
    EXPECT_NEAR(distance(h.worldAnchor(), base.position().xy() + Vec2{0.5f, 0}), 0.0f, 0.02f);
  }
}

TEST_F(PhysicsJoints, DisabledJointLetsItsBodiesDriftAndEnablingPullsThemBack) {
  auto& a = box("A", {0, 0}, {1, 1});
  auto& b = box("B", {2, 0}, {1, 1});
  for (auto* o : {&a, &b}) bodyOf(*o).gravityScale = 0;
  auto& weld = b.addComponent<sb::FixedJoint>();
  weld.connectedBody = &bodyOf(a);
  auto& hinge = a.addComponent<sb::HingeJoint>();
  hinge.connectedBody = &bodyOf(b);
  hinge.anchor = {1, 0};
  step(1);
  ASSERT_NE(weld.native(), nullptr);
  weld.setEnabled(false);
  hinge.setEnabled(false);
  EXPECT_EQ(weld.native(), nullptr);
  bodyOf(a).setVelocity({-1, 0});
  bodyOf(b).setVelocity({1, 0.5f});
  step(50);
  EXPECT_GT(distanceOf(a, b), 3.5f);
  weld.setEnabled(true);
  hinge.setEnabled(true);
  step(60);
  EXPECT_NEAR(distanceOf(a, b), 2.0f, 0.01f);
  EXPECT_NEAR(distance(weld.worldAnchor(), weld.worldConnectedAnchor()), 0.0f, 0.01f);
  EXPECT_NEAR(std::remainder(bodyOf(b).rotation() - bodyOf(a).rotation(), 360.0f), 0.0f, 0.5f);
}

TEST_F(PhysicsJoints, AutoConfiguredAnchorKeepsTheBodiesWhereTheyWere) {
  auto& upper = box("Upper", {0, 2}, {0.3f, 1}, sb::BodyType::Static);
  auto& lower = box("Lower", {0.1f, 1}, {0.3f, 1}, sb::BodyType::Dynamic, 10);
  auto& knee = lower.addComponent<sb::HingeJoint>();
  knee.anchor = {0, 0.5f};
  knee.setConnectedBody(&bodyOf(upper));
  step(1);
  ASSERT_NE(knee.native(), nullptr);
  EXPECT_NEAR(distance(knee.worldAnchor(), sb::toVec(knee.native()->GetAnchorA())), 0.0f, 1e-3f);
  EXPECT_NEAR(knee.jointAngle(), 0.0f, 0.5f);  // the rest angle is the pose at creation
  EXPECT_NEAR(lower.position().x, 0.1f, 0.01f);
}

TEST_F(PhysicsJoints, JointToADestroyedBodyIsNotRebuiltToTheWorld) {
  auto& a = box("A", {0, 5}, {1, 1}, sb::BodyType::Static);
  auto& b = box("B", {1, 5}, {1, 1});
  auto& weld = b.addComponent<sb::FixedJoint>();
  weld.connectedBody = &bodyOf(a);
  step(1);
  ASSERT_NE(weld.native(), nullptr);
  rt().destroyNow(a);
  step(20);
  EXPECT_EQ(weld.native(), nullptr);
  EXPECT_LT(b.position().y, 4.5f);  // falls
}

TEST_F(PhysicsJoints, JointWaitsForABodyCreatedLater) {
  auto& b = rt().createObject("B");
  b.setPosition({0, 5});
  auto& weld = b.addComponent<sb::FixedJoint>();  // before its own body
  step(1);
  EXPECT_EQ(weld.native(), nullptr);
  b.addComponent<sb::Body>();
  b.addComponent<sb::BoxCollider>();
  step(30);
  ASSERT_NE(weld.native(), nullptr);
  EXPECT_NEAR(b.position().y, 5.0f, 0.01f);  // held by the world
}

}  // namespace

// A chain of light boxes welded end to end, its last box struck hard every step: the solver leaves its welds
// stretched, unless a stretch limit moves the struck box back after each step.
struct StretchedChain : PhysicsJoints {
  std::vector<sb::FixedJoint*> welds;
  sb::SceneObject* last = nullptr;
  void build(float maxStretch) {
    sb::SceneObject* prev = &box("Link0", {0, 0}, {1, 0.2f}, sb::BodyType::Static);
    for (int i = 1; i <= 4; ++i) {
      auto& o = box("Link" + std::to_string(i), {1.0f * static_cast<float>(i), 0}, {1, 0.2f});
      bodyOf(o).gravityScale = 0;
      bodyOf(o).mass = 0.1f;
      auto& j = o.addComponent<sb::FixedJoint>();
      j.connectedBody = &bodyOf(*prev);
      j.maxStretch = maxStretch;
      welds.push_back(&j);
      prev = &o;
    }
    last = prev;
    step(1);
  }
  float largestStretchOverStrikes(int steps) {
    float largest = 0;
    for (int i = 0; i < steps; ++i) {
      bodyOf(*last).setVelocity({0, i % 2 ? -400.0f : 400.0f});
      step(1);
      for (auto* j : welds) largest = std::max(largest, distance(j->worldAnchor(), j->worldConnectedAnchor()));
    }
    return largest;
  }
};

TEST_F(StretchedChain, AStretchLimitHoldsEveryWeldWithinItAfterEveryStep) {
  build(0.05f);
  EXPECT_LE(largestStretchOverStrikes(10), 0.05f + 1e-4f);
}

TEST_F(StretchedChain, WithoutALimitTheSameBlowsStretchTheWelds) {
  build(0.0f);
  EXPECT_GT(largestStretchOverStrikes(10), 0.1f);
}

// Enabled again while the chain lies scattered (a revive), the welds pull their links together as ever: the
// limit moves nothing until a weld has ended a step within it, then holds it there.
TEST_F(StretchedChain, WeldsEnabledFarApartPullTheirLinksTogetherAndThenHold) {
  build(0.05f);
  for (auto* j : welds) j->setEnabled(false);
  for (std::size_t i = 0; i < welds.size(); ++i)
    welds[i]->object().setPosition({2.5f * static_cast<float>(i + 1), 1.5f * static_cast<float>(i % 2)});
  step(1);
  for (auto* j : welds) j->setEnabled(true);
  step(1);
  float largest = 0;
  for (auto* j : welds) largest = std::max(largest, distance(j->worldAnchor(), j->worldConnectedAnchor()));
  EXPECT_GT(largest, 0.05f);  // not snapped together by the limit
  step(100);
  EXPECT_LE(largestStretchOverStrikes(10), 0.05f + 1e-4f);
}
