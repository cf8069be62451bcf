// Headless runs of the test arena: the player crosses it, and a minute of steering keeps every weld together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "camera/CameraScript.h"
#include "fighter/HealthScript.h"
#include "fighter/MovementScript.h"
#include "fighter/SwapColorOnHit.h"
#include "platform/input/axes.h"
#include "platform/physics/body.h"
#include "platform/physics/joints.h"
#include "support/test_world.h"

namespace {

struct Arena : ::testing::Test {
  sbtest::TestWorld w;
  void SetUp() override {
    sb::input::clearAxes();
    w.rt().loadSceneNow("TestArena");
    sbtest::takeOutCombatFeel(w.rt());  // the fight's own rules: no start freeze, no slow motion on hits
  }
  void TearDown() override { sb::input::clearAxes(); }
  sb::SceneObject& player() { return *w.rt().findWithTag("Player"); }
  sb::Vec3 centre() { return player().findChild("FollowPoint")->position(); }

  float worstWeldGap() {
    float worst = 0;
    for (auto* j : w.rt().findObjectsOfType<sb::FixedJoint>())
      if (j->isActiveAndEnabled() && j->native())
        worst = std::max(worst, sb::distance(j->worldAnchor(), j->worldConnectedAnchor()));
    return worst;
  }
};

TEST_F(Arena, SteeredRightThePlayerCrossesTheArena) {
  for (auto* e : w.rt().findAllWithTag("Enemy")) w.rt().destroyNow(*e);
  w.seconds(1);  // settle on the floor
  const float startX = centre().x;
  sb::input::setAxis("Horizontal", 1);
  float topSpeed = 0;
  for (int i = 0; i < 300; ++i) {
    w.frames(1);
    topSpeed = std::max(topSpeed, player().getComponent<MovementScript>()->rigi2d->velocity().x);
  }
  const float endX = centre().x;
  std::cout << "[ handling ] crossing: x " << startX << " -> " << endX << " in 5 s, top speed " << topSpeed << "\n";
  EXPECT_LT(startX, -8.0f);
  EXPECT_GT(endX, 15.0f);  // the right wall's face is at x = 20
}

TEST_F(Arena, AMinuteOfSteeringInEveryDirectionKeepsTheWeldsTogether) {
  float worst = worstWeldGap();
  EXPECT_LT(worst, 0.02f);
  const float directions[][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {0, 0}};
  int frame = 0;
  for (int second = 0; second < 60; ++second)
    for (int i = 0; i < 60; ++i, ++frame) {
      const auto& d = directions[(frame / 45) % 9];  // a new direction every 0.75 s
      sb::input::setAxis("Horizontal", d[0]);
      sb::input::setAxis("Vertical", d[1]);
      w.frames(1);
      worst = std::max(worst, worstWeldGap());
    }
  std::cout << "[ handling ] worst weld gap over 60 s: " << worst << "\n";
  EXPECT_LT(worst, 0.25f);
}

// Under the arena's gravity the held parts must not store momentum for the 6.25 s hold: the revived fighter
// drops from the origin onto the floor below it and stands there, instead of shooting off when the hold ends.
TEST_F(Arena, ARevivedPlayerStandsUpBelowTheOriginUnderGravity) {
  for (auto* e : w.rt().findAllWithTag("Enemy")) w.rt().destroyNow(*e);
  auto& health = *player().getComponent<HealthScript>();
  w.seconds(1.0);
  const float standingY = centre().y;
  health.changeHealth(health.health);
  w.seconds(2.0);
  ASSERT_TRUE(health.deathed);
  health.RevivePlayer();
  w.seconds(0.75);
  ASSERT_TRUE(health.inRevive);
  w.seconds(6.0);  // 6.75 s after the call the hold has just ended
  ASSERT_FALSE(health.inRevive);
  float fastestPart = 0;
  for (auto& part : health.swapColorOnHits) fastestPart = std::max(fastestPart, part->rg2d->velocity().length());
  EXPECT_LT(fastestPart, 1.0f);
  float highest = -100;
  for (int i = 0; i < 120; ++i) {
    w.frames(1);
    highest = std::max(highest, centre().y);
  }
  std::cout << "[ revive ] fastest part at the end of the hold " << fastestPart << "; 2 s later the centre is at ("
            << centre().x << ", " << centre().y << "), standing height " << standingY << "\n";
  EXPECT_LT(highest, 0.0f);  // never above the head's hold point: it falls, it is not flung
  EXPECT_LT(std::fabs(centre().x), 2.0f);
  EXPECT_NEAR(centre().y, standingY, 1.0f);
}

}  // namespace
