// Level missions and stars: the texts, the judging at the end of a match, what is stored on a win (and never
// lowered), the replay reward, and the ticks and crosses of both lists.
#include <gtest/gtest.h>

#include "match/MissionManager.h"
#include "match/PanelMission.h"
#include "screens_world.h"

namespace {

using sbtest::marks;

// Judges one level's missions at the end of a match. The constructor names the level Classic 3 and
// puts up the HUD whose timer the time mission reads; level() then makes two mission lists and a
// manager that fills them from the store. Tests set the player's health, the timer and the booster
// and win flags, and call _setAllMisssion. The outcome is read from the marks, the stars under
// Classic3, mission keys such as Classic3MissionA, and the coins.
struct MissionLevel : sbtest::ScreensWorld {
  LoadInfoMission* panelList = nullptr;
  LoadInfoMission* endList = nullptr;

  MissionLevel() {
    RAMMode::nameMode = "Classic";
    RAMMode::nameLevel = "3";
    RAMMode::replay = false;
    hud();
  }

  // The manager of a level with the given mission C, created (and so showing the stored marks) at once.
  MissionManager& level(MISSION missC = MISSION::HEALTH_LEFT, float health = 30, float seconds = 15) {
    panelList = &missionList("PanelList");
    endList = &missionList("EndList");
    // Made inactive so that the fields below are set before the manager wakes and writes its text
    // and marks into the lists.
    sb::SceneObject& o = make("Missions", nullptr, false);
    auto& mm = o.addComponent<MissionManager>();
    mm.missC = missC;
    mm.rate_health_left = health;
    mm.completeInSeconds = seconds;
    mm.loadInfo = {panelList, endList};
    o.setActive(true);
    return mm;
  }

