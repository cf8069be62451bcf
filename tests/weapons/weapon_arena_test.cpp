// Headless fights in the weapon arena on fixed seeds: weapons are picked up, strike and fall at death; guns fire
// and their bullets hit. One fight is chaos, so the record is summed over a few seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "app/services.h"
#include "fighter/BadLogic.h"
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
  int droppedAtDeath = 0;  // weapons free a moment after their holder died
};

// The weapons a fighter's hands hold right now.
std::vector<sb::Ref<StickWeaponScript>> heldBy(const HealthScript& h) {
  std::vector<sb::Ref<StickWeaponScript>> out;
  for (PickUpWeapon* hand : h.object().getComponentsInChildren<PickUpWeapon>(true))
    if (hand->stickWeapon && hand->stickWeapon->used && hand->stickWeapon->object().parent() == &hand->object())
      out.emplace_back(hand->stickWeapon.get());
  return out;
}

// One fight: 40 s of play, then whoever still holds a weapon dies.
class ArenaFight {
 public:
  explicit ArenaFight(std::uint64_t seed) {
    sb::log::setQuiet(true);
    // A match starts with clear flags (an earlier fight may have lost its match).
    BadLogic::win = BadLogic::lose = BadLogic::pause = BadLogic::boosterStengh = false;
    world.rt().random().seed(seed);
    world.rt().loadSceneNow("WeaponArena");
    sbtest::takeOutCombatFeel(world.rt());  // the weapons alone: no start freeze, no slow motion on hits
  }

  void run(FightRecord& r) {
    for (int i = 0; i < 60 * 40; ++i) {
      world.frames(1);
      watch(r);
    }
    for (HealthScript* h : world.rt().findObjectsOfType<HealthScript>())
      if (!h->deathed && !heldBy(*h).empty()) h->changeHealth(h->health + 10);
    for (int i = 0; i < 40; ++i) {
      world.frames(1);
      watch(r);
    }
    EXPECT_TRUE(dropChecks.empty());
  }

 private:


  // Weapons held by a fighter that has just died must be free a few frames later.
  void watchDeaths(FightRecord& r) {
    for (auto it = dropChecks.begin(); it != dropChecks.end();) {
      if (--it->framesLeft > 0) {
        ++it;
        continue;
      }
      // Free, or already in the hand of a living fighter: in no case still with the dead one.
      if (it->weapon && it->fighter) {
        EXPECT_FALSE(it->weapon->object().isDescendantOf(it->fighter.get())) << it->weapon->object().name();
        ++r.droppedAtDeath;
      }
      it = dropChecks.erase(it);
    }
    for (HealthScript* h : world.rt().findObjectsOfType<HealthScript>()) {
      const int id = h->object().id();
      if (!h->deathed) {
        lastHeld[id] = heldBy(*h);
      } else if (lastHeld.count(id)) {
        for (const auto& w : lastHeld[id]) dropChecks.push_back({w, &h->object(), 30});
        lastHeld.erase(id);
      }
    }
  }

  void watch(FightRecord& r) {
    watchDeaths(r);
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

  struct DropCheck {
    sb::Ref<StickWeaponScript> weapon;
    sb::Ref<sb::SceneObject> fighter;
    int framesLeft;
  };
  sbtest::TestWorld world;
  std::map<int, std::vector<sb::Ref<StickWeaponScript>>> lastHeld;
  std::vector<DropCheck> dropChecks;
  std::vector<bool> lastActive;
  std::vector<sb::Vec2> lastPos;
};

}  // namespace

TEST(WeaponArenaFight, WeaponsArePickedUpStrikeFireAndFallAtDeath) {
  FightRecord r;
  for (std::uint64_t seed : {20240607u, 1u, 2u, 3u}) {
    ArenaFight fight(seed);
    fight.run(r);
  }
  EXPECT_GE(r.pickedUp.size(), 5u) << "the armed fighters take their weapons";
  EXPECT_GE(r.struck.size(), 1u) << "a held weapon strikes a body part";
  EXPECT_GE(r.bulletsFired, 10);
  EXPECT_GE(r.bulletsHit, 1);
  EXPECT_GE(r.droppedAtDeath, 4) << "weapons fall from dying fighters";
}
