// The start menu: the first-run set-up, "ToLevel", Continue, the panels, and loads that happen once.
#include <gtest/gtest.h>

#include "fighter/BadLogic.h"
#include "menus/StartManager.h"
#include "menus/menu_world.h"
#include "platform/device/local_date.h"
#include "platform/runtime/log.h"
#include "platform/ui/ui_label.h"

namespace {

using sbtest::MenuWorld;

// Takes the start menu from an empty store through its panels to the scenes it starts. Leaving
// FirstTimePlayGame out gives a first run, while storing it as 1 before the load gives a returning
// player. After the load a test taps widgets by name and reads panels, the store and the static
// RAMMode, CoinManager and BadLogic values. A scene load follows its tap with a delay, so tests
// let 0.6 seconds pass before they read the active scene. The last two tests start from the Launch
// scene and measure its wait.
TEST(StartMenu, TheFirstStartWritesEveryFirstRunValueAndALaterStartNone) {
  MenuWorld w;
  // A fixed date makes the stored day and month, 17 and 5, predictable.
  sb::device::pinLocalDate(sb::device::LocalDate{17, 5, 2026});
  // Set to a value the set-up never writes, so the 1.0 checked below proves that the start applied
  // the speed.
  BadLogic::speedVelocity = 0.0f;
  w.load("Menu");
  // Released before the first ASSERT, which could leave the test early with the date still pinned.
  sb::device::pinLocalDate(std::nullopt);
  ASSERT_TRUE(StartManager::Instance);
  EXPECT_TRUE(StartManager::Instance->firstTimePlayGame);
  const sb::Store& s = sb::store();
  const std::pair<const char*, int> ints[] = {
      {"FirstTimePlayGame", 1}, {"Classic1", 4}, {"COIN", 26200}, {"MUSIC", 1}, {"SOUND", 1}, {"VIBRATION", 0},
      {"BOOSTER_HEALTH", 10}, {"BOOSTER_STRENGH", 10}, {"BOOSTER_KILL", 10}, {"DAYLATE", 17}, {"MONTHLATE", 5},
      {"DAYCOUNT", 1}, {"Classicunlocked", 1}};
  for (const auto& [key, value] : ints) {
    EXPECT_TRUE(s.hasKey(key)) << key;
    EXPECT_EQ(s.getInt(key), value) << key;
  }
  EXPECT_FLOAT_EQ(s.getFloat("GAMESPEED"), 1.0f);
  EXPECT_FLOAT_EQ(BadLogic::speedVelocity, 1.0f);
  EXPECT_EQ(CoinManager::coin, 26200);
  // The set-up unlocks Classic alone; the mode with a price stays locked.
  EXPECT_FALSE(s.hasKey("Ninjaunlocked"));

  // Differs from the starting balance, so a set-up that ran twice would show as 26200.
  sb::store().setInt("COIN", 120);  // spent since
  sb::store().flush();
  w.load("Menu");
  EXPECT_FALSE(StartManager::Instance->firstTimePlayGame);
  EXPECT_EQ(sb::store().getInt("COIN"), 120);
  EXPECT_EQ(CoinManager::coin, 120);
}

TEST(StartMenu, ToLevelOpensTheLevelListOnceAndClearsTheFlag) {
  MenuWorld w;
  sb::store().setInt("FirstTimePlayGame", 1);
  sb::store().setInt("Ninja1", 4);
  sb::store().setInt("ToLevel", 1);
  // Names the mode whose levels are listed. It must follow MenuWorld, whose constructor resets
  // RAMMode.
  RAMMode::nameMode = "Ninja";
  w.load("Menu");
  EXPECT_TRUE(w.shown("GUISelect"));
  EXPECT_FALSE(w.shown("GUIStart"));
  EXPECT_FALSE(w.shown("GUISelectMode"));
  EXPECT_EQ(w.find("GUISelect")->findChild("Title")->getComponent<sb::UiLabel>()->text, "Ninja Road");
  // Ninja has two levels, so button 2 shows and button 3 does not.
  EXPECT_TRUE(w.shown("btnLevel2"));
  EXPECT_FALSE(w.shown("btnLevel3"));
  EXPECT_EQ(sb::store().getInt("ToLevel"), 0);

  // The flag was cleared by the first load, so this one opens the ordinary start panel.
  w.load("Menu");
  EXPECT_TRUE(w.shown("GUIStart"));
  EXPECT_FALSE(w.shown("GUISelect"));
}

// One stored state and the text expected on the Continue button; an empty mode means that
// MODE_CONTINUE is not stored at all.
struct ContinueCase {
  const char* mode;
  int level;
  const char* text;
};

TEST(StartMenu, ContinueShowsTheLastLevelStartedOrUnavailable) {
  // Classic has only three levels in this catalogue, yet a stored 4 is shown as it is: the label
  // does not check the range.
  const ContinueCase cases[] = {
      {"Classic", 4, "< Classic 4 >"}, {"Ninja", 2, "< Ninja Road 2 >"}, {"", 0, "< Unavailable >"},
      {"Gone", 3, "<  3 >"},  // a mode that left the catalogue: no name
  };
  for (const auto& c : cases) {
    MenuWorld w;
    sb::store().setInt("FirstTimePlayGame", 1);
    if (*c.mode) sb::store().setString("MODE_CONTINUE", c.mode);
    sb::store().setInt("LEVEL_CONTINUE", c.level);
    sb::store().setInt("BESTKILL", 12);
    w.load("Menu");
    w.tap("btnOnePlayer");
    EXPECT_TRUE(w.shown("GUIContinue")) << c.text;
    EXPECT_EQ(w.find("btnContinue")->findChild("Info")->getComponent<sb::UiLabel>()->text, c.text);
    EXPECT_EQ(w.find("btnEndless")->findChild("BestKill")->getComponent<sb::UiLabel>()->text, "< best kill = 12 >");
  }
}

TEST(StartMenu, ContinueLoadsTheStoredLevelWithTheStoredSpeed) {
  MenuWorld w;
  sb::store().setInt("FirstTimePlayGame", 1);
  sb::store().setString("MODE_CONTINUE", "Ninja");
  sb::store().setInt("LEVEL_CONTINUE", 2);
  sb::store().setInt("Ninja2", 3);
  // Neither the default 1.0 nor a pinned speed, so the value in BadLogic can only come from the
  // store.
  sb::store().setFloat("GAMESPEED", 0.7f);
  w.load("Menu");
  w.tap("btnOnePlayer");
  w.tap("btnContinue");
  w.tap("btnContinue");  // a second tap while the load is pending changes nothing
  EXPECT_EQ(RAMMode::nameMode, "Ninja");
  EXPECT_EQ(RAMMode::nameLevel, "2");
  EXPECT_EQ(RAMMode::nameUI, "Ninja Road");
  EXPECT_EQ(RAMMode::maxlevel, 2);
  EXPECT_EQ(RAMMode::keyModeNext, "Classic");  // the last mode keeps its own
  // Ninja2 holds 3, a won level, yet Continue leaves replay off, while a tap on a won level in the
  // level list turns it on.
  EXPECT_FALSE(RAMMode::replay);
  EXPECT_FLOAT_EQ(BadLogic::speedVelocity, 0.7f);
  w.seconds(0.6);
  EXPECT_EQ(w.rt().activeSceneName(), "Ninja_2");
}

TEST(StartMenu, ContinueWithNothingStoredOrAModeThatIsGoneStaysInTheMenu) {
  // Two ways to have no valid mode: no key stored, and a key that the catalogue lacks.
  for (const char* mode : {"", "Gone"}) {
    MenuWorld w;
    sb::store().setInt("FirstTimePlayGame", 1);
    if (*mode) sb::store().setString("MODE_CONTINUE", mode);
    sb::store().setInt("LEVEL_CONTINUE", 1);
    w.load("Menu");
    w.tap("btnOnePlayer");
    w.tap("btnContinue");
    // Longer than a started load needs, so still being in the menu means that none was started.
    w.seconds(1.0);
    EXPECT_EQ(w.rt().activeSceneName(), "Menu") << mode;
    EXPECT_TRUE(w.shown("GUIContinue")) << mode;
    // A load left pending would make the menu ignore later taps.
    EXPECT_FALSE(StartManager::Instance->loadPending()) << mode;
  }
}

TEST(StartMenu, InterstitialRequestsWaitUntilTheFirstRunIsOver) {
  MenuWorld w;
  w.load("Menu");
  // Clears the output of the load, so the search below covers just the tap on the first run.
  sb::log::clearCaptured();
  w.tap("btnOnePlayer");
  EXPECT_EQ(sb::log::captured().find("ads"), std::string::npos);
  // The first load stored FirstTimePlayGame, so this second one no longer counts as the first run
  // and the same tap may now request an ad.
  w.load("Menu");  // the same run, back from a match
  w.tap("btnOnePlayer");
  EXPECT_NE(sb::log::captured().find("ads"), std::string::npos);
}

TEST(StartMenu, TheEndlessAndTwoPlayerLevelsLoadByName) {
  // Each entry gives the taps in order and the scene they must end in.
  const std::pair<std::vector<const char*>, const char*> paths[] = {
      {{"btnOnePlayer", "btnEndless"}, "EndlessMode"},
      {{"btnTwoPlayer", "btnVersus", "btnClassic"}, "2 Player"},
      {{"btnTwoPlayer", "btnVersus", "btnBoxer"}, "2PlayerBoxer"},
  };
  for (const auto& [taps, scene] : paths) {
    MenuWorld w;
    w.load("Menu");
    for (const char* t : taps) w.tap(t);
    w.seconds(0.6);
    EXPECT_EQ(w.rt().activeSceneName(), scene);
  }
}

TEST(StartMenu, ExitAsksFirstAndNoGoesBack) {
  MenuWorld w;
  w.load("Menu");
  EXPECT_FALSE(w.shown("GUIExit"));
  w.tap("btnExit");
  EXPECT_TRUE(w.shown("GUIExit"));
  // Pressed at the button's own place, but the confirmation lies over it and must take the touch.
  w.tap("btnOnePlayer");  // covered by the confirmation
  EXPECT_FALSE(w.shown("GUIContinue"));
  w.tap("btnNoExit");
  EXPECT_FALSE(w.shown("GUIExit"));
  EXPECT_TRUE(w.shown("GUIStart"));
}

TEST(StartMenu, TheLaunchSceneHandsOverAfterSevenSecondsOfScaledTime) {
  MenuWorld w;
  w.rt().loadSceneNow("Launch");
  // 6.9 seconds and then 7.1 in total bracket the seven-second wait from both sides.
  w.seconds(6.9);
  EXPECT_EQ(w.rt().activeSceneName(), "Launch");
  w.seconds(0.2);
  EXPECT_EQ(w.rt().activeSceneName(), "Menu");
}

TEST(StartMenu, TheLaunchSceneWaitsWhileTimeStandsStill) {
  MenuWorld w;
  w.rt().loadSceneNow("Launch");
  w.seconds(3.0);
  // The ten seconds that follow must add nothing: only 3.0 + 4.1 = 7.1 seconds count, just past
  // the limit. Without the pause the wait would be over long before.
  w.rt().time().setTimeScale(0);
  w.seconds(10.0);
  EXPECT_EQ(w.rt().activeSceneName(), "Launch");
  w.rt().time().setTimeScale(1);
  w.seconds(4.1);
  EXPECT_EQ(w.rt().activeSceneName(), "Menu");
}

}  // namespace
