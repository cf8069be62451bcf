// Stepping driven by the runtime's clock, iteration counts from the scene, and bodies built from scene data.
#include "physics_fixture.h"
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

}  // namespace
