// The joystick controllers and the enemy's steering, range and evasion sequence, on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>

#include "fighter/EnemyMovement.h"
#include "fighter/HealthScript.h"
#include "fighter/MovementScript.h"
#include "fighter/PlayerMovement.h"
#include "fighter/PlayerNumberTwoMovement.h"
#include "match/GUIManager.h"
#include "platform/input/axes.h"
#include "support/test_world.h"

namespace {

// Runs the joystick controllers and the enemy steering through whole frames of a virtual clock,
// then reads what they wrote into the h and v of MovementScript. The Enemy fixture builds a tagged
// player with a child point to aim at and an enemy at the origin; its tests move that point, run
// frames and compare the steering. The range measured in one frame steers the next, so tests that
// check a changed target's steering run at least two. BoxerMatch only makes GUIManager concrete,
// so that one test can switch the boxer mode on.
struct BoxerMatch : GUIManager {
  void OnLose() override {}
};

TEST(PlayerControllers, EachJoystickSteersItsOwnFighter) {
  sbtest::TestWorld w;
  auto& one = w.rt().createObject("One");
  auto& oneMove = one.addComponent<MovementScript>();
  one.addComponent<HealthScript>().health = 10;
  auto& first = one.addComponent<PlayerMovement>();
  first.movement = &oneMove;
  auto& two = w.rt().createObject("Two");
  auto& twoMove = two.addComponent<MovementScript>();
  auto& second = two.addComponent<PlayerNumberTwoMovement>();
  second.movement = &twoMove;

  // Four different values, so a controller that read the other joystick's axis, or swapped its own
  // two, would fail.
  sb::input::setAxis("Horizontal", 0.5f);
  sb::input::setAxis("Vertical", -1);
  sb::input::setAxis("Horizontal2", -0.25f);
  sb::input::setAxis("Vertical2", 1);
  w.frames(1);
  // The axes are set through free functions rather than on the world, so they are cleared here to
  // keep them out of later tests.
  sb::input::clearAxes();

  EXPECT_FLOAT_EQ(oneMove.h, 0.5f);
  EXPECT_FLOAT_EQ(oneMove.v, -1);
  EXPECT_FLOAT_EQ(twoMove.h, -0.25f);
  EXPECT_FLOAT_EQ(twoMove.v, 1);
  EXPECT_EQ(PlayerMovement::Instance.get(), &first);
  EXPECT_EQ(PlayerNumberTwoMovement::Instance.get(), &second);
  EXPECT_EQ(first.perHealthLeft(), 100);
  one.getComponent<HealthScript>()->dame = 1;
  one.getComponent<HealthScript>()->health = 3;
  // (3 - 1) * 100 / 3 is 66.67 and the fraction is dropped.
  EXPECT_EQ(first.perHealthLeft(), 66);
  first.resetDameHealth();
  EXPECT_EQ(one.getComponent<HealthScript>()->dame, 0);
  EXPECT_EQ(second.perHealthLeft(), 0);  // no health component: nothing to report
}

// An enemy at the origin and the player's centre point somewhere; no physics is needed to steer.
struct Enemy : ::testing::Test {
  sbtest::TestWorld w;
  sb::SceneObject* player = nullptr;
  sb::SceneObject* follow = nullptr;
  HealthScript* playerHealth = nullptr;
  sb::SceneObject* enemy = nullptr;
  MovementScript* move = nullptr;
  EnemyMovement* ai = nullptr;

