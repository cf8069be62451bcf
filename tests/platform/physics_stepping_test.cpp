// Stepping driven by the runtime's clock, iteration counts from the scene, and bodies built from scene data.
#include "physics_fixture.h"
#include "platform/physics/step_log.h"
#include "platform/runtime/log.h"

namespace {

struct PhysicsStepping : ::testing::Test {
  sbtest::TestWorld world{sbtest::fixtureAssets("physics")};  // 60 frames a real second
  sb::PhysicsWorld& physics() { return *sb::PhysicsWorld::of(world.rt()); }
};

TEST_F(PhysicsStepping, FiftyStepsARealSecondAtEveryScaleAndNoneAtZero) {
  struct Case {
    float scale;
    int steps;
  };
  for (const Case c : {Case{1, 50}, Case{0.05f, 50}, Case{0.01f, 50}, Case{0, 0}}) {
    SCOPED_TRACE(c.scale);
    world.rt().time().setTimeScale(c.scale);
    const std::int64_t before = physics().stepCount();
    world.seconds(1.0);
    EXPECT_EQ(physics().stepCount() - before, c.steps);
  }
}

TEST_F(PhysicsStepping, NothingMovesWhileTimeIsFrozen) {
  auto& o = world.rt().createObject("Box");
  o.setPosition({0, 5});
  auto& body = o.addComponent<sb::Body>();
  o.addComponent<sb::BoxCollider>();
  world.rt().time().setTimeScale(0);
  world.seconds(2.0);
  EXPECT_EQ(o.position().y, 5.0f);
  EXPECT_EQ(body.velocity().y, 0.0f);
}

TEST_F(PhysicsStepping, IterationsComeFromTheSceneSettings) {
  EXPECT_EQ(physics().velocityIterations(), 8);
  EXPECT_EQ(physics().positionIterations(), 3);
  world.rt().loadSceneNow("Tuned");
  EXPECT_EQ(physics().velocityIterations(), 4);
  EXPECT_EQ(physics().positionIterations(), 2);
  world.rt().loadSceneNow("Arena");  // says nothing: the defaults again
  EXPECT_EQ(physics().velocityIterations(), 8);
  EXPECT_EQ(physics().positionIterations(), 3);
  sb::log::clearCaptured();
  world.rt().loadSceneNow("BadTuning");
  EXPECT_EQ(physics().velocityIterations(), 8);
  EXPECT_EQ(physics().positionIterations(), 6);
  EXPECT_NE(sb::log::captured().find("scenes/BadTuning.json: settings.physics.velocityIterations"), std::string::npos);
}

TEST_F(PhysicsStepping, SceneDataBuildsBodiesCollidersAndStaticGeometry) {
  world.rt().loadSceneNow("Arena");
  auto* crate = world.rt().findByName("Crate");
  auto* ledge = world.rt().findByName("Ledge");
  ASSERT_TRUE(crate && ledge);
  auto& body = *crate->getComponent<sb::Body>();
  EXPECT_EQ(body.bodyType, sb::BodyType::Dynamic);
  EXPECT_NEAR(body.getMass(), 2.0f, 1e-5f);  // the trigger child adds none
  EXPECT_EQ(world.rt().findByName("Floor")->getComponent<sb::Body>()->bodyType, sb::BodyType::Static);
  auto* sensor = crate->findChild("Sensor")->getComponent<sb::CircleCollider>();
  EXPECT_EQ(sensor->attachedBody(), &body);
  EXPECT_TRUE(sensor->isTrigger);
  EXPECT_EQ(ledge->getComponent<sb::BoxCollider>()->attachedBody(), nullptr);  // level geometry
  EXPECT_NE(ledge->getComponent<sb::BoxCollider>()->native(), nullptr);
  world.seconds(3);
  EXPECT_NEAR(crate->position().y, 0.5f, 0.02f);  // landed on the floor
}

// The log keeps, per step, only what code did to the bodies since the step before: gravity's work is no change,
// a teleport and a push are, and a body gone from the world's list shifts no one else's record.
TEST_F(PhysicsStepping, TheStepLogKeepsWhatCodeChangedBetweenStepsAndNothingElse) {
  std::vector<sb::SceneObject*> boxes;
  for (int i = 0; i < 4; ++i) {
    auto& o = world.rt().createObject("Box" + std::to_string(i));
    o.setPosition({3.0f * static_cast<float>(i), 5});
    o.addComponent<sb::Body>();
    o.addComponent<sb::BoxCollider>();
    boxes.push_back(&o);
  }
  world.frames(2);
  sb::StepLog log;
  physics().recordInto(&log);
  world.frames(6);  // five steps of falling
  ASSERT_GE(log.steps().size(), 4u);
  for (const auto& s : log.steps()) EXPECT_TRUE(s.changes.empty());

  const std::size_t before = log.steps().size();
  world.rt().destroyNow(*boxes[1]);
  boxes[3]->setPosition({9, 20});
  boxes[2]->getComponent<sb::Body>()->setVelocity({4, 0});
  while (log.steps().size() == before) world.frames(1);
  const auto& changes = log.steps()[before].changes;
  ASSERT_EQ(changes.size(), 2u);
  const b2Body* moved = boxes[3]->getComponent<sb::Body>()->native();
  const b2Body* pushed = boxes[2]->getComponent<sb::Body>()->native();
  for (const auto& c : changes) {
    EXPECT_TRUE(c.body == moved || c.body == pushed);
    EXPECT_EQ(c.changed, c.body == moved ? sb::StepLog::State::kPose : sb::StepLog::State::kVelocity);
  }
  EXPECT_EQ(log.unreplayableChanges(), 0);
  physics().recordInto(nullptr);
}

}  // namespace
