// The enemy roster: kill rewards, the win and its 5 s banner, the lost match, the endless and two-player levels,
// the kill booster's snapshot.
#include <gtest/gtest.h>

#include "camera/SlowMotionScript.h"
#include "fighter/BadLogic.h"
#include "fighter/HealthScript.h"
#include "match/EndGameScript.h"
#include "match/EnemiesManager.h"
#include "match/GUIManager.h"
#include "match/GUIScreenSpace.h"
#include "match/match_world.h"
#include "menus/CoinManager.h"
#include "menus/RAMMode.h"
#include "platform/store/store.h"
#include "platform/ui/ui_label.h"

namespace match_test {
namespace {

class Roster : public MatchWorld {
 protected:
  // Runs after the MatchWorld constructor has reset RAMMode, so these values are the ones the
  // scene sees when it loads.
  void SetUp() override {
    RAMMode::maxlevel = 10;
    RAMMode::replayLevel = true;  // straight to the countdown
    RAMMode::replay = false;      // a first win: the missions pay nothing
  }
  EnemiesManager& roster() { return *EnemiesManager::Instance; }
  std::string banner() { return find("Banner").findChild("Text")->getComponent<sb::UiLabel>()->text; }
  bool bannerShown() { return find("Banner").findChild("Text")->activeSelf(); }
  bool endScreenShown() { return find("EndScreen").activeSelf(); }
};

TEST_F(Roster, KillsPayTenTwentyThirtyThenThirtyEach) {
  play("Classic_1", {.enemies = 5});
  skipToPlay();
  ASSERT_EQ(roster().numTotalEnemy, 5);
  std::vector<int> wallet;
  for (int i = 1; i <= 5; ++i) {
    kill(find("Enemy" + std::to_string(i)));
    wallet.push_back(CoinManager::coin);
  }
  // Running totals, not single rewards: the kills pay 10, 20, 30, 30 and 30, which adds up to 10,
  // 30, 60, 90 and 120.
  EXPECT_EQ(wallet, (std::vector<int>{10, 30, 60, 90, 120}));
  EXPECT_EQ(sb::store().getInt("COIN"), 120) << "the wallet is stored at every kill";
  EXPECT_EQ(find("txtCoin").getComponent<sb::UiLabel>()->text, "120");
}

TEST_F(Roster, TheLastKillWinsAtOnceAndEndsTheMatchFiveRealSecondsLaterUnderSlowMotion) {
  play("Classic_1", {.enemies = 2});
  skipToPlay();
  kill(find("Enemy1"));
  EXPECT_FALSE(BadLogic::win);
  frames(1);
  kill(find("Enemy2"));  // the death slows time down to 0.05
  EXPECT_TRUE(BadLogic::win);
  const double wonAt = realNow();
  EXPECT_EQ(banner(), "WIN!");
  EXPECT_TRUE(bannerShown());
  EXPECT_FALSE(GUIScreenSpace::Instance->btnPause->activeSelf());
  SlowMotionScript::Instance->timeSacleOnHit = 0.05f;
  // The clock here is real time, so the wait must hold however slow the game runs. The half step
  // absorbs rounding in the summed frame times; without it one extra frame could run and find the
  // end screen already up.
  while (realNow() < wonAt + 5.0 - kStep / 2) {
    EXPECT_FALSE(endScreenShown()) << "at " << realNow() - wonAt;
    frames(1);
  }
  EXPECT_TRUE(endScreenShown());
  EXPECT_EQ(CoinManager::coin, 30) << "the winning kill is paid too";
  EXPECT_EQ(rt().time().timeScale(), 0.0f);
}

TEST_F(Roster, ALevelsLastLevelShowsTheModeCompletedBanner) {
  RAMMode::nameUI = "Classic";
  // Equal to the maxlevel of 10 from SetUp, which is what makes this the last level of the mode.
  RAMMode::nameLevel = "10";
  play("Classic_1", {.enemies = 1});
  skipToPlay();
  kill(find("Enemy1"));
  EXPECT_EQ(banner(), "Classic\r\nCompleted!");
}

TEST_F(Roster, AKillAfterThePlayerDiedPaysButDoesNotWin) {
  play("Classic_1", {.enemies = 1});
  skipToPlay();
  // The order matters: with the loss already set, emptying the roster still pays the first-kill
  // reward of 10 but must not turn the loss into a win.
  killPlayer();
  EXPECT_TRUE(BadLogic::lose);
  kill(find("Enemy1"));
  EXPECT_FALSE(BadLogic::win);
  EXPECT_EQ(CoinManager::coin, 10);
  EXPECT_EQ(banner(), "LOSE!");
}

TEST_F(Roster, EndlessKillsChangeNeitherTheCountNorTheWallet) {
  play("EndlessMode", {.enemies = 2, .endless = true, .poolSize = 3});
  skipToPlay();
  kill(find("Enemy1"));
  // The count stays at the two enemies of the scene, so it can never run out and end an endless
  // match as won.
  EXPECT_EQ(roster().numTotalEnemy, 2);
  EXPECT_EQ(CoinManager::coin, 0);
  EXPECT_FALSE(BadLogic::win);
}

// Player 1 steers the player-side fighter, player 2 the enemy-side one: the banner names the winner.
TEST_F(Roster, TheTwoPlayerBannerNamesTheWinner) {
  play("2 Player", {.enemies = 1, .twoPlayer = true});
  skipToPlay();
  kill(find("Enemy1"));
  EXPECT_EQ(banner(), "Player 1 win !");
  seconds(5.0);
  EXPECT_EQ(find("Title").getComponent<sb::UiLabel>()->text, "player 1 win !");
}

TEST_F(Roster, TheKillBoosterKillsOnlyTheLivingEnemiesOfThePauseSnapshot) {
  play("Classic_1", {.enemies = 4});
  skipToPlay();
  kill(find("Enemy1"));
  GUIManager::Instance->click_Pause();
  // Pausing takes the snapshot. It holds all four enemies, so the booster has to cope with one
  // that is dead, one that is destroyed later and one that dies while the snapshot is held.
  ASSERT_EQ(roster().emiesFindNew.size(), 4u) << "the dead one still lies there";
  rt().destroyNow(find("Enemy1"));  // its removal comes while the snapshot is held
  kill(find("Enemy2"));             // and so does another death
  GUIManager::Instance->click_UnPause();
  roster().deleteAllEnemy();
  EXPECT_TRUE(livingEnemies().empty());
  EXPECT_TRUE(BadLogic::win);
  // Enemy1 paid 10 and Enemy2 paid 20, then the booster's two victims paid 30 each, 90 in all.
  // Paying a dead enemy again would push the total above that.
  EXPECT_EQ(CoinManager::coin, 10 + 20 + 30 + 30) << "each kill paid once";
}

TEST_F(Roster, ASecondEmptyingOfTheCountEndsTheMatchOnlyOnce) {
  play("Classic_1", {.enemies = 1});
  skipToPlay();
  // The count starts at 1, so this call already empties it and starts the 5 s banner. The next
  // call arrives with nothing left to count, yet it still pays: 10 + 20 gives the 30 checked
  // below.
  roster().removeEnemy_({});
  roster().removeEnemy_({});  // an enemy that was not standing at the start
  seconds(5.1);
  EXPECT_EQ(CoinManager::coin, 30);
  EXPECT_TRUE(endScreenShown());
}

}  // namespace
}  // namespace match_test