  void SetUp() override {
    player = &w.rt().createObject("Player");
    player->setTag("Player");
    playerHealth = &player->addComponent<HealthScript>();
    playerHealth->health = 10;
    // The enemy aims at this child and not at the player's root, so targetAt moves only the point
    // and leaves the root where it is.
    follow = &w.rt().createObject("FollowPoint", player);
    enemy = &w.rt().createObject("Enemy");
    move = &enemy->addComponent<MovementScript>();
    w.rt().createObject("CenterPoint", enemy);
    ai = &enemy->addComponent<EnemyMovement>();
    ai->movement = move;
    // With a range of 3, a target at distance 2 is in range and one at distance 10 is not.
    ai->rangeAttack = 3;
  }
  void targetAt(sb::Vec2 p) { follow->setPosition(p); }
};

// The in-range flag starts out true and is used before the first measurement. The target at
// distance 10 is therefore fled from for one frame, h = -1, while that same frame measures the
// distance and clears the flag for the next.
TEST_F(Enemy, StartsInRangeSoItsFirstFrameBacksAway) {
  targetAt({10, 0});
  w.frames(1);
  EXPECT_FLOAT_EQ(move->h, -1);
  EXPECT_FLOAT_EQ(move->v, 0);
  EXPECT_FALSE(ai->inRanger);
  EXPECT_FLOAT_EQ(ai->distance, 10);
  w.frames(1);
  EXPECT_FLOAT_EQ(move->h, 1);  // now approaching
}

TEST_F(Enemy, ADistanceEqualToTheRangeIsInRange) {
  const struct {
    sb::Vec2 target;
    float range;
    bool inRange;
  } cases[] = {{{3, 4}, 5, true}, {{3, 4}, 4.999f, false}, {{0, -2}, 5, true}, {{6, 8}, 5, false}};
  // Gets the first-frame set-up out of the way, so each case below needs just one frame to measure
  // its own distance.
  w.frames(1);
  for (const auto& c : cases) {
    ai->rangeAttack = c.range;
    targetAt(c.target);
    // One frame is enough because the flag itself is read, not the steering that follows from it.
    w.frames(1);
    EXPECT_EQ(ai->inRanger, c.inRange) << c.target.x << ", " << c.target.y << " range " << c.range;
  }
}

TEST_F(Enemy, InRangeItBacksAwayOutOfRangeItApproaches) {
  targetAt({0, 2});
  w.frames(2);
  EXPECT_NEAR(move->h, 0, 1e-6f);
  EXPECT_FLOAT_EQ(move->v, -1);
  targetAt({-6, 8});
  w.frames(2);
  // The target (-6, 8) is 10 away, so the unit direction towards it is (-0.6, 0.8).
  EXPECT_FLOAT_EQ(move->h, -0.6f);
  EXPECT_FLOAT_EQ(move->v, 0.8f);
  EXPECT_FALSE(move->inranger);  // only the boxer variant holds the velocity
}

// At 60 frames a second the phases change 30, 90 and 330 frames after the call, that is at 0.5,
// 1.5 and 5.5 s. Each change is checked on the frame before it and on the frame itself, so a delay
// that is one frame off fails.
TEST_F(Enemy, EvasionRunsHalfASecondAwayOneSecondMirroredThenBlocksForFour) {
  targetAt({-8, 6});  // unit direction (-0.8, 0.6): the smaller component is y
  w.frames(2);
  ai->switchDirection();
  EXPECT_TRUE(ai->switchDirec);
  EXPECT_TRUE(ai->blockSwitch);
  w.frames(1);
  EXPECT_FLOAT_EQ(move->h, 0.8f);  // straight away
  EXPECT_FLOAT_EQ(move->v, -0.6f);
  w.frames(28);  // 0.483 s
  EXPECT_TRUE(ai->moveBackward);
  w.frames(1);  // 0.5 s
  EXPECT_FALSE(ai->moveBackward);
  EXPECT_TRUE(ai->move90);
  // The new phase shows in the steering one frame after its flag changes.
  w.frames(1);
  EXPECT_FLOAT_EQ(move->h, -0.8f);  // towards, y mirrored
  EXPECT_FLOAT_EQ(move->v, -0.6f);
  w.frames(58);  // 1.483 s
  EXPECT_TRUE(ai->move90);
  w.frames(1);  // 1.5 s
  EXPECT_FALSE(ai->move90);
  EXPECT_FALSE(ai->switchDirec);
  EXPECT_TRUE(ai->blockSwitch);
  ai->switchDirection();  // inside the 4 s tail: ignored
  EXPECT_FALSE(ai->switchDirec);
  move->add_force_FixAI({1, 0});  // a rebound asks too: still ignored
  EXPECT_FALSE(ai->switchDirec);
  w.frames(239);  // 5.483 s
  EXPECT_TRUE(ai->blockSwitch);
  w.frames(1);  // 5.5 s
  EXPECT_FALSE(ai->blockSwitch);
  ai->switchDirection();
  EXPECT_TRUE(ai->switchDirec);
}

// The direction is towards the target with one component negated. For (3, -4) it is (0.6, -0.8); x
// is the smaller, giving (-0.6, -0.8). For (5, 5) both are 0.707 and the tie negates y.
TEST_F(Enemy, MirroredPhaseFlipsTheSmallerComponentAndYOnATie) {
  const struct {
    sb::Vec2 target, steer;
  } cases[] = {{{5, 5}, {0.70710677f, -0.70710677f}},
               {{-5, 5}, {-0.70710677f, -0.70710677f}},
               {{3, -4}, {-0.6f, -0.8f}},
               {{8, 6}, {0.8f, -0.6f}}};
  w.frames(1);
  for (const auto& c : cases) {
    // The flags are set by hand to enter the mirrored phase directly; switchDirection is not
    // called, so no timer is running that could end it between cases.
    ai->switchDirec = true;
    ai->moveBackward = false;
    ai->move90 = true;
    targetAt(c.target);
    w.frames(1);
    EXPECT_NEAR(move->h, c.steer.x, 1e-6f) << c.target.x << ", " << c.target.y;
    EXPECT_NEAR(move->v, c.steer.y, 1e-6f) << c.target.x << ", " << c.target.y;
  }
}

// With live steering the target at (0, -2) would be in range and give h = 0, v = 1. The old h = 1,
// v = 0 must stay, although the distance and the range flag follow the move.
TEST_F(Enemy, ADeadTargetFreezesTheInputButTheRangeIsStillMeasured) {
  targetAt({10, 0});
  w.frames(3);
  ASSERT_FLOAT_EQ(move->h, 1);
  playerHealth->deathed = true;
  targetAt({0, -2});
  w.frames(3);
  EXPECT_FLOAT_EQ(move->h, 1);
  EXPECT_FLOAT_EQ(move->v, 0);
  EXPECT_FLOAT_EQ(ai->distance, 2);
  EXPECT_TRUE(ai->inRanger);
}

TEST_F(Enemy, OnlyTheFirstSetUpActs) {
  ai->firstFrameSetup();
  EXPECT_TRUE(ai->callStart);
  EXPECT_EQ(ai->transPlayer.get(), follow);
  EXPECT_EQ(ai->targetMovement.get(), playerHealth);
  EXPECT_EQ(ai->pointCenter.get(), enemy->findChild("CenterPoint"));
  auto& other = w.rt().createObject("Other");
  other.addComponent<HealthScript>();
  // The tag moves to another object with its own health, so a second lookup by tag would find that
  // one and show up in targetMovement.
  player->setTag("Untagged");
  other.setTag("Player");
  ai->firstFrameSetup();
  w.frames(1);
  EXPECT_EQ(ai->targetMovement.get(), playerHealth);
}

TEST_F(Enemy, BoxerEnemyEvadesAtOnceAndHoldsItsVelocityInRange) {
  auto& gui = w.rt().createObject("Match").addComponent<BoxerMatch>();
  GUIManager::Instance = &gui;
  gui.modeBoxer = true;
  targetAt({20, 0});
  w.frames(1);
  // Instance is static and would carry the boxer mode into later tests. It can go after one frame
  // because the enemy has taken the mode into its own modeBoxer by then.
  GUIManager::Instance = nullptr;
  EXPECT_TRUE(ai->modeBoxer);
  EXPECT_EQ(ai->transPlayer.get(), player);  // the root, not the centre point
  EXPECT_TRUE(ai->switchDirec);              // in range on its first frame
  // Distances 1 and 9 lie on either side of the range of 3, and the hold flag on the movement
  // follows within the same frame.
  player->setPosition({1, 0});
  w.frames(1);
  EXPECT_TRUE(ai->inRanger);
  EXPECT_TRUE(move->inranger);
  player->setPosition({9, 0});
  w.frames(1);
  EXPECT_FALSE(move->inranger);
}

}  // namespace
