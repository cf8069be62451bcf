// The movement controller on the virtual clock: steering, spin, the per-axis cap, knockbacks, the control lock
// and the gravity side.
#include <gtest/gtest.h>

#include <cmath>

#include "fighter/BadLogic.h"
#include "fighter/MovementScript.h"
#include "match/GUIManager.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "support/test_world.h"

namespace {

struct BoxerMatch : GUIManager {
  void OnLose() override {}
};

// One free body (no floor) carrying the movement controller; gravity 0 unless a test asks for it.
struct Mover : ::testing::Test {
  sbtest::TestWorld w;
  sb::SceneObject* root = nullptr;
  sb::Body* body = nullptr;
  MovementScript* move = nullptr;

  void SetUp() override {
    BadLogic::speedVelocity = 0.0f;
    build({0, -3}, 0.0f);
  }
  void TearDown() override { BadLogic::speedVelocity = 0.0f; }

  void build(sb::Vec2 at, float gravity) {
    root = &w.rt().createObject("Fighter");
    root->setPosition(at);
    body = &root->addComponent<sb::Body>();
    body->mass = 1.0f;
    body->angularDamping = 0.0f;
    root->addComponent<sb::BoxCollider>().size = {0.5f, 0.5f};
    move = &root->addComponent<MovementScript>();
    move->rigi2d = body;
    move->moveSpeed = 8.0f;
    move->power = 10.0f;
    move->timeLockControl = 0.5f;
    move->gravity = gravity;
    w.frames(1);  // first-frame set-up
    body->setVelocity({0, 0});
    body->setAngularVelocity(0);
  }
};

TEST_F(Mover, InputToTheRightMovesRightWithoutSpinning) {
  move->setHV(1, 0);
  w.frames(60);
  EXPECT_GT(root->position().x, 3.0f);
  EXPECT_GT(body->velocity().x, 0.0f);
  EXPECT_NEAR(body->rotation(), 0.0f, 1e-3f);
  EXPECT_NEAR(body->velocity().y, 0.0f, 1e-4f);
}

// The input's angle is a spin rate in degrees per second (counter-clockwise positive).
TEST_F(Mover, InputAngleIsASpinRate) {
  const struct {
    float h, v, degreesPerSecond;
  } cases[] = {{0, 1, 90}, {0, -1, -90}, {-1, 0, 180}, {1, 1, 45}, {0, 0, 0}};
  for (const auto& c : cases) {
    body->setRotation(0);
    move->setHV(c.h, c.v);
    w.frames(30);  // half a second
    EXPECT_NEAR(body->rotation(), c.degreesPerSecond * 0.5f, 0.1f) << c.h << ", " << c.v;
    EXPECT_NEAR(move->angleTemp, c.degreesPerSecond == 0 ? 0 : std::atan2(c.v, c.h) * 57.29578f, 1e-4f);
  }
}

TEST_F(Mover, NoInputAddsNoVelocityWhileTheSteeringSpeedBuildsUp) {
  move->setHV(0, 0);
  w.frames(100);
  EXPECT_EQ(body->velocity().x, 0.0f);
  EXPECT_EQ(body->velocity().y, 0.0f);
  // Grows by 0.1 a frame and stops within one step above the cap.
  EXPECT_GE(move->speedTemp, move->moveSpeed);
  EXPECT_LT(move->speedTemp, move->moveSpeed + 0.1f + 1e-4f);
}

// The steering runs before every physics step, for the step's 0.02 s of real time: 1.2 sixtieths of a second.
constexpr float kSixtiethsAStep = 1.2f;

TEST_F(Mover, AnAxisAtTheCapGetsNoSteeringButTheOtherAxisDoes) {
  move->speedTemp = 0;
  body->setVelocity({9.0f, 0.0f});
  move->setHV(1, 1);
  w.steps(1);
  EXPECT_FLOAT_EQ(body->velocity().x, 9.0f);
  const float firstSpeed = 0.1f * kSixtiethsAStep;
  EXPECT_FLOAT_EQ(body->velocity().y, firstSpeed * kSixtiethsAStep);
  body->setVelocity({-2.0f, -8.5f});
  w.steps(1);
  EXPECT_FLOAT_EQ(body->velocity().x, -2.0f + 2 * firstSpeed * kSixtiethsAStep);
  EXPECT_FLOAT_EQ(body->velocity().y, -8.5f);
}

TEST_F(Mover, GameSpeedSetsTheSteeringBuildUpPerSixtiethAndZeroMeansATenth) {
  for (float speed : {0.0f, 0.25f, 1.0f}) {
    BadLogic::speedVelocity = speed;
    move->onFirstFrame();
    move->speedTemp = 0;
    move->setHV(0, 0);
    w.steps(5);  // 0.1 s of real time: 6 sixtieths of a second
    const float step = speed == 0.0f ? 0.1f : speed;
    EXPECT_FLOAT_EQ(move->speedVelocity, step);
    EXPECT_NEAR(move->speedTemp, 6 * step, 1e-4f);
  }
}

// The same push on a 30, 60, 120 and 144 Hz display: the build-up and the velocity follow real time, not frames.
TEST(MoverAtDisplayRates, SteeringBuildsUpTheSameAtEveryRate) {
  float reference = 0;
  for (double hz : {60.0, 30.0, 120.0, 144.0}) {
    SCOPED_TRACE(hz);
    sbtest::TestWorld w{sbtest::gameAssets(), 1.0 / hz};
    sb::SceneObject& root = w.rt().createObject("Fighter");
    auto& body = root.addComponent<sb::Body>();
    body.gravityScale = 0;
    root.addComponent<sb::BoxCollider>().size = {0.5f, 0.5f};
    auto& move = root.addComponent<MovementScript>();
    move.rigi2d = &body;
    move.moveSpeed = 8.0f;
    move.gravity = 0;
    w.frames(1);  // the first-frame set-up
    move.setHV(1, 0);
    const float before = move.speedTemp;
    w.steps(15);  // 0.3 s of real time, in 4.5 to 21.6 frames
    if (reference == 0) reference = body.velocity().x;
    EXPECT_GT(reference, 0.5f);
    EXPECT_NEAR(move.speedTemp - before, 15 * kSixtiethsAStep * 0.1f, 1e-4f);
    EXPECT_NEAR(body.velocity().x, reference, 1e-3f);
  }
}

// The velocity is multiplied by the unit direction component-wise, then the push is added over the next step.
TEST_F(Mover, KnockbackMultipliesTheVelocityByTheDirection) {
  const struct {
    sb::Vec2 direction, expected;
  } cases[] = {{{-1, 0}, {-3, 0}}, {{1, 0}, {3, 0}}, {{0, -5}, {0, -4}}, {{3, 4}, {1.8f, 3.2f}}, {{0, 0}, {0, 0}}};
  for (const auto& c : cases) {
    move->revivePlayer();
    move->delayAddForce = false;
    move->speedTemp = 5;
    body->setVelocity({3, 4});
    move->add_force(c.direction);
    EXPECT_NEAR(body->velocity().x, c.expected.x, 1e-5f);
    EXPECT_NEAR(body->velocity().y, c.expected.y, 1e-5f);
    EXPECT_EQ(move->speedTemp, 0.0f);
    EXPECT_TRUE(move->isAdded);
  }
}

TEST_F(Mover, KnockbackPushIsPowerTimesSix) {
  move->add_force({-2, 0});
  const sb::Vec2 before = body->velocity();
  w.frames(2);  // at least one 0.02 s step: dv = 10 * 6 * 0.02 / 1
  EXPECT_NEAR(body->velocity().x - before.x, -1.2f, 1e-3f);
}

TEST_F(Mover, KnockbackWindowOfAFifthOfASecondNeitherCountsNorPushes) {
  move->add_force({1, 0});
  EXPECT_EQ(move->countAdd, 1);
  w.frames(11);  // 0.183 s
  EXPECT_TRUE(move->delayAddForce);
  body->setVelocity({2, 2});
  move->add_force({-1, 0});
  EXPECT_EQ(move->countAdd, 1);
  EXPECT_FLOAT_EQ(body->velocity().x, 2.0f);
  EXPECT_FLOAT_EQ(body->velocity().y, 2.0f);
  w.frames(1);  // 0.2 s: the window closes at the end of this frame
  EXPECT_FALSE(move->delayAddForce);
  move->add_force({-1, 0});
  EXPECT_EQ(move->countAdd, 2);
}

TEST_F(Mover, KnockbackInsideTheWindowStillSetsAFreshLock) {
  move->timeLockControl = 0.1f;
  move->add_force({1, 0});
  w.frames(8);  // the lock (0.1 s) has ended, the window (0.2 s) has not
  ASSERT_FALSE(move->isAdded);
  ASSERT_TRUE(move->delayAddForce);
  move->add_force({1, 0});
  EXPECT_TRUE(move->isAdded);
  EXPECT_EQ(move->countAdd, 0);  // the lock's end reset the counters; the window did not count this one
}

TEST_F(Mover, SteeringStaysLockedUntilAWholeQuietPeriod) {
  move->setHV(1, 0);
  move->add_force({1, 0});  // t = 0, lock periods end at 0.5 s, 1.0 s ...
  w.frames(18);             // 0.3 s
  move->add_force({1, 0});  // counted: the window closed at 0.2 s
  EXPECT_EQ(move->countAdd, 2);
  w.frames(12);  // 0.5 s: a knockback arrived in this period
  EXPECT_TRUE(move->isAdded);
  w.frames(29);  // 0.983 s
  EXPECT_TRUE(move->isAdded);
  body->setVelocity({0, 0});
  w.frames(1);  // 1.0 s: the lock ends after this frame's steering
  EXPECT_FALSE(move->isAdded);
  EXPECT_EQ(move->countAdd, 0);
  EXPECT_EQ(move->countAddLate, 0);
  EXPECT_EQ(body->velocity().x, 0.0f);  // the locked frame added nothing
  w.frames(1);
  EXPECT_GT(body->velocity().x, 0.0f);
}

TEST_F(Mover, ALockedFrameNeitherSpinsNorSteers) {
  move->setHV(0, 1);
  move->add_force({0, 0});
  body->setVelocity({0, 0});
  w.frames(20);
  EXPECT_NEAR(body->rotation(), 0.0f, 1e-4f);
  EXPECT_EQ(body->velocity().y, 0.0f);
}

TEST_F(Mover, SlowMotionStretchesTheLock) {
  w.rt().time().setTimeScale(0.5f);
  move->add_force({1, 0});
  w.frames(59);
  EXPECT_TRUE(move->isAdded);
  w.frames(1);  // 1 s of real time = 0.5 s of scaled time
  EXPECT_FALSE(move->isAdded);
}

TEST_F(Mover, ReboundPushesHalfAsHardWithoutLockingAndForHalfASecond) {
  body->setVelocity({4, 4});
  move->add_force_FixAI({0, 1});
  EXPECT_FLOAT_EQ(body->velocity().x, 0.0f);
  EXPECT_FLOAT_EQ(body->velocity().y, 4.0f);
  EXPECT_TRUE(move->addForceFixAI);
  EXPECT_FALSE(move->isAdded);
  EXPECT_FALSE(move->delayAddForce);
  const float before = body->velocity().y;
  w.frames(2);
  EXPECT_NEAR(body->velocity().y - before, 0.6f, 1e-3f);  // 10 * 0.5 * 6 * 0.02
  body->setVelocity({1, 1});
  move->add_force_FixAI({-1, 0});  // inside the rebound window: nothing
  EXPECT_FLOAT_EQ(body->velocity().x, 1.0f);
  w.frames(28);  // 0.5 s after the first rebound
  EXPECT_FALSE(move->addForceFixAI);
}

TEST_F(Mover, ReviveClearsEveryWindowAndLock) {
  move->add_force({1, 0});
  move->add_force_FixAI({1, 0});
  move->speedRo = 3;
  move->revivePlayer();
  EXPECT_FALSE(move->isAdded);
  EXPECT_FALSE(move->delayAddForce);
  EXPECT_FALSE(move->addForceFixAI);
  EXPECT_EQ(move->countAdd, 0);
  EXPECT_EQ(move->countAddLate, 0);
  EXPECT_EQ(move->speedRo, 1.0f);
}

TEST_F(Mover, BoxerMatchAddsTwoHundredPower) {
  auto& gui = w.rt().createObject("Match").addComponent<BoxerMatch>();
  GUIManager::Instance = &gui;
  gui.modeBoxer = true;
  const float before = move->power;
  move->onFirstFrame();
  GUIManager::Instance = nullptr;
  EXPECT_FLOAT_EQ(move->power, before + 200);
}

// Gravity: every gathered body gets +-gravity, the main body twice that; the side follows y = 0.
struct GravitySide : Mover {
  sb::Body* limb = nullptr;
  void SetUp() override {
    root = &w.rt().createObject("Fighter");
    root->setPosition({0, -3});
    body = &root->addComponent<sb::Body>();
    root->addComponent<sb::BoxCollider>();
    auto& arm = w.rt().createObject("Arm", root);
    arm.setLocalPosition({3, 0, 0});
    limb = &arm.addComponent<sb::Body>();
    arm.addComponent<sb::BoxCollider>();
    move = &root->addComponent<MovementScript>();
    move->rigi2d = body;
    move->moveSpeed = 8;
    move->power = 10;
    move->timeLockControl = 0.5f;
    move->gravity = 1.5f;
    w.frames(1);
  }
};

TEST_F(GravitySide, BelowTheLineFallsDownAndTheMainBodyTwiceAsHard) {
  EXPECT_EQ(move->rigi2dAll.size(), 2u);
  EXPECT_FALSE(move->isUp);
  EXPECT_FLOAT_EQ(body->getGravityScale(), 3.0f);
  EXPECT_FLOAT_EQ(limb->getGravityScale(), 1.5f);
}

TEST_F(GravitySide, CrossingTheLineWhileFreeSwitchesAtOnce) {
  root->setPosition({0, 5});
  w.frames(1);
  EXPECT_TRUE(move->isUp);
  EXPECT_FLOAT_EQ(body->getGravityScale(), -3.0f);
  EXPECT_FLOAT_EQ(limb->getGravityScale(), -1.5f);
}

TEST_F(GravitySide, ThrownAcrossTheLineWhileLockedKeepsItsGravityUntilTheLockEnds) {
  move->add_force({0, 1});
  root->setPosition({0, 8});
  w.frames(29);
  EXPECT_FALSE(move->isUp);
  EXPECT_GT(body->position().y, 0.0f);
  EXPECT_FLOAT_EQ(body->getGravityScale(), 3.0f);
  w.frames(1);  // 0.5 s: the lock ends with a gravity check
  EXPECT_FALSE(move->isAdded);
  EXPECT_TRUE(move->isUp);
  EXPECT_FLOAT_EQ(body->getGravityScale(), -3.0f);
  EXPECT_FLOAT_EQ(limb->getGravityScale(), -1.5f);
}

TEST_F(GravitySide, ExactlyOnTheLineChangesNothing) {
  move->isUp = true;
  root->setPosition({0, 0});
  body->setVelocity({0, 0});
  move->gravity = 0;  // keep it on the line for the frame
  move->SetGravity(0);
  w.frames(1);
  EXPECT_TRUE(move->isUp);
}

}  // namespace
