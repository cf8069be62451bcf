// The two enemy spawners: the spawn point choice, smooth-spawn waves and their win, the endless counter and
// its spent pool.
#include <gtest/gtest.h>

#include "fighter/BadLogic.h"
#include "match/EndlessModeManager.h"
#include "match/EnemiesManager.h"
#include "match/VikingSpawnEnemy.h"
#include "match/match_world.h"
#include "menus/CoinManager.h"
#include "menus/RAMMode.h"
#include "platform/store/store.h"
#include "platform/ui/ui_label.h"

namespace match_test {
namespace {

// Checks how the two spawners answer kills. play() loads a generated level with a few enemies and
// a spawner pool, skipToPlay() runs the match start, and each kill goes through the enemy's own
// death path, which leads to a request to the spawner. The smooth spawner wakes a pooled enemy at
// the point farthest from the player and wins on the kill after the pool is spent; the endless one
// counts kills until its pool is used up.
class Spawners : public MatchWorld {
 protected:
  void SetUp() override {
    RAMMode::maxlevel = 10;
    RAMMode::replayLevel = true;
    RAMMode::replay = false;
  }
  // Kills the living enemy (one at a time in these levels) and waits out the spawner's answer.
  void killOne() {
    auto living = livingEnemies();
    // With nobody alive this leaves only the helper: the failure is recorded and the calling test
    // runs on.
    ASSERT_FALSE(living.empty());
    kill(*living.front());
  }
};

TEST_F(Spawners, TheFarthestSpawnPointWinsAndTiesKeepTheLowerIndex) {
  play("Classic_3", {.enemies = 1, .smooth = true, .poolSize = 1});
  frames(1);
  VikingSpawnEnemy& waves = *VikingSpawnEnemy::Instance_;
  // Points at (-8, 0), (8, 2), (8, 4): from (0, -1) they lie about 8.06, 8.54 and 9.43 away.
  EXPECT_EQ(waves.positionSpwan({0, -1, 0}).x, 8.0f);
  EXPECT_EQ(waves.indexMax, 2);
  // Distances 5, 9 and 9: the second point.
  waves.posSpawn[0]->setPosition({5, 0, 0});
  waves.posSpawn[1]->setPosition({0, 9, 0});
  waves.posSpawn[2]->setPosition({-9, 0, 0});
  EXPECT_EQ(waves.positionSpwan({0, 0, 0}).y, 9.0f);
  EXPECT_EQ(waves.indexMax, 1);
  // A single point wins whatever its distance, and indexMax falls back from 1 to 0, so each call
  // sets it anew.
  waves.posSpawn.resize(1);
  EXPECT_EQ(waves.positionSpwan({100, 0, 0}).x, 5.0f);
  EXPECT_EQ(waves.indexMax, 0);
}

TEST_F(Spawners, SmoothSpawnCallsOnePooledEnemyPerKillAndTheKillAfterThePoolWins) {
  play("Classic_3", {.enemies = 2, .smooth = true, .poolSize = 3});
  skipToPlay();
  VikingSpawnEnemy& waves = *VikingSpawnEnemy::Instance_;
  ASSERT_EQ(waves.transEnemy.size(), 3u);
  for (const auto& e : waves.transEnemy) EXPECT_FALSE(e->parent()->activeSelf()) << "pooled asleep";
  std::vector<int> spawned;
  // Two enemies stand in the scene and three sleep in the pool, which makes five kills: the first
  // calls nobody, the next three wake one each, and the fifth finds the pool spent and wins.
  for (int kill = 1; kill <= 5; ++kill) {
    EXPECT_FALSE(BadLogic::win) << "before kill " << kill;
    killOne();
    spawned.push_back(waves.count);
    frames(1);
  }
  EXPECT_EQ(spawned, (std::vector<int>{0, 1, 2, 3, 3}));
  EXPECT_TRUE(BadLogic::win);
  EXPECT_EQ(CoinManager::coin, 10 + 20 + 30 + 30 + 30);
}

TEST_F(Spawners, AWokenEnemyStandsAtTheFarSpawnPoint) {
  play("Classic_3", {.enemies = 1, .smooth = true, .poolSize = 1});
  skipToPlay();
  // From here the points lie 0, about 16.12 and about 16.49 away, so the third one at (8, 4) must
  // be chosen.
  find("Player").setPosition({-8, 0, 0});
  killOne();
  auto living = livingEnemies();
  ASSERT_EQ(living.size(), 1u);
  EXPECT_EQ(living[0]->position().x, 8.0f);
  EXPECT_EQ(living[0]->position().y, 4.0f);
}

TEST_F(Spawners, ASmoothSpawnLevelWhosePlayerIsDeadIsNotWonWhenThePoolRunsOut) {
  play("Classic_3", {.enemies = 1, .smooth = true, .poolSize = 1});
  skipToPlay();
  killPlayer();
  // This kill brings out the pool's one enemy; the next is the kill that would win the level with
  // a living player.
  killOne();
  killOne();
  EXPECT_FALSE(BadLogic::win);
  EXPECT_TRUE(VikingSpawnEnemy::Instance_->spent());
}

TEST_F(Spawners, RequestsInTheFirstSecondAreDropped) {
  play("Classic_3", {.enemies = 1, .smooth = true, .poolSize = 2});
  frames(1);
  VikingSpawnEnemy::Instance_->_GetEnemy({});
  EXPECT_EQ(VikingSpawnEnemy::Instance_->count, 0);
  seconds(1.0);
  VikingSpawnEnemy::Instance_->_GetEnemy({});
  EXPECT_EQ(VikingSpawnEnemy::Instance_->count, 1);
}

TEST_F(Spawners, EndlessKillsRaiseTheCounterOneRealSecondLaterUntilThePoolIsSpent) {
  sb::store().setInt("BESTKILL", 1);
  play("EndlessMode", {.enemies = 1, .endless = true, .poolSize = 2});
  skipToPlay();
  EndlessModeManager& endless = *EndlessModeManager::Instance_;
  const sb::UiLabel& counter = *find("txtTime").getComponent<sb::UiLabel>();
  for (int kills = 1; kills <= 3; ++kills) {
    killOne();
    // 99 frames pass without a change and the 100th raises the counter. The third kill finds the
    // pool of two used up, so the count stays at 2.
    seconds(1.0 - kStep);
    EXPECT_EQ(endless.count, kills - 1) << "not yet";
    frames(1);
    const int expected = kills < 2 ? kills : 2;
    EXPECT_EQ(endless.count, expected);
    EXPECT_EQ(counter.text, " " + std::to_string(expected));
    if (kills == 3) break;
  }
  EXPECT_EQ(find("txtTitle").getComponent<sb::UiLabel>()->text, "kill :");
  EXPECT_FALSE(find("txtCoin").activeSelf());
  EXPECT_EQ(sb::store().getInt("BESTKILL"), 2) << "kept as the count beats it";
  endless._GetEnemy({});  // a spent pool: dropped
  EXPECT_EQ(endless.count, 2);
}

}  // namespace
}  // namespace match_test
