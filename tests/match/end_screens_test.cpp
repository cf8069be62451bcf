// The end screen (win, lose, the endless page and its best kill), the pause screen's booster covers, and the
// two-player panels.
#include <gtest/gtest.h>

#include "match/EndGameScript.h"
#include "match/EndlessModeManager.h"
#include "match/GUIManager.h"
#include "match/PauseGameScript.h"
#include "match/SoloModeManager.h"
#include "screens_world.h"

namespace {

// Holds the HUD and an end screen with all its parts. It is kept apart from the gtest fixture so
// that the table test below can build a new world for every row.
struct EndScreenWorld : sbtest::ScreensWorld {
  EndGameScript* end = nullptr;
  sb::SceneObject* screen = nullptr;

  EndScreenWorld() {
    hud();
    screen = &make("EndScreen");
    end = &screen->addComponent<EndGameScript>();
    // Only the first entry spells out std::pair; the others take their type from it, a field's
    // address with a name. Each part becomes a child of the screen and is stored in its field, so
    // a new part needs one more entry here and a place in shown().
    for (auto [field, name] : {std::pair{&end->titleLose, "titleLose"}, {&end->titleWin, "titleWin"},
                               {&end->btnNextLevel, "btnNextLevel"}, {&end->endgameNormal, "endgameNormal"},
                               {&end->endLessModeGo, "endLessModeGo"}})
      *field = &make(name, screen);
    end->txtBestkill = &make("txtBestkill", screen).addComponent<sb::UiLabel>();
    end->txtCurrentkill = &make("txtCurrentkill", screen).addComponent<sb::UiLabel>();
  }

  // Stands in for a finished endless run. The spawner stays inactive, so it never starts spawning,
  // and the instance pointer is set by hand; the end screen needs only its kill count.
  void endlessRun(std::int32_t kills) {
    sb::SceneObject& o = make("Spawner", nullptr, false);
    auto& spawner = o.addComponent<EndlessModeManager>();
    spawner.count = kills;
    EndlessModeManager::Instance_ = &spawner;
  }

  // Which of the end screen's parts are shown, in field order.
  std::string shown() const {
    std::string s;
    // The order is lose title, win title, next level, normal page, endless page. A win therefore
    // reads "01110" and a normal loss "10010".
    for (const auto* o : {&end->titleLose, &end->titleWin, &end->btnNextLevel, &end->endgameNormal, &end->endLessModeGo})
      s += (*o)->activeSelf() ? '1' : '0';
    return s;
  }
};

struct EndScreen : ::testing::Test, EndScreenWorld {};

TEST_F(EndScreen, HidesItselfUntilTheControllerShowsIt) {
  frames(1);
  EXPECT_FALSE(screen->activeSelf());
}

TEST_F(EndScreen, AWinShowsTheWinTitleAndNextLevelAndHidesTheHud) {
  end->onWin();
  EXPECT_EQ(shown(), "01110");
  EXPECT_FALSE(hud().GUIPlay->activeSelf());
  EXPECT_FALSE(hud().btnPause->activeSelf());
}

TEST_F(EndScreen, ALossShowsTheLoseTitleWithoutNextLevel) {
  // The argument tells whether the run was endless: false gives the normal page here, and true
  // gives the endless page in the next test.
  end->_onLose(false);
  EXPECT_EQ(shown(), "10010");
  EXPECT_FALSE(hud().GUIPlay->activeSelf());
}

TEST(EndlessEndScreen, TheBestKillOnlyGrows) {
  struct Case {
    std::int32_t best;  // -1: never stored
    std::int32_t kills;
    const char* bestShown;
    const char* killsShown;
    std::int32_t stored;  // -1: still absent
  };
  // 12 kills beat a best of 9 and are stored, 7 leave a best of 12 alone, and a tie at 5 changes
  // nothing. With no best stored, 0 kills do not beat it, so "0" is shown but the key is not
  // written.
  const Case cases[] = {{9, 12, "12", "12", 12}, {12, 7, "12", "7", 12}, {-1, 0, "0", "0", -1}, {5, 5, "5", "5", 5}};
  for (const Case& c : cases) {
    // A new world per row keeps one row's stored best out of the next. The third row depends on
    // it, since it expects the key to be absent after earlier rows have stored 12.
    EndScreenWorld w;
    if (c.best >= 0) sb::store().setInt("BESTKILL", c.best);
    w.endlessRun(c.kills);
    w.end->_onLose(true);
    // Skips the titles and the next-level button and keeps the last two flags, the normal page and
    // the endless page.
    EXPECT_EQ(w.shown().substr(3), "01");  // the endless page instead of the normal one
    EXPECT_EQ(w.end->txtBestkill->text, c.bestShown);
    EXPECT_EQ(w.end->txtCurrentkill->text, c.killsShown);
    if (c.stored < 0)
      EXPECT_FALSE(sb::store().hasKey("BESTKILL"));
    else
      EXPECT_EQ(sb::store().getInt("BESTKILL"), c.stored);
  }
}

TEST_F(EndScreen, TheBestKillIsKeptAsTheRunGoesSoLeavingEarlyLosesNothing) {
  // The call returns the best after taking the new count into account, so 2 after 3 still gives 3
  // and the stored value stays.
  EXPECT_EQ(EndGameScript::keepBestKill(3), 3);
  EXPECT_EQ(EndGameScript::keepBestKill(2), 3);
  EXPECT_EQ(sb::store().getInt("BESTKILL"), 3);
  // Flushed: a second reader of the same data sees it (nothing waits for the end screen).
  EXPECT_TRUE(sb::store().flush());
}

// Builds a pause screen for a normal or an endless level. The screen is made inactive, its covers
// are wired and then it is activated, so the script starts with every reference set; within the
// one frame that follows it hides itself.
struct PauseWorld : sbtest::ScreensWorld {
  PauseGameScript* pause = nullptr;
  sb::SceneObject* screen = nullptr;

