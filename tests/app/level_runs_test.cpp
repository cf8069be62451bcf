// Whole levels played by the bot on the virtual clock, the way the game is started from the command line:
// every screen passed through the finger path, the store under a data folder afterwards.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "app/headless_runner.h"
#include "app/options.h"
#include "menus/StartManager.h"
#include "platform/store/store.h"
#include "support/temp_dir.h"
#include "support/test_world.h"

namespace {

using Report = std::map<std::string, std::string>;

struct LevelRun : ::testing::Test {
  sbtest::TempDir data;
  LevelRun() { sb::openStore(data.path()); }
  ~LevelRun() override { sb::closeStore(); }

  Report play(const std::string& scene, double seconds, unsigned long long seed, bool boosters = false,
              bool campaign = false) {
    sb::app::AppOptions o;
    o.headless = o.bot = o.report = true;
    o.botBoosters = boosters;
    o.campaign = campaign;
    o.scene = scene;
    o.seconds = seconds;
    std::ostringstream out, err;
    const auto r = sb::app::runMatch(o, sbtest::gameAssets(), seed, out, err);
    EXPECT_TRUE(r.ok) << err.str();
    EXPECT_TRUE(r.finite);
    Report keys;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
      const auto colon = line.find(": ");
      if (colon != std::string::npos) keys[line.substr(0, colon)] = line.substr(colon + 2);
    }
    return keys;
  }
  static int number(const Report& r, const char* key) { return r.count(key) ? std::stoi(r.at(key)) : -1; }
};

TEST_F(LevelRun, ClassicOnePlaysToItsEndScreenAndTheStoreKeepsTheOutcome) {
  const Report r = play("Classic_1", 180, 11);
  ASSERT_TRUE(r.at("result") == "win" || r.at("result") == "lose") << r.at("result");
  EXPECT_EQ(r.at("scene"), "Classic_1");
  EXPECT_LT(std::stod(r.at("simulated_s")), 179.0) << "the run ends at the end screen, not at the time limit";
  sb::Store& st = sb::store();
  EXPECT_EQ(st.getString("MODE_CONTINUE"), "Classic");
  EXPECT_EQ(st.getInt("LEVEL_CONTINUE"), 1);
  EXPECT_EQ(st.getInt("COIN"), StartManager::kFirstRunCoins + number(r, "coins_earned"));  // first run + the kills
  if (r.at("result") == "win") {
    EXPECT_EQ(number(r, "kills"), 1);  // Classic_1 holds one runt
    EXPECT_EQ(st.getInt("Classic1MissionA"), 1);
    EXPECT_EQ(st.getInt("Classic1"), number(r, "stars"));
    EXPECT_GE(number(r, "stars"), 1);
  } else {
    EXPECT_EQ(st.getInt("Classic1"), 4);  // open since the first run; nothing is stored on a loss
  }
}

TEST_F(LevelRun, TheBotSaysNeverAgainOnlyOnItsSecondSightOfTheTutorial) {
  play("Classic_1", 20, 1);
  EXPECT_EQ(sb::store().getInt("NEVERSHOWAGAIN"), 0) << "first sight: done";
  play("Classic_1", 20, 2);
  EXPECT_EQ(sb::store().getInt("NEVERSHOWAGAIN"), 1) << "second sight: never show again";
  const int sights = sb::store().getInt("BOT_TUTORIAL_SIGHTS");
  play("Classic_1", 20, 3);
  EXPECT_EQ(sb::store().getInt("BOT_TUTORIAL_SIGHTS"), sights) << "no tutorial any more";
}

TEST_F(LevelRun, EndlessEndsInThePlayersDeathWithTheKillsKeptAsBestKill) {
  const Report r = play("EndlessMode", 600, 5);
  EXPECT_EQ(r.at("result"), "lose");
  EXPECT_EQ(number(r, "kills"), sb::store().getInt("BESTKILL"));  // a first run always beats the best of 0
}

TEST_F(LevelRun, WithBoostersTheBotPausesOnceAndSpendsOne) {
  const Report r = play("Classic_2", 180, 2, true);
  EXPECT_EQ(number(r, "boosters_used"), 1);
  EXPECT_EQ(sb::store().getInt("BOOSTER_HEALTH") + sb::store().getInt("BOOSTER_STRENGH") + sb::store().getInt("BOOSTER_KILL"),
            3 * StartManager::kFirstRunBoosters - 1);
}

TEST_F(LevelRun, ACampaignGoesOnFromTheEndScreenUntilTheTimeIsUp) {
  const Report r = play("Classic_1", 150, 1, false, true);
  EXPECT_DOUBLE_EQ(std::stod(r.at("simulated_s")), 150.0);
  EXPECT_NE(r.at("result"), "none");
  // Won levels move the campaign on to the next scene; a loss replays the same one.
  if (number(r, "levels_won") > 0) {
    EXPECT_NE(r.at("scene"), "Classic_1");
  }
  EXPECT_EQ(sb::store().getInt("Classic2") != 0, number(r, "levels_won") > 0);
}

TEST_F(LevelRun, TwoPlayerEndsWithAWinnerAndBothFightersDriven) {
  const Report r = play("2 Player", 300, 4);
  EXPECT_TRUE(r.at("result") == "player1" || r.at("result") == "player2") << r.at("result");
  EXPECT_GT(number(r, "hits_by_player") + number(r, "hits_by_enemies"), 0);
}

}  // namespace
