// A headless fight in the test arena on a fixed seed: a simple bot steers the player through its joystick
// axes at the nearest living enemy; both sides land damaging hits, a fighter dies and comes apart, and no body
// ever leaves the arena or turns into NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "camera/CameraScript.h"
#include "fighter/HealthScript.h"
#include "fighter/SwapColorOnHit.h"
#include "platform/input/axes.h"
#include "platform/physics/body.h"
#include "platform/physics/joints.h"
#include "support/test_world.h"

namespace {

// Inside the arena's walls (faces at x = +-20) and floor and ceiling (faces at y = +-12, all 2 thick), with a
// margin of half their thickness for a part pressed into them by a hard impact.
constexpr float kArenaHalfWidth = 21.0f;
constexpr float kArenaHalfHeight = 13.0f;

struct ArenaFight : ::testing::Test {
  sbtest::TestWorld w{sbtest::gameAssets(), 1.0 / 60.0};
  void SetUp() override {
    sb::input::clearAxes();
    w.rt().random().seed(7);
    w.rt().loadSceneNow("TestArena");
    sbtest::takeOutCombatFeel(w.rt());  // the fight's own rules: no start freeze, no slow motion on hits
  }
  void TearDown() override { sb::input::clearAxes(); }

  // Steers at the nearest living enemy's centre, and every few seconds backs off for a moment.
  void steerBot(const sb::SceneObject& player, int frame) {
    const sb::SceneObject* follow = player.findChild("FollowPoint");
    sb::Vec2 best{};
    float bestDistance = 1e9f;
    for (auto* h : w.rt().findObjectsOfType<HealthScript>()) {
      if (h->deathed || h->isPlayer) continue;
      const sb::SceneObject* c = h->object().findChild("CenterPoint");
      if (!c || !follow) continue;
      const sb::Vec2 d = (c->position() - follow->position()).xy();
      if (d.length() < bestDistance) bestDistance = d.length(), best = d;
    }
    sb::Vec2 dir = best.normalized();
    if (frame % 240 > 200) dir = -dir;  // back off, then come in again
    sb::input::setAxis("Horizontal", dir.x);
    sb::input::setAxis("Vertical", dir.y);
  }

  // Every body is a number, and every body part (attached or thrown off) is inside the arena.
  void checkBodies(int frame) {
    for (auto* b : w.rt().findObjectsOfType<sb::Body>()) {
      if (b->bodyType == sb::BodyType::Static) continue;
      const sb::Vec2 p = b->object().position().xy();
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << b->object().name() << " at frame " << frame;
      if (!b->object().getComponent<SwapColorOnHit>()) continue;
      ASSERT_LT(std::abs(p.x), kArenaHalfWidth) << b->object().name() << " at frame " << frame;
      ASSERT_LT(std::abs(p.y), kArenaHalfHeight) << b->object().name() << " at frame " << frame;
    }
  }
};

TEST_F(ArenaFight, BothSidesLandHitsAndAFighterDiesAndComesApartWithin120s) {
  sb::SceneObject* player = w.rt().findWithTag("Player");
  ASSERT_NE(player, nullptr);
  HealthScript* playerHealth = player->getComponent<HealthScript>();
  std::vector<sb::Ref<HealthScript>> enemies;
  for (auto* h : w.rt().findObjectsOfType<HealthScript>())
    if (h != playerHealth) enemies.emplace_back(h);
  ASSERT_FALSE(enemies.empty());

  bool playerHit = false, enemyHit = false, someoneCameApart = false;
  double allSeenAt = -1;
  for (int frame = 0; frame < 120 * 60; ++frame) {
    steerBot(*player, frame);
    w.frames(1);
    ASSERT_NO_FATAL_FAILURE(checkBodies(frame));
    playerHit = playerHit || playerHealth->dame > 0;
    for (auto& e : enemies)
      if (e && e->dame > 0) enemyHit = true;
    // Came apart: a dead fighter whose body parts are disabled and whose joints are all off.
    for (auto* h : w.rt().findObjectsOfType<HealthScript>()) {
      if (!h->deathed) continue;
      bool apart = !h->swapColorOnHits.empty();
      for (auto& p : h->swapColorOnHits) apart = apart && p && !p->enabled();
      for (auto& j : h->fixedJoints) apart = apart && (!j || !j->enabled());
      someoneCameApart = someoneCameApart || apart;
    }
    if (allSeenAt < 0 && playerHit && enemyHit && someoneCameApart) allSeenAt = frame / 60.0;
  }
  std::cout << "[ fight ] hits both ways and a fighter apart after " << allSeenAt << " s; after 120 s: player damage "
            << playerHealth->dame << ", enemy damage";
  for (auto& e : enemies) std::cout << " " << (e ? std::to_string(e->dame) : std::string("(gone)"));
  std::cout << "\n";
  EXPECT_TRUE(playerHit) << "the enemies never hurt the player";
  EXPECT_TRUE(enemyHit) << "the player never hurt an enemy";
  EXPECT_TRUE(someoneCameApart) << "nobody died and came apart";
}

}  // namespace

namespace {

struct ArenaRevive : ::testing::Test {
  sbtest::TestWorld w{sbtest::gameAssets(), 1.0 / 100.0};
  void SetUp() override {
    sb::input::clearAxes();
    w.rt().loadSceneNow("TestArena");
    for (auto* e : w.rt().findAllWithTag("Enemy")) w.rt().destroyNow(*e);
    w.frames(1);
  }
  void TearDown() override { sb::input::clearAxes(); }
};

TEST_F(ArenaRevive, TheReviveKeyRevivesTheDeadPlayerOnce) {
  HealthScript* h = w.rt().findWithTag("Player")->getComponent<HealthScript>();
  sb::input::setAxis("Revive", 1);
  w.frames(60);
  EXPECT_FALSE(h->inRevive) << "a living player is not revived";
  sb::input::setAxis("Revive", 0);
  h->changeHealth(h->health);
  w.frames(10);
  sb::input::setAxis("Revive", 1);
  w.frames(1);
  sb::input::setAxis("Revive", 0);
  w.frames(49);
  EXPECT_FALSE(h->inRevive);
  w.frames(1);  // 0.5 s after the press
  EXPECT_TRUE(h->inRevive);
  sb::input::setAxis("Revive", 1);  // pressing again while it runs changes nothing
  w.frames(1);
  sb::input::setAxis("Revive", 0);
  w.frames(623);
  EXPECT_TRUE(h->inRevive);
  w.frames(1);  // 6.75 s after the press
  EXPECT_FALSE(h->inRevive);
  EXPECT_FALSE(h->deathed);
  EXPECT_EQ(h->dame, 0);
}

}  // namespace
