// The match controller: how a match begins, pause and resume, the end of a match, leaving the scene, the
// revive and the joystick side.
#include <gtest/gtest.h>

#include "camera/SlowMotionScript.h"
#include "fighter/BadLogic.h"
#include "fighter/HealthScript.h"
#include "match/EnemiesManager.h"
#include "match/GUIManager.h"
#include "match/GUIScreenSpace.h"
#include "match/MissionManager.h"
#include "match/match_world.h"
#include "menus/CoinManager.h"
#include "menus/RAMMode.h"
#include "platform/store/store.h"

namespace match_test {
namespace {

// Sets up a chain of two modes: Classic has 3 levels and names Hard as its successor, while Hard
// has 5 levels and no successor. The tests reach a mode's end by setting the level number to its
// maximum, and the end of the whole chain by switching to Hard.
class Controller : public MatchWorld {
 protected:
  void SetUp() override {
    auto modes = std::make_shared<ModeCatalogue>();
    modes->push_back({"Classic", "Classic", 3, 0, "", "Hard"});
    modes->push_back({"Hard", "Hard", 5, 100, "", ""});
    RAMMode::MODEINFOS = modes;
    // RAMMode keeps the current mode's values apart from the catalogue, so they are set by hand to
    // agree with the Classic entry above. A test that starts in another mode has to change them
    // together.
    RAMMode::nameMode = "Classic";
    RAMMode::nameUI = "Classic";
    RAMMode::maxlevel = 3;
    RAMMode::keyModeNext = "Hard";
    RAMMode::replay = false;
  }
  void level(const std::string& number) { RAMMode::nameLevel = number; }
  GUIManager& gui() { return *GUIManager::Instance; }
  bool shown(const std::string& name) { return find(name).activeSelf(); }
  bool countdownRunning() { return find("Countdown").findChild("Text")->activeSelf(); }
  // Wins the level now: kills every enemy and waits out the banner.
  void win() {
    // The list is complete before the first kill, so the deaths do not disturb the loop. Dead
    // enemies stay in the scene, which keeps the pointers usable.
    for (sb::SceneObject* e : livingEnemies()) kill(*e);
    seconds(5.0);
  }
  void lose() {
    killPlayer();
    seconds(5.0);
  }
};

TEST_F(Controller, ARestartGoesStraightToTheCountdownOnceAndTheNextStartShowsThePanelsAgain) {
  sb::store().setInt("NEVERSHOWAGAIN", 1);
  level("1");
  play("Classic_1");
  frames(1);
  // Twice the 0.5 s after which a restart begins its countdown, so a countdown started by mistake
  // would be visible by now.
  seconds(1.0);
  EXPECT_TRUE(shown("MissionPanel")) << "a fresh start waits for the mission panel";
  EXPECT_FALSE(countdownRunning());
  gui().click_Restart();
  EXPECT_TRUE(RAMMode::replayLevel);
  frames(1);  // the reload happens at the end of the frame
  EXPECT_EQ(rt().activeSceneName(), "Classic_1");
  // Stops one frame short of the half second, so that the next frame lands on it. Together the two
  // checks pin the delay to a single frame.
  seconds(0.5 - kStep);
  EXPECT_FALSE(countdownRunning());
  frames(1);
  EXPECT_TRUE(countdownRunning()) << "0.5 s after the reload";
  EXPECT_FALSE(shown("MissionPanel"));
  EXPECT_FALSE(RAMMode::replayLevel);
  // The restart flag was used up by the previous load, so this load has to behave like a fresh
  // start and wait at the mission panel.
  rt().loadScene("Classic_1");  // as if started from the level list
  seconds(1.0);
  EXPECT_TRUE(shown("MissionPanel"));
  EXPECT_FALSE(countdownRunning());
}

TEST_F(Controller, TheEndlessAndTwoPlayerLevelsStartByThemselvesAndClearTheRestartFlag) {
  for (const Level& l : {Level{.endless = true, .poolSize = 1}, Level{.twoPlayer = true}}) {
    // Set again on each pass, because the start of a level clears it and the check below would
    // otherwise prove nothing.
    RAMMode::replayLevel = true;
    play(l.endless ? "EndlessMode" : "2 Player", l);
    seconds(0.5 + kStep);
    EXPECT_TRUE(countdownRunning());
    EXPECT_FALSE(RAMMode::replayLevel) << "cleared whichever case was taken";
  }
}

TEST_F(Controller, TheMatchStartStoresTheContinueKeysAndFreezesTime) {
  level("2");
  play("Classic_2");
  frames(1);
  EXPECT_EQ(sb::store().getString("MODE_CONTINUE"), "Classic");
  EXPECT_EQ(sb::store().getInt("LEVEL_CONTINUE"), 2);
  EXPECT_TRUE(BadLogic::pause);
  EXPECT_EQ(rt().time().timeScale(), 0.0f);
  EXPECT_FALSE(gui().endMode);
}

TEST_F(Controller, PauseFreezesEvenDuringSlowMotionAndResumeRestoresTheNormalScale) {
  RAMMode::replayLevel = true;
  play("Classic_1");
  skipToPlay();
  // Starts the slow motion and gives it a frame to lower the scale, so that the pause has to
  // override an effect that is still running.
  SlowMotionScript::Instance->_SlowOnHit();
  frames(1);
  ASSERT_LT(rt().time().timeScale(), 1.0f);
  find("btnPause").getComponent<sb::UiButton>()->click();
  EXPECT_EQ(rt().time().timeScale(), 0.0f);
  EXPECT_TRUE(shown("PauseScreen"));
  EXPECT_FALSE(shown("GUIPlay"));
  EXPECT_FALSE(shown("btnPause"));
  // Thirty frames give the slow motion time to write its own scale back. The pause has to win on
  // every one of them, not just at the click.
  frames(30);
  EXPECT_EQ(rt().time().timeScale(), 0.0f);
  gui().click_UnPause();
  EXPECT_EQ(rt().time().timeScale(), 1.0f);
  EXPECT_FALSE(BadLogic::pause);
  EXPECT_FALSE(shown("PauseScreen"));
  EXPECT_TRUE(shown("GUIPlay"));
  EXPECT_TRUE(shown("btnPause"));
}

TEST_F(Controller, ResumingATwoPlayerLevelShowsTheHudAndThePauseButton) {
  play("2 Player", {.twoPlayer = true});
  skipToPlay();
  gui().click_Pause();
  // A two-player level pauses through the panel under SoloScreens, not through PauseScreen, so
  // resuming has a different panel to close before it brings the HUD back.
  EXPECT_TRUE(shown("Pause")) << "the two-player pause panel";
  gui().click_UnPause();
  EXPECT_TRUE(shown("GUIPlay"));
  EXPECT_TRUE(shown("btnPause"));
}

TEST_F(Controller, WinningAModesLastLevelPaysFiftyAndUnlocksTheNextModeKeepingItsStars) {
  // Stored before the mode is unlocked, so that the unlocking meets an existing entry for its
  // first level and must leave it alone.
  sb::store().setInt("Hard1", 2);
  level("3");
  RAMMode::replayLevel = true;
  play("Classic_3");
  skipToPlay();
  // Level 3 equals the maxlevel of 3, which marks this match as the one that finishes the mode.
  ASSERT_TRUE(gui().endMode);
  win();
  EXPECT_TRUE(shown("EndScreen"));
  EXPECT_EQ(rt().time().timeScale(), 0.0f);
  EXPECT_EQ(sb::store().getInt("Hardunlocked"), 1);
  EXPECT_EQ(sb::store().getInt("Hard1"), 2) << "a star count already stored survives";
  // The two enemies pay 10 and 20, and finishing the mode adds 50, which makes 80.
  EXPECT_EQ(CoinManager::coin, 10 + 20 + 50);
  EXPECT_GT(sb::store().getInt("Classic3"), 0) << "the missions were judged";
}

TEST_F(Controller, TheNextLevelActionAfterAModesLastLevelEntersTheNextMode) {
  level("3");
  RAMMode::replayLevel = true;
  play("Classic_3");
  // The play call writes just the scene it starts, so the scene to be entered next has to be put
  // on disk before the action loads it. An empty one will do, as the checks look at the scene name
  // and RAMMode alone.
  writeScene("Hard_1");
  skipToPlay();
  win();
  gui().click_NextLevel();
  // The load comes half a second after the press, so this one falls into the gap. If it counted as
  // well, the level number below would no longer be 1.
  gui().click_NextLevel();  // a second press changes nothing
  seconds(0.5 + kStep);
  EXPECT_EQ(rt().activeSceneName(), "Hard_1");
  EXPECT_EQ(RAMMode::nameMode, "Hard");
  EXPECT_EQ(RAMMode::nameLevel, "1");
  EXPECT_EQ(RAMMode::maxlevel, 5);
  EXPECT_EQ(RAMMode::keyModeNext, "");
  EXPECT_EQ(RAMMode::nameUI, "Hard");
  EXPECT_FALSE(RAMMode::replay) << "level 1 of the new mode was only unlocked";
}

TEST_F(Controller, AfterTheLastModeTheNextLevelActionOpensTheLevelList) {
  // Moves the start to the second and last mode. The maximum of 5 makes level 5 the final one, and
  // the empty successor key means there is no mode left to enter.
  RAMMode::nameMode = "Hard";
  RAMMode::maxlevel = 5;
  RAMMode::keyModeNext = "";
  level("5");
  RAMMode::replayLevel = true;
  play("Hard_5");
  skipToPlay();
  win();
  EXPECT_EQ(CoinManager::coin, 10 + 20 + 50) << "finishing the last mode still pays";
  // Stored keys are a mode key with a suffix, as in Hard1 and Hardunlocked. Building them without
  // a mode key would leave the bare suffixes, so both are checked to be unset.
  EXPECT_EQ(sb::store().getInt("1"), 0) << "no keys for an empty mode key";
  EXPECT_EQ(sb::store().getInt("unlocked"), 0);
  gui().click_NextLevel();
  seconds(0.5 + kStep);
  EXPECT_EQ(rt().activeSceneName(), "Menu");
  EXPECT_EQ(sb::store().getInt("ToLevel"), 1);
  EXPECT_EQ(RAMMode::nameMode, "Hard");
}

TEST_F(Controller, TheNextLevelActionLoadsTheFollowingLevelAndUnlocksIt) {
  level("1");
  RAMMode::replayLevel = true;
  play("Classic_1");
  writeScene("Classic_2");
  skipToPlay();
  win();
  gui().click_NextLevel();
  seconds(0.5 + kStep);
  EXPECT_EQ(rt().activeSceneName(), "Classic_2");
  EXPECT_EQ(RAMMode::nameLevel, "2");
  // Unlocking writes 4 under the key of the level, here Classic2.
  EXPECT_EQ(sb::store().getInt("Classic2"), 4);
  EXPECT_FALSE(RAMMode::replay);
}

TEST_F(Controller, OnlyTheLevelListUnlocksTheNextLevelAfterAWin) {
  // The main menu goes first because it expects ToLevel to be 0, and the level list sets that key
  // to 1. Nothing in the loop clears it between the passes.
  for (const bool viaLevelList : {false, true}) {
    SCOPED_TRACE(viaLevelList);
    sb::store().setInt("Classic2", 0);
    level("1");
    RAMMode::replayLevel = true;
    play("Classic_1");
    skipToPlay();
    win();
    if (viaLevelList)
      gui().click_ToLevels();
    else
      gui().ToMainMenu();
    seconds(0.5 + kStep);
    EXPECT_EQ(rt().activeSceneName(), "Menu");
    EXPECT_EQ(sb::store().getInt("Classic2"), viaLevelList ? 4 : 0);
    EXPECT_EQ(sb::store().getInt("ToLevel"), viaLevelList ? 1 : 0);
  }
}

TEST_F(Controller, ALossJudgesMissionsOnlyInAFirstPlayOfASinglePlayerLevel) {
  struct Case {
    const char* scene;
    Level level;
    bool replay;
    bool judged;
  };
  // The cases differ in one respect at a time: a first play is judged, the same scene as a replay
  // is not, and an endless level is not even when it is no replay.
  for (const Case& c : {Case{"Classic_1", {}, false, true}, Case{"Classic_1", {}, true, false},
                        Case{"EndlessMode", {.endless = true, .poolSize = 1}, false, false}}) {
    SCOPED_TRACE(c.scene + std::string(c.replay ? " replay" : ""));
    level("1");
    RAMMode::replay = c.replay;
    // Not the same thing as replay on the line before. This flag skips the panels at the start,
    // while replay tells whether the level had been won earlier and so whether the missions count.
    RAMMode::replayLevel = true;
    play(c.scene, c.level);
    skipToPlay();
    lose();
    EXPECT_TRUE(shown("EndScreen"));
    // The mission manager's _nameMode is filled in when the missions are judged, so an empty one
    // shows that no judging took place.
    EXPECT_EQ(MissionManager::Instance->_nameMode.empty(), !c.judged);
    EXPECT_EQ(sb::store().getInt("Classic1"), 0) << "nothing is stored on a loss";
  }
}

TEST_F(Controller, ARevivalIntoAnEmptiedArenaWins) {
  level("1");
  RAMMode::replayLevel = true;
  play("Classic_1", {.enemies = 1});
  skipToPlay();
  killPlayer();
  kill(find("Enemy1"));  // the last enemy dies while the player lies dead: no win
  seconds(5.0);
  ASSERT_TRUE(shown("EndScreen"));
  ASSERT_FALSE(BadLogic::win);
  // No enemy is left alive at this point, so no further kill could ever end the match. The revival
  // itself has to notice the empty arena and declare the win.
  gui().revivePlayer();
  EXPECT_FALSE(shown("EndScreen"));
  EXPECT_EQ(rt().time().timeScale(), 1.0f);
  // The revival takes 6.75 s, and the two extra frames let its last step and the win that follows
  // it take effect before the checks.
  seconds(6.75 + 2 * kStep);
  EXPECT_FALSE(find("Player").getComponent<HealthScript>()->deathed);
  EXPECT_TRUE(BadLogic::win) << "nothing is left to kill";
  seconds(5.0);
  EXPECT_TRUE(shown("EndScreen"));
  EXPECT_TRUE(shown("titleWin"));
}

TEST_F(Controller, ARevivedPlayerFacingEnemiesPlaysOnWithThePauseButtonBack) {
  level("1");
  RAMMode::replayLevel = true;
  play("Classic_1", {.enemies = 2});
  skipToPlay();
  lose();
  gui().revivePlayer();
  // A little more than the 6.75 s of the revival, so play has resumed by the time the pause button
  // is checked.
  seconds(7.0);
  EXPECT_TRUE(shown("btnPause"));
  EXPECT_FALSE(BadLogic::win);
  EXPECT_FALSE(BadLogic::pause);
}

TEST_F(Controller, ChoosingTheRightHandJoystickStoresOneAndShowsTheRightCanvas) {
  play("Classic_1");
  frames(1);
  EXPECT_TRUE(shown("JoyLeft"));
  EXPECT_FALSE(shown("JoyRight"));
  // The stored value is 1 for the right-hand canvas and 0 for the left-hand one, so both method
  // names read the wrong way round. Canvas and button switch together.
  gui().changeJoyToLeft();  // true here means the right-hand canvas
  EXPECT_EQ(sb::store().getInt("JOY_LEFT"), 1);
  EXPECT_FALSE(shown("JoyLeft"));
  EXPECT_TRUE(shown("JoyRight"));
  EXPECT_FALSE(shown("BtnJoyLeft"));
  EXPECT_TRUE(shown("BtnJoyRight"));
  gui().changeJoyToRight();
  EXPECT_EQ(sb::store().getInt("JOY_LEFT"), 0);
  EXPECT_TRUE(shown("JoyLeft"));
}

TEST_F(Controller, TheRewardedVideoRestartsTheEndlessLevel) {
  RAMMode::replayLevel = true;
  play("EndlessMode", {.endless = true, .poolSize = 1});
  skipToPlay();
  lose();
  // The reloaded scene has the same name, so the name alone cannot prove a reload. This reference
  // to the old controller turns false once its object is destroyed, and that does prove it.
  const sb::Ref<GUIManager> before = GUIManager::Instance;
  find("btnVideoAds").getComponent<sb::UiButton>()->click();
  frames(1);  // the fixture has no video to show: it ends, not completed, on the next frame
  EXPECT_FALSE(before) << "reloaded whatever the outcome";
  EXPECT_EQ(rt().activeSceneName(), "EndlessMode");
  // The first start had cleared the flag, so finding it set again shows that the reload was
  // requested as a restart, which skips the panels.
  EXPECT_TRUE(RAMMode::replayLevel);
}

}  // namespace
}  // namespace match_test