  // Reads 0 for an absent key too, so a test that must know whether anything was written asks
  // hasKey instead.
  static std::int32_t stored(const std::string& key) { return sb::store().getInt(key); }
};

struct Missions : ::testing::Test, MissionLevel {};

TEST(MissionTexts, NameTheMissionNumberWithoutTrailingZeros) {
  struct Case {
    MISSION kind;
    float health, seconds;
    const char* text;
  };
  const Case cases[] = {
      {MISSION::HEALTH_LEFT, 30, 15, "> 30% health left"},
      {MISSION::HEALTH_LEFT, 62.5f, 15, "> 62.5% health left"},
      {MISSION::COMPLETE_IN, 30, 12.5f, "Complete in 12.5 seconds"},
      {MISSION::COMPLETE_IN, 30, 15, "Complete in 15 seconds"},
      {MISSION::KILL_ALL, 30, 40, "Complete in 40 seconds"},  // anything but the health mission is the time one
  };
  for (const Case& c : cases) {
    MissionLevel w;
    MissionManager& mm = w.level(c.kind, c.health, c.seconds);
    EXPECT_EQ(mm.missCConfig.text, c.text);
    EXPECT_EQ(sbtest::lineText(w.panelList->missC), c.text);
    EXPECT_EQ(sbtest::lineText(w.endList->missC), c.text);
  }
  MissionLevel w;
  w.level();
  EXPECT_EQ(sbtest::lineText(w.panelList->missA), "Kill all enemies");
  EXPECT_EQ(sbtest::lineText(w.endList->missB), "Don't use any booster");
}

TEST_F(Missions, BothListsShowTheStoredMarksFromTheStart) {
  // These writes must come before level(), which shows the stored marks at once. A has no key, B
  // holds 1 and C holds 2: cross, tick, cross.
  sb::store().setInt("Classic3MissionB", 1);
  sb::store().setInt("Classic3MissionC", 2);  // only 1 counts as met
  level();
  EXPECT_EQ(marks(*panelList), "XYX");
  EXPECT_EQ(marks(*endList), "XYX");
}

// Half the health is left, above the 30 percent asked for, and the timer at 20 does not matter
// because C is the health mission here. Replay is still false from the constructor, so no coins
// are paid.
TEST_F(Missions, AFirstCleanWinStoresEveryMissionAndThreeStarsButPaysNothing) {
  sb::store().setInt("Classic3", 4);
  player(10, 5);  // 50 percent left
  MissionManager& mm = level();
  GUIScreenSpace::Instance->timer = 20;
  BadLogic::win = true;
  mm._setAllMisssion(true, "Classic", "3");

  EXPECT_EQ(marks(*panelList), "YYY");
  EXPECT_EQ(marks(*endList), "YYY");
  for (const char* key : {"Classic3MissionA", "Classic3MissionB", "Classic3MissionC"}) EXPECT_EQ(stored(key), 1) << key;
  EXPECT_EQ(stored("Classic3"), 3);
  EXPECT_EQ(mm.stars, 3);
  EXPECT_EQ(CoinManager::coin, 0);
}

// Three stars at 10 coins each take the 100 coins to 130, and the new sum is stored under COIN as
// well.
TEST_F(Missions, WinningACompletedLevelAgainPaysTenCoinsAStarOnce) {
  for (const char* key : {"Classic3MissionA", "Classic3MissionB", "Classic3MissionC"}) sb::store().setInt(key, 1);
  sb::store().setInt("Classic3", 3);
  RAMMode::replay = true;
  CoinManager::coin = 100;
  player(10, 9);  // 10 percent: mission C is met from before all the same
  MissionManager& mm = level();
  EXPECT_EQ(marks(*panelList), "YYY");
  BadLogic::win = true;
  mm._setAllMisssion(true, "Classic", "3");
  EXPECT_EQ(CoinManager::coin, 130);
  EXPECT_EQ(stored("COIN"), 130);
  mm._setAllMisssion(true, "Classic", "3");  // judged twice: paid once
  EXPECT_EQ(CoinManager::coin, 130);
}

// 20 percent is under the 30 asked for, and the booster flag fails B. Only A is met: one star
// replaces the stored 4, and the failed missions leave no key at all.
TEST_F(Missions, ABoosterAndLittleHealthLeaveOneStarOverTheUnplayedState) {
  sb::store().setInt("Classic3", 4);
  player(10, 8);  // 20 percent
  MissionManager& mm = level();
  BoosterManager::UsedSkill = true;
  BadLogic::win = true;
  mm._setAllMisssion(true, "Classic", "3");
  EXPECT_EQ(stored("Classic3"), 1);
  EXPECT_EQ(stored("Classic3MissionA"), 1);
  EXPECT_FALSE(sb::store().hasKey("Classic3MissionB"));
  EXPECT_FALSE(sb::store().hasKey("Classic3MissionC"));
  EXPECT_EQ(marks(*endList), "YXX");
}

TEST(MissionStars, AreRaisedButNeverLowered) {
  struct Case {
    std::int32_t before;
    int healthLeftOf10;  // 5: health mission met (two stars with A), 1: not met (one star)
    std::int32_t after;
  };
  // Only Classic3 is stored, not the mission keys, so the stars come from this match alone. With 5
  // points left A and C are met and 1 rises to 2; with 1 point left only A is met, and a stored 2
  // or 3 stays. A stored 4 is no star count and becomes 1.
  const Case cases[] = {{1, 5, 2}, {2, 1, 2}, {3, 1, 3}, {0, 1, 1}, {4, 1, 1}};
  for (const Case& c : cases) {
    MissionLevel w;
    sb::store().setInt("Classic3", c.before);
    w.player(10, 10 - c.healthLeftOf10);
    BoosterManager::UsedSkill = true;
    MissionManager& mm = w.level();
    BadLogic::win = true;
    mm._setAllMisssion(true, "Classic", "3");
    EXPECT_EQ(sb::store().getInt("Classic3"), c.after) << "stored before: " << c.before;
  }
}

// The dead player fails A, B is met as no booster was used, and 9 seconds lie within the 15
// allowed for C.
TEST_F(Missions, ALossShowsThisMatchsMarksAndStoresNothing) {
  sb::store().setInt("Classic3", 4);
  player(10, 10);
  MissionManager& mm = level(MISSION::COMPLETE_IN, 30, 15);
  GUIScreenSpace::Instance->timer = 9;
  BadLogic::lose = true;
  mm._setAllMisssion(false, "Classic", "3");
  EXPECT_EQ(marks(*endList), "XYY");  // the short timer earns a tick, but only for show
  EXPECT_EQ(stored("Classic3"), 4);
  EXPECT_FALSE(sb::store().hasKey("Classic3MissionB"));
  EXPECT_FALSE(sb::store().hasKey("Classic3MissionC"));
  EXPECT_EQ(CoinManager::coin, 0);
}

TEST(MissionC, TheTimeMissionHoldsUpToItsLimitAndTheHealthMissionNeedsMoreThanItsShare) {
  struct Case {
    MISSION kind;
    float limit;
    float timer;
    int dameOf100;
    bool met;
  };
  // A timer equal to its limit still passes. Damage of 69 out of 100 leaves 31 percent, above the
  // limit of 30; damage of 70 leaves exactly 30, which is not enough.
  const Case cases[] = {
      {MISSION::COMPLETE_IN, 15, 15.0f, 0, true},    {MISSION::COMPLETE_IN, 15, 15.01f, 0, false},
      {MISSION::COMPLETE_IN, 15, 14.9f, 0, true},    {MISSION::COMPLETE_IN, 12.5f, 12.4f, 0, true},
      {MISSION::COMPLETE_IN, 12.5f, 12.6f, 0, false}, {MISSION::HEALTH_LEFT, 30, 0, 69, true},
      {MISSION::HEALTH_LEFT, 30, 0, 70, false},
  };
  for (const Case& c : cases) {
    // A new world for each case empties the store; otherwise a C met in one row would stay ticked
    // in the next.
    MissionLevel w;
    w.player(100, c.dameOf100);  // 31 and 30 percent left
    MissionManager& mm = w.level(c.kind, c.limit, c.limit);
    GUIScreenSpace::Instance->timer = c.timer;
    BadLogic::win = true;
    mm._setAllMisssion(true, "Classic", "3");
    EXPECT_EQ(mm.c, c.met) << "limit " << c.limit << " timer " << c.timer << " damage " << c.dameOf100;
    EXPECT_EQ(sb::store().getInt("Classic3MissionC"), c.met ? 1 : 0);
  }
}

TEST_F(Missions, AMissionMetBeforeStaysTickedAfterABadMatch) {
  sb::store().setInt("Classic3MissionC", 1);
  sb::store().setInt("Classic3", 2);
  player(10, 9);
  MissionManager& mm = level();
  BoosterManager::UsedSkill = true;
  BadLogic::win = true;
  mm._setAllMisssion(true, "Classic", "3");
  EXPECT_EQ(marks(*panelList), "YXY");
  EXPECT_EQ(stored("Classic3"), 2);
}

TEST_F(Missions, TheMarkIsATickOrACrossNeverBoth) {
  LoadInfoMission& list = missionList("List");
  list.SetCompletedMission(true, false, true);
  EXPECT_EQ(marks(list), "YXY");
  // The second call turns each mark round, so a tick left on beside its cross would read as 2 in
  // marks().
  list.SetCompletedMission(false, true, false);
  EXPECT_EQ(marks(list), "XYX");
}

TEST_F(Missions, TheFirstLiveManagerStaysTheLevelsManager) {
  MissionManager& first = level();
  sb::SceneObject& o = make("Second");
  o.addComponent<MissionManager>();
  EXPECT_EQ(MissionManager::Instance.get(), &first);
}

TEST_F(Missions, TheStartButtonHidesThePanel) {
  sb::SceneObject& panel = make("MissionPanel");
  auto& start = panel.addComponent<PanelMission>();
  start.clickStart();  // no controller in this scene: the panel still goes
  EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
