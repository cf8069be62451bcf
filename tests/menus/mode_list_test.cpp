// The mode list and the level list: stars, purchases, level states and the one level load a tap starts.
#include <gtest/gtest.h>

#include "fighter/BadLogic.h"
#include "menus/ButtonLevel.h"
#include "menus/ButtonMode.h"
#include "menus/LevelManager.h"
#include "menus/SelectModeManager.h"
#include "menus/StartManager.h"
#include "menus/menu_world.h"
#include "platform/runtime/log.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"

namespace {

using sbtest::MenuWorld;

// Drives the shipped Menu scene to check mode cards and level buttons: a test seeds the store,
// loads the scene, taps widgets by name, then reads labels, the store and the static values of
// RAMMode, CoinManager and BadLogic. Order matters: MenuWorld closes the store when it is built,
// so seeding comes after that and before the load that reads it. This helper seeds a player past
// the first run, with Classic unlocked and its level 1 open (4) but not won. Two tests need no
// scene and build a bare card or level button on a TestWorld.
void returningPlayer(std::int32_t coins) {
  sb::store().setInt("FirstTimePlayGame", 1);
  sb::store().setInt("Classicunlocked", 1);
  sb::store().setInt("Classic1", 4);
  sb::store().setInt("COIN", coins);
}

// A missing object, child or label yields a text such as "(no GUISelect/Title)", so the comparison
// fails with the name in it and no null pointer is followed.
std::string text(MenuWorld& w, const std::string& object, const std::string& child) {
  sb::SceneObject* o = w.find(object);
  sb::SceneObject* c = o ? o->findChild(child) : nullptr;
  return c && c->getComponent<sb::UiLabel>() ? c->getComponent<sb::UiLabel>()->text : "(no " + object + "/" + child + ")";
}

// Nothing is tapped here: the load alone must fill RAMMode::MODEINFOS, although the panel that
// lists the modes stays hidden.
TEST(ModeList, TheCatalogueIsRegisteredAndChainedWhileItsPanelIsHidden) {
  MenuWorld w;
  w.load("Menu");
  EXPECT_FALSE(w.shown("GUISelectMode"));
  ASSERT_TRUE(SelectModeManager::Instance);
  ASSERT_TRUE(RAMMode::MODEINFOS);
  ASSERT_EQ(RAMMode::MODEINFOS->size(), 2u);
  // Classic has an empty keyNext in kMenuModes, so "Ninja" can only come from the entry that
  // follows it.
  EXPECT_EQ(SelectModeManager::Instance->GetKeyNextMode("Classic"), "Ninja");
  EXPECT_EQ(SelectModeManager::Instance->GetKeyNextMode("Ninja"), "Classic");  // the last keeps its own
  // The two lookups report a miss differently: GetInfoMode returns an empty entry by value,
  // _MODEINFO a null pointer.
  const MODEINFO none = SelectModeManager::Instance->GetInfoMode("Gone");
  EXPECT_TRUE(none.keyMode.empty());
  EXPECT_EQ(none.maxLevel, 0);
  EXPECT_EQ(RAMMode::_MODEINFO("Gone"), nullptr);
}

TEST(ModeList, StarsCountWonLevelsOnlyAndTheTotalIsStored) {
  MenuWorld w;
  returningPlayer(0);
  // Replaces the 4 that returningPlayer stored, so level 1 counts as won with three stars.
  sb::store().setInt("Classic1", 3);
  sb::store().setInt("Classic2", 2);
  sb::store().setInt("Classic3", 4);  // open, not won
  sb::store().setInt("Ninja1", 1);    // stars without the unlock flag: still counted
  w.load("Menu");
  // Three stars are possible per level: Classic has 3 + 2 + 0 = 5 of 3 x 3 = 9, Ninja 1 of 2 x 3 =
  // 6, and the total is 5 + 1 = 6.
  EXPECT_EQ(text(w, "btnMode_Classic", "Stars"), "5/9");
  EXPECT_EQ(text(w, "btnMode_Ninja", "Stars"), "1/6");
  EXPECT_EQ(sb::store().getInt("TOTALSTAR"), 6);
  EXPECT_EQ(CoinManager::totalStar, 6);
}

TEST(ModeList, AModeOfTenLevelsWithThreeTwoAndOpenShowsFiveOfThirty) {
  sbtest::TestWorld w;
  // MenuWorld does this for the other tests; on a bare TestWorld the test itself drops the store
  // before seeding and again at the end, so no key crosses between tests.
  sb::closeStore();
  sb::store().setInt("Long1", 3);
  sb::store().setInt("Long2", 2);
  sb::store().setInt("Long3", 4);
  sb::SceneObject& card = w.rt().createObject("Card");
  sb::SceneObject& stars = w.rt().createObject("Stars", &card);
  auto& label = stars.addComponent<sb::UiLabel>();
  auto& mode = card.addComponent<ButtonMode>();
  mode.info = &label;
  const MODEINFO entry{"Long", "Long Road", 10, 0, "", ""};
  mode._SETUP(entry);
  EXPECT_EQ(label.text, "5/30");
  EXPECT_EQ(mode.numStarActive, 5);
  // A price of 0 does not unlock a card by itself: no unlock flag was stored for Long.
  EXPECT_FALSE(mode.unlocked);
  sb::closeStore();
}

TEST(ModeList, ALockedModeIsBoughtWithExactlyItsPriceAndNotOneCoinLess) {
  // One coin short, the exact price, and a surplus that must leave 500. Each pass builds its own
  // MenuWorld, so a purchase cannot carry over into the next.
  for (const std::int32_t coins : {999, 1000, 1500}) {
    MenuWorld w;
    returningPlayer(coins);
    w.load("Menu");
    w.tap("btnOnePlayer");
    w.tap("btnModes");
    ASSERT_TRUE(w.shown("btnUnlock_Ninja"));
    EXPECT_FALSE(w.component<sb::UiButton>("btnMode_Ninja")->interactable);
    EXPECT_EQ(text(w, "btnUnlock_Ninja", "Price"), "1000");
    // Cleared just before the tap, so the refusal message found below can only come from this
    // attempt.
    sb::log::clearCaptured();
    w.tap("btnUnlock_Ninja");
    if (coins < 1000) {
      EXPECT_NE(sb::log::captured().find("Khong du tien unlock mode"), std::string::npos);
      EXPECT_EQ(CoinManager::coin, coins);
      EXPECT_EQ(sb::store().getInt("COIN"), coins);
      // A refused purchase must leave no trace: neither the unlock flag nor an opened first level.
      EXPECT_FALSE(sb::store().hasKey("Ninjaunlocked"));
      EXPECT_FALSE(sb::store().hasKey("Ninja1"));
      EXPECT_TRUE(w.shown("btnUnlock_Ninja"));
      continue;
    }
    EXPECT_EQ(CoinManager::coin, coins - 1000);
    EXPECT_EQ(sb::store().getInt("COIN"), coins - 1000);
    EXPECT_EQ(sb::store().getInt("Ninjaunlocked"), 1);
    // Buying a mode also opens its first level; with the flag alone the player would have no level
    // to start.
    EXPECT_EQ(sb::store().getInt("Ninja1"), 4);
    EXPECT_FALSE(w.shown("btnUnlock_Ninja"));
    EXPECT_TRUE(w.component<sb::UiButton>("btnMode_Ninja")->interactable);
    EXPECT_EQ(text(w, "CoinCounter", "txtCoin"), std::to_string(coins - 1000));
    // find also returns inactive objects, so this presses the spot where the hidden button lies.
    w.tap("btnUnlock_Ninja");  // gone: nothing bought twice
    EXPECT_EQ(CoinManager::coin, coins - 1000);
  }
}

TEST(LevelList, LevelStatesReadAsLockedOpenOrStarredAndExtraButtonsHide) {
  MenuWorld w;
  returningPlayer(0);
  sb::store().setInt("Classic1", 2);
  sb::store().setInt("Classic2", 4);
  w.load("Menu");
  w.tap("btnOnePlayer");
  w.tap("btnModes");
  w.tap("btnMode_Classic");
  ASSERT_TRUE(w.shown("GUISelect"));
  EXPECT_EQ(RAMMode::maxlevel, 3);
  EXPECT_EQ(text(w, "GUISelect", "Title"), "Classic");
  // The panel's buttons are shared by all modes, and only those up to maxlevel may show: 1 to 3
  // for Classic.
  for (int i = 1; i <= 15; ++i) EXPECT_EQ(w.shown("btnLevel" + std::to_string(i)), i <= 3) << i;
  // A stored 2 reads as won with two stars, so the third picture stays off.
  auto* one = w.component<ButtonLevel>("btnLevel1");
  EXPECT_TRUE(one->levelCompleted);
  EXPECT_TRUE(one->sprStar[0]->activeSelf());
  EXPECT_TRUE(one->sprStar[1]->activeSelf());
  EXPECT_FALSE(one->sprStar[2]->activeSelf());
  // A stored 4 means open: no block panel, but no stars and not completed either.
  auto* two = w.component<ButtonLevel>("btnLevel2");
  EXPECT_FALSE(two->levelCompleted);
  EXPECT_FALSE(two->panelBlock->activeSelf());
  for (const auto& s : two->sprStar) EXPECT_FALSE(s->activeSelf());
  // Classic3 was never stored, and an absent level reads as locked.
  auto* three = w.component<ButtonLevel>("btnLevel3");
  EXPECT_TRUE(three->panelBlock->activeSelf());
  EXPECT_FALSE(three->btnLevel->interactable);
  w.tap("btnLevel3");
  // Longer than the 0.6 seconds in which other tests see a load finish, so a load started by
  // mistake would show.
  w.seconds(1.0);
  EXPECT_EQ(w.rt().activeSceneName(), "Menu");  // locked
}

TEST(LevelList, SetColorStarsShowsAtMostThree) {
  sbtest::TestWorld w;
  sb::SceneObject& b = w.rt().createObject("Level");
  auto& level = b.addComponent<ButtonLevel>();
  for (auto& s : level.sprStar) s = &w.rt().createObject("Star", &b);
  // Each pair is the value passed in and the stars expected; 5 must stop at the three pictures
  // there are.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {3, 3}, {5, 3}};
  for (const auto& [index, shown] : cases) {
    level.setColorStars(index);
    int n = 0;
    for (const auto& s : level.sprStar) n += s->activeSelf() ? 1 : 0;
    EXPECT_EQ(n, shown) << index;
  }
}

TEST(LevelList, ASecondTapDuringThePendingLoadIsIgnored) {
  MenuWorld w;
  returningPlayer(0);
  sb::store().setInt("Classic1", 3);
  sb::store().setInt("Classic2", 4);
  sb::store().setInt("Classic3", 4);
  sb::store().setInt("Ninjaunlocked", 1);
  sb::store().setFloat("GAMESPEED", 1.3f);
  sb::store().setInt("FirstTimePlayGame", 1);
  // Stale values on purpose: the checks below pass only if the tap on a level overwrites the whole
  // record.
  RAMMode::nameMode = "Ninja";  // whatever was current before
  RAMMode::maxlevel = 2;
  w.load("Menu");
  w.tap("btnOnePlayer");
  w.tap("btnModes");
  w.tap("btnMode_Classic");
  w.tap("btnLevel1");
  // Falls between the first tap and its scene load. Level 3 is open, so only the pending load can
  // make this tap count for nothing.
  w.tap("btnLevel3");
  EXPECT_EQ(RAMMode::nameMode, "Classic");
  EXPECT_EQ(RAMMode::nameLevel, "1");
  EXPECT_EQ(RAMMode::nameUI, "Classic");
  EXPECT_EQ(RAMMode::maxlevel, 3);
  // Classic is followed by Ninja in the catalogue, which fills in its empty keyNext.
  EXPECT_EQ(RAMMode::keyModeNext, "Ninja");
  EXPECT_TRUE(RAMMode::replay);  // won before
  EXPECT_FLOAT_EQ(BadLogic::speedVelocity, 1.3f);
  w.seconds(0.6);
  EXPECT_EQ(w.rt().activeSceneName(), "Classic_1");
  EXPECT_EQ(RAMMode::nameLevel, "1");
}

TEST(LevelList, APinnedGameSpeedWinsOverTheStoredOne) {
  MenuWorld w;
  returningPlayer(0);
  sb::store().setFloat("GAMESPEED", 0.5f);
  // Pinned after MenuWorld is built, because its constructor removes any pin.
  game_speed::pin(2.0f);
  w.load("Menu");
  w.tap("btnOnePlayer");
  w.tap("btnModes");
  w.tap("btnMode_Classic");
  w.tap("btnLevel1");
  EXPECT_FLOAT_EQ(BadLogic::speedVelocity, 2.0f);
  // The pin is global and MenuWorld's destructor leaves it alone, so without this it would reach
  // later tests that build no MenuWorld.
  game_speed::pin(std::nullopt);
}

}  // namespace
