// A headless fight in the weapon arena on a fixed seed: weapons are picked up, strike and fall at death;
// guns fire and their bullets hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "app/services.h"
#include "fighter/HealthScript.h"
#include "platform/runtime/log.h"
#include "support/test_world.h"
#include "weapons/BulletPoolingManager.h"
#include "weapons/PickUpWeapon.h"
#include "weapons/PistolWeaponScript.h"
#include "weapons/StickWeaponScript.h"

namespace {

struct FightRecord {
  std::set<int> pickedUp;  // weapon object ids ever held
  std::set<int> struck;    // weapon object ids whose block window a body part opened
  int bulletsFired = 0;
  int bulletsHit = 0;      // stopped inside the arena, away from its walls: by a body part
};

class WeaponArenaFight : public ::testing::Test {
 protected:
  void SetUp() override {
    sb::log::setQuiet(true);
    world.rt().random().seed(20240607);
    world.rt().loadSceneNow("WeaponArena");
  }

  void watch(FightRecord& r) {
    for (StickWeaponScript* w : world.rt().findObjectsOfType<StickWeaponScript>()) {
      if (w->isNunchakeChil) continue;
      if (w->used) r.pickedUp.insert(w->object().id());
      if (w->blockdame) r.struck.insert(w->object().id());
    }
    BulletPoolingManager* pool = BulletPoolingManager::Instance;
    if (!pool) return;
    lastActive.resize(pool->go.size(), false);
    lastPos.resize(pool->go.size());
    for (std::size_t i = 0; i < pool->go.size(); ++i) {
      const bool active = pool->go[i]->activeSelf();
      if (active && !lastActive[i]) ++r.bulletsFired;
      if (!active && lastActive[i] && std::fabs(lastPos[i].x) < 18.5f && std::fabs(lastPos[i].y) < 10.5f) ++r.bulletsHit;
      lastActive[i] = active;
      if (active) lastPos[i] = pool->go[i]->position().xy();
    }
  }

  sbtest::TestWorld world;
  std::vector<bool> lastActive;
  std::vector<sb::Vec2> lastPos;
};

}  // namespace

TEST_F(WeaponArenaFight, WeaponsArePickedUpStrikeFireAndFallAtDeath) {
  FightRecord r;
  for (int i = 0; i < 60 * 40; ++i) {
    world.frames(1);
    watch(r);
  }
  EXPECT_GE(r.pickedUp.size(), 4u) << "the armed fighters take their weapons";
  EXPECT_GE(r.struck.size(), 1u) << "a held weapon strikes a body part";
  EXPECT_GE(r.bulletsFired, 3);
  EXPECT_GE(r.bulletsHit, 1);

  // Every fighter still holding a weapon dies now; its hands let go.
  for (HealthScript* h : world.rt().findObjectsOfType<HealthScript>()) {
    std::vector<StickWeaponScript*> held;
    for (PickUpWeapon* hand : h->object().getComponentsInChildren<PickUpWeapon>())
      if (hand->picked && hand->stickWeapon && hand->stickWeapon->used) held.push_back(hand->stickWeapon.get());
    if (held.empty() || h->deathed) continue;
    h->changeHealth(h->health + 10);
    world.frames(30);
    EXPECT_TRUE(h->deathed);
    for (StickWeaponScript* w : held) {
      EXPECT_FALSE(w->used) << w->object().name();
      EXPECT_EQ(w->object().parent(), nullptr) << w->object().name();
    }
  }
}
