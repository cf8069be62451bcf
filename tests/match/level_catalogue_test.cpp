// Every level of the shipped catalogue, loaded through the real loader: it is in the build list, is built on the
// shared match interface and its mode's theme, and holds what its mode promises a player.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "fighter/HealthScript.h"
#include "match/EndlessModeManager.h"
#include "match/EnemiesManager.h"
#include "match/GUIManager.h"
#include "match/MissionManager.h"
#include "match/VikingSpawnEnemy.h"
#include "menus/MODEINFO.h"
#include "platform/store/store.h"
#include "support/test_world.h"
#include "weapons/StickWeaponScript.h"

namespace {

// Parses the level file itself, without the loader, so the template names are still there to be
// counted. A missing file makes the parse throw, which fails the test.
nlohmann::json sceneFile(const std::string& name) {
  std::ifstream in(sbtest::gameAssets() + "/scenes/" + name + ".json");
  return nlohmann::json::parse(in);
}

// Counts every fighter with health that is not the player, so enemies are recognised by the
// component and not by their name or tag.
int enemiesStanding(sb::Runtime& rt) {
  int n = 0;
  for (HealthScript* h : rt.findObjectsOfType<HealthScript>()) n += h->isPlayer ? 0 : 1;
  return n;
}
int weapons(sb::Runtime& rt) { return static_cast<int>(rt.findObjectsOfType<StickWeaponScript>().size()); }
int hazards(sb::Runtime& rt) { return static_cast<int>(rt.findAllWithTag("SPIKES").size()); }
const VikingSpawnEnemy* waves(sb::Runtime& rt) { return rt.findObjectOfType<VikingSpawnEnemy>(true); }

// What each mode's levels hold, so a player notices the mode at once.
const std::map<std::string, std::function<void(sb::Runtime&, const std::string&)>> kModePromise{
    {"Classic",
     [](sb::Runtime& rt, const std::string& level) {
       EXPECT_EQ(weapons(rt), 0) << level << ": bare hands";
       EXPECT_EQ(hazards(rt), 0) << level;
       EXPECT_EQ(waves(rt), nullptr) << level << ": the enemies stand there from the start";
     }},
    {"Armory",
     [](sb::Runtime& rt, const std::string& level) {
       EXPECT_GE(weapons(rt), 1) << level << ": weapons lie about or are held";
     }},
    {"Traps",
     [](sb::Runtime& rt, const std::string& level) { EXPECT_GE(hazards(rt), 1) << level << ": spikes or saws"; }},
    {"Horde",
     [](sb::Runtime& rt, const std::string& level) {
       const VikingSpawnEnemy* spawner = waves(rt);
       // The check must stop here on a null, since the lines below use the pointer. It leaves this
       // function alone, so the loop goes on to the next level.
       ASSERT_NE(spawner, nullptr) << level << ": waves come through a spawner";
       EXPECT_GE(spawner->maxEnemy, 1) << level;
       EXPECT_GE(spawner->posSpawn.size(), 2u) << level;
       // A point is a reference by path, and one that names no object comes out empty. The count
       // above would still include it, so each point is tested as well.
       for (const auto& point : spawner->posSpawn) EXPECT_TRUE(point) << level << ": a spawn point that is not there";
       const auto* roster = rt.findObjectOfType<EnemiesManager>(true);
       ASSERT_NE(roster, nullptr);
       EXPECT_TRUE(roster->SpawnSmooth) << level;
     }},
};

struct LevelCatalogue : ::testing::Test {
  // The member w is built before this body runs and destroyed after the destructor's body, so both
  // closings happen while the world still exists.
  LevelCatalogue() { sb::closeStore(); }  // a store in memory: nothing of a level's start reaches a disk
  ~LevelCatalogue() override { sb::closeStore(); }
  sbtest::TestWorld w;
};

TEST_F(LevelCatalogue, EveryLevelLoadsAndHoldsWhatItsModePromises) {
  const auto modes = loadModeCatalogue(sbtest::gameAssets());
  ASSERT_GE(modes->size(), 4u);
  EXPECT_EQ(modes->front().keyMode, "Classic");
  EXPECT_EQ(modes->front().price, 0);
  // Kept outside the loop over the modes, so a layout is compared with those of all earlier
  // levels, also the ones of other modes.
  std::set<std::string> layouts;
  for (std::size_t m = 0; m < modes->size(); ++m) {
    const MODEINFO& mode = (*modes)[m];
    SCOPED_TRACE(mode.keyMode);
    EXPECT_GE(mode.maxLevel, 10);
    EXPECT_LE(mode.maxLevel, 15) << "the level list shows 15 buttons";
    // The first mode has no predecessor to compare with; its price of 0 is checked above. From
    // then on the prices have to rise strictly, so two equal ones fail.
    if (m > 0) {
      EXPECT_GT(mode.price, (*modes)[m - 1].price) << "each later mode costs more";
    }
    // Stops before the lookup near the end of the loop, which would throw for a mode that has no
    // entry in the table.
    ASSERT_TRUE(kModePromise.count(mode.keyMode)) << "a mode without a promise in this test";
    for (int n = 1; n <= mode.maxLevel; ++n) {
      const std::string level = mode.keyMode + "_" + std::to_string(n);
      // A level that sits in one of the first two places of the list fails too, not just one that
      // is absent from it.
      EXPECT_GE(w.rt().project().sceneIndex(level), 2) << level << " is not in the build list";

      nlohmann::json objects = sceneFile(level).at("objects");
      std::map<std::string, int> templates;
      // Objects without a template are counted under the empty name. Reading a name that never
      // occurred gives 0, so a level lacking one of the two templates fails its check and does not
      // throw.
      for (const auto& o : objects) templates[o.value("template", "")] += 1;
      EXPECT_EQ(templates["match/Match"], 1) << level << ": the shared match interface";
      EXPECT_EQ(templates["themes/" + mode.keyMode], 1) << level << ": its mode's look";
      // A level is its own layout, not a renamed copy of another: compare all but its title and its look.
      objects.erase(std::remove_if(objects.begin(), objects.end(),
                                   [](const nlohmann::json& o) {
                                     const std::string t = o.value("template", "");
                                     return t == "match/Match" || t.rfind("themes/", 0) == 0;
                                   }),
                    objects.end());
      // The insertion reports false when the same text is already in the set. The library writes
      // object keys in sorted order, so reordering keys does not make a copy look new, but
      // reordering the objects in the list does.
      EXPECT_TRUE(layouts.insert(objects.dump()).second) << level << " repeats the layout of an earlier level";

      // No frame is run between this load and the checks, so they count what the level itself sets
      // up and not what play adds later.
      w.rt().loadSceneNow(level);
      ASSERT_EQ(w.rt().findAllWithTag("Player").size(), 1u) << level;
      EXPECT_GE(enemiesStanding(w.rt()), 1) << level;
      const auto* missions = w.rt().findObjectOfType<MissionManager>(true);
      ASSERT_NE(missions, nullptr) << level;
      // The flag selects which goal the level's third mission uses, a time limit or a share of
      // health left, and the value belonging to that goal is the one checked. The share must lie
      // strictly between 0 and 100.
      if (missions->missC_is_2) {
        EXPECT_GT(missions->completeInSeconds, 0) << level;
      } else {
        EXPECT_TRUE(missions->rate_health_left > 0 && missions->rate_health_left < 100) << level;
      }
      kModePromise.at(mode.keyMode)(w.rt(), level);
    }
  }
}

TEST_F(LevelCatalogue, TheEndlessLevelSpawnsFromSeveralPointsAroundTheArena) {
  w.rt().loadSceneNow("EndlessMode");
  const auto* spawner = w.rt().findObjectOfType<EndlessModeManager>(true);
  ASSERT_NE(spawner, nullptr);
  EXPECT_TRUE(w.rt().findObjectOfType<GUIManager>(true)->EndlessMode);
  EXPECT_GE(spawner->enemies.size(), 2u);
  ASSERT_GE(spawner->posSpawn.size(), 4u);
  // Each flag stays set once some point lies on its side, so a few points can cover all four.
  // Points at (-8, 3) and (8, -3) would do, while one on an axis counts for neither side of it.
  bool left = false, right = false, low = false, high = false;
  for (const auto& point : spawner->posSpawn) {
    ASSERT_TRUE(point);
    const sb::Vec3 p = point->position();
    left |= p.x < 0, right |= p.x > 0, low |= p.y < 0, high |= p.y > 0;
  }
  EXPECT_TRUE(left && right && low && high) << "whichever way the player stands, a far point is there";
}

}  // namespace