  explicit PauseWorld(bool endless) {
    sb::SceneObject& managers = make("Managers", nullptr, false);
    managers.addComponent<GUIManager>().EndlessMode = endless;
    screen = &make("PauseScreen", nullptr, false);
    pause = &screen->addComponent<PauseGameScript>();
    pause->panelBlockModeEndless = &make("BlockEndless", screen);
    for (int i = 0; i < 3; ++i) pause->blockItem[i] = &make("Block" + std::to_string(i), screen);
    screen->setActive(true);
    frames(1);
  }
  // Three digits for the single covers, then E when the endless cover is shown or a dash when it
  // is not.
  std::string covers() const {
    std::string s;
    for (const auto& b : pause->blockItem) s += b->activeSelf() ? '1' : '0';
    return s + (pause->panelBlockModeEndless->activeSelf() ? "E" : "-");
  }
};

TEST(PauseScreen, CoversOnlyTheBoostersThePlayerHasRunOutOf) {
  PauseWorld w(false);
  EXPECT_EQ(PauseGameScript::Instance.get(), w.pause);
  EXPECT_FALSE(w.screen->activeSelf());  // hidden until the game is paused
  w.pause->setStateBlock(false, false, true);
  EXPECT_EQ(w.covers(), "001-");
}

TEST(PauseScreen, TheEndlessCoverReplacesTheSingleCovers) {
  PauseWorld w(true);
  EXPECT_TRUE(w.pause->state);
  EXPECT_EQ(w.covers(), "000E");
  // Even a request to cover all three slots leaves the single covers hidden, because in the
  // endless level one panel already covers them all.
  w.pause->setStateBlock(true, true, true);
  EXPECT_EQ(w.covers(), "000E");
}

struct TwoPlayerWorld : sbtest::ScreensWorld {
  SoloModeManager* solo = nullptr;
  TwoPlayerWorld() {
    hud();
    sb::SceneObject& o = make("SoloMode");
    solo = &o.addComponent<SoloModeManager>();
    solo->SoloModeEndgame = &make("SoloModeEndgame", &o);
    solo->SoloModePauseGame = &make("SoloModePauseGame", &o);
    solo->CanvasPlayer2 = &make("CanvasPlayer2");
    // The title is a child of the result panel, so it appears and disappears with it. The second
    // player's canvas has no parent, since it must be shown and hidden independently of both
    // panels.
    solo->txtTitle = &make("Title", solo->SoloModeEndgame.get()).addComponent<sb::UiLabel>();
    frames(1);
  }
  std::string shown() const {
    // The braces build the string from three characters, one per object: R for the result, P for
    // the pause panel and 2 for the second player's controls. The starting state is "--2".
    return {solo->SoloModeEndgame->activeSelf() ? 'R' : '-', solo->SoloModePauseGame->activeSelf() ? 'P' : '-',
            solo->CanvasPlayer2->activeSelf() ? '2' : '-'};
  }
};

struct TwoPlayer : ::testing::Test, TwoPlayerWorld {};

TEST_F(TwoPlayer, PanelsStartHidden) {
  EXPECT_EQ(SoloModeManager::Instance.get(), solo);
  EXPECT_EQ(shown(), "--2");
}

TEST_F(TwoPlayer, TheResultNamesTheWinningPlayer) {
  solo->_OnEndGame("1");
  EXPECT_EQ(solo->txtTitle->text, "player 1 win !");
  EXPECT_EQ(shown(), "R--");
  EXPECT_FALSE(hud().GUIPlay->activeSelf());
  // A second result without a reset in between must replace the title, not add to it.
  solo->_OnEndGame("2");
  EXPECT_EQ(solo->txtTitle->text, "player 2 win !");
}

TEST_F(TwoPlayer, PauseHidesTheSecondPlayersControlsUntilResume) {
  solo->clickPause();
  EXPECT_EQ(shown(), "-P-");
  solo->click_Resume();
  EXPECT_EQ(shown(), "--2");
}

}  // namespace
