// Bodies: gravity, forces, mass and inertia, move rotation, teleports and the write-back of poses.
#include <cmath>

#include <box2d/box2d.h>

#include "physics_fixture.h"

namespace {

using sb::Vec2;

struct PhysicsBody : PhysicsTest {};

TEST_F(PhysicsBody, GravityScaleSetsDirectionAndStrengthOfFall) {
  struct Case {
    float scale;
  };
  for (const Case c : {Case{1}, Case{-1}, Case{0.5f}, Case{0}}) {
    SCOPED_TRACE(c.scale);
    auto& o = box("Box" + std::to_string(c.scale), {0, 10}, {1, 1});
    bodyOf(o).gravityScale = c.scale;  // data written after creation counts from the first step
    const std::int64_t from = steps();
    step(25);
    const float t = static_cast<float>(steps() - from) * 0.02f;
    EXPECT_NEAR(bodyOf(o).velocity().y, -9.81f * c.scale * t, 1e-3f);
    EXPECT_EQ(bodyOf(o).getGravityScale(), c.scale);
    if (c.scale > 0) {
      EXPECT_LT(o.position().y, 10.0f);
    } else if (c.scale < 0) {
      EXPECT_GT(o.position().y, 10.0f);
    }
    // The object follows its body.
    EXPECT_FLOAT_EQ(o.position().y, bodyOf(o).position().y);
    rt().destroyNow(o);
  }
}

TEST_F(PhysicsBody, FlippingGravityWakesABodyAtRest) {
  floor();
  auto& o = box("Box", {0, 0.5f}, {1, 1});
  step(100);  // settled and asleep
  ASSERT_FALSE(bodyOf(o).native()->IsAwake());
  bodyOf(o).setGravityScale(-1);
  step(10);
  EXPECT_GT(o.position().y, 0.6f);
}

TEST_F(PhysicsBody, ForceOffTheCentreSpinsAndForceAtTheCentreDoesNot) {
  // 1 x 1 box of mass 1: inertia 1/6 about its centre; torque 0.5 x 10 turns it at 30 rad/s^2.
  auto& atCentre = box("Centre", {-3, 0}, {1, 1});
  auto& offCentre = box("Off", {3, 0}, {1, 1});
  for (auto* o : {&atCentre, &offCentre}) {
    bodyOf(*o).gravityScale = 0;
    bodyOf(*o).angularDamping = 0;
  }
  step(1);
  ASSERT_NEAR(bodyOf(offCentre).inertia(), 1.0f / 6.0f, 1e-5f);
  bodyOf(atCentre).addForceAtPosition({0, 10}, {-3, 0});
  bodyOf(offCentre).addForceAtPosition({0, 10}, {3.5f, 0});
  step(1);
  EXPECT_NEAR(bodyOf(atCentre).angularVelocity(), 0.0f, 1e-4f);
  EXPECT_NEAR(bodyOf(offCentre).angularVelocity(), 30.0f * 0.02f * sb::kRadToDeg, 1e-2f);
  // Both moved up alike: the push at a point is a push too.
  EXPECT_NEAR(bodyOf(atCentre).velocity().y, 0.2f, 1e-5f);
  EXPECT_NEAR(bodyOf(offCentre).velocity().y, 0.2f, 1e-5f);
  // Forces last one step only.
  step(1);
  EXPECT_NEAR(bodyOf(offCentre).angularVelocity(), 30.0f * 0.02f * sb::kRadToDeg, 1e-2f);
}

TEST_F(PhysicsBody, ForceOfAFrameWithoutAStepActsInTheNextStep) {
  auto& o = box("Box", {0, 0}, {1, 1});
  bodyOf(o).gravityScale = 0;
  step(1);
  rt().time().setTimeScale(0);
  bodyOf(o).addForce({5, 0});
  step(3);
  EXPECT_EQ(bodyOf(o).velocity().x, 0.0f);
  rt().time().setTimeScale(1);
  step(1);
  EXPECT_NEAR(bodyOf(o).velocity().x, 5.0f * 0.02f, 1e-6f);  // F / m x dt, once
}

TEST_F(PhysicsBody, MassScalesTheShapesAndInertiaIsAboutTheCentreOfMass) {
  auto& o = rt().createObject("Lever");
  auto& body = o.addComponent<sb::Body>();
  auto& c = o.addComponent<sb::BoxCollider>();
  c.size = {2, 1};
  c.offset = {3, 0};  // centre of mass away from the body's origin
  body.mass = 4;
  body.gravityScale = 0;
  body.angularDamping = 0;
  step(1);
  EXPECT_NEAR(body.getMass(), 4.0f, 1e-5f);
  EXPECT_NEAR(body.worldCenterOfMass().x, 3.0f, 1e-5f);
  EXPECT_NEAR(body.inertia(), 4.0f * (4 + 1) / 12.0f, 1e-4f);
  body.setInertia(0.31f);
  EXPECT_NEAR(body.inertia(), 0.31f, 1e-5f);
  body.setMass(8);  // a set inertia stays
  EXPECT_NEAR(body.getMass(), 8.0f, 1e-5f);
  EXPECT_NEAR(body.inertia(), 0.31f, 1e-5f);
  // The same torque turns it by the inertia that was set.
  body.addTorque(0.31f);
  step(1);
  EXPECT_NEAR(body.angularVelocity(), 0.02f * sb::kRadToDeg, 1e-3f);
}

TEST_F(PhysicsBody, MassZeroTakesTheCollidersDensity) {
  auto& o = box("Dense", {0, 0}, {2, 1});
  bodyOf(o).mass = 0;
  boxOf(o).density = 3;
  step(1);
  EXPECT_NEAR(bodyOf(o).getMass(), 6.0f, 1e-4f);
}

// Adds one degree a frame to the rotation it reads, as steering code does.
struct Turner : sb::Behavior {
  sb::Body* body = nullptr;
  void onFrame() override { body->moveRotation(body->rotation() + 1); }
};

TEST_F(PhysicsBody, MoveRotationAccumulatesOverFramesWithoutAStep) {
  sbtest::TestWorld w60{sbtest::fixtureAssets("physics")};  // 60 frames a second: some frames have no step
  auto& o = w60.rt().createObject("Spinner");
  auto& body = o.addComponent<sb::Body>();
  o.addComponent<sb::BoxCollider>();
  body.gravityScale = 0;
  body.setVelocity({1, 0});
  o.addComponent<Turner>().body = &body;
  w60.frames(60);
  EXPECT_NEAR(body.rotation(), 60.0f, 1e-3f);
  const auto* world = sb::PhysicsWorld::of(w60.rt());
  ASSERT_LT(world->stepCount(), 60);
  // The last frames' turn waits for the next step; the object shows the last stepped one.
  EXPECT_LE(o.rotation(), 60.0f);
  EXPECT_GE(o.rotation(), 58.0f);
  // Turning keeps the velocity.
  EXPECT_NEAR(body.velocity().x, 1.0f, 1e-5f);
  EXPECT_NEAR(body.angularVelocity(), 0.0f, 1e-5f);
}

TEST_F(PhysicsBody, SettingThePoseByCodeTeleportsTheBodiesBelowAndKeepsVelocity) {
  auto& root = rt().createObject("Root");
  auto& part = box("Part", {1, 0}, {1, 1});
  part.setParent(&root);
  bodyOf(part).gravityScale = 0;
  step(1);
  bodyOf(part).setVelocity({0, 2});
  root.setPosition({10, 5});
  EXPECT_NEAR(bodyOf(part).position().x, 11.0f, 1e-5f);
  EXPECT_NEAR(bodyOf(part).position().y, 5.0f, 1e-5f);
  root.setRotation(90);
  EXPECT_NEAR(bodyOf(part).position().x, 10.0f, 1e-4f);
  EXPECT_NEAR(bodyOf(part).position().y, 6.0f, 1e-4f);
  EXPECT_NEAR(bodyOf(part).rotation(), 90.0f, 1e-3f);
  EXPECT_NEAR(bodyOf(part).velocity().y, 2.0f, 1e-5f);
}

TEST_F(PhysicsBody, BodySetPositionMovesItsObjectButNotTheBodiesBelow) {
  auto& hand = box("Hand", {0, 0}, {1, 1});
  auto& weapon = box("Weapon", {2, 0}, {1, 1});
  weapon.setParent(&hand);
  for (auto* o : {&hand, &weapon}) bodyOf(*o).gravityScale = 0;
  step(1);
  bodyOf(hand).setPosition({0, 3});
  EXPECT_NEAR(hand.position().y, 3.0f, 1e-5f);
  EXPECT_NEAR(weapon.position().y, 0.0f, 1e-5f);
  EXPECT_NEAR(bodyOf(weapon).position().y, 0.0f, 1e-5f);
}

TEST_F(PhysicsBody, AChildBodyEndsAtItsOwnPoseWhileItsParentMoves) {
  // A falling parent with a child body that floats where it is and falls asleep there.
  auto& parent = box("Parent", {0, 0}, {1, 1});
  auto& child = box("Child", {3, 0}, {1, 1});
  child.setParent(&parent);
  bodyOf(child).gravityScale = 0;
  bodyOf(parent).setAngularVelocity(45);
  step(100);
  ASSERT_FALSE(bodyOf(child).native()->IsAwake());
  EXPECT_LT(parent.position().y, -10.0f);
  EXPECT_NEAR(child.position().x, bodyOf(child).position().x, 1e-4f);
  EXPECT_NEAR(child.position().y, bodyOf(child).position().y, 1e-4f);
  EXPECT_NEAR(child.position().y, 0.0f, 1e-4f);
  EXPECT_NEAR(std::remainder(child.rotation() - bodyOf(child).rotation(), 360.0f), 0.0f, 1e-2f);
}

TEST_F(PhysicsBody, DisabledOrInactiveBodiesTakeNoPart) {
  auto& off = box("Off", {0, 0}, {1, 1});
  auto& hidden = box("Hidden", {5, 0}, {1, 1});
  bodyOf(off).setEnabled(false);
  hidden.setActive(false);
  step(20);
  EXPECT_EQ(off.position().y, 0.0f);
  EXPECT_FALSE(bodyOf(off).simulated());
  EXPECT_EQ(hidden.position().y, 0.0f);
  // Back on, from where the object was put meanwhile.
  hidden.setPosition({5, 7});
  hidden.setActive(true);
  bodyOf(off).setEnabled(true);
  step(5);
  EXPECT_LT(off.position().y, 0.0f);
  EXPECT_LT(hidden.position().y, 7.0f);
  EXPECT_GT(hidden.position().y, 6.0f);
}

TEST_F(PhysicsBody, ContinuousDetectionStopsAFastBodyAtAThinWall) {
  // Box2D sweeps every body against static ones; between two moving bodies only a bullet is swept, so the wall
  // here is a heavy dynamic plate.
  for (const bool continuous : {false, true}) {
    SCOPED_TRACE(continuous);
    sbtest::TestWorld w{sbtest::fixtureAssets("physics"), 0.02};
    auto& wall = w.rt().createObject("Wall");
    wall.setPosition({5, 0});
    auto& wb = wall.addComponent<sb::Body>();
    wall.addComponent<sb::BoxCollider>().size = {0.1f, 4};
    auto& shot = w.rt().createObject("Shot");
    auto& sb_ = shot.addComponent<sb::Body>();
    shot.addComponent<sb::BoxCollider>().size = {0.2f, 0.2f};
    wb.mass = 1000;
    wb.gravityScale = 0;
    wb.fixedRotation = true;
    sb_.gravityScale = 0;
    sb_.setContinuous(continuous);
    sb_.setVelocity({300, 0});  // 6 units a step
    w.frames(3);
    if (continuous) {
      EXPECT_LT(shot.position().x, 5.0f);
    } else {
      EXPECT_GT(shot.position().x, 5.0f);
    }
  }
}

}  // namespace
