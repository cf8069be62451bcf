// In-match boosters: stocks read and stored under their keys, health and strength once a match, kill-all on the
// pause snapshot 0.5 s of real time after it is spent, covers and disabled buttons for empty stocks.
#include <gtest/gtest.h>

#include "match/BoosterScript.h"
#include "match/EnemiesManager.h"
#include "match/PauseGameScript.h"
#include "screens_world.h"

namespace {

// Fixture for a whole match. match() builds everything, so man, roster and pause are null until it
// has run, and a test that needs a player or static flags from before the match sets them up
// first. foes holds the enemies in the order they were made.
struct Boosters : ::testing::Test, sbtest::ScreensWorld {
  BoosterManager* man = nullptr;
  EnemiesManager* roster = nullptr;
  PauseGameScript* pause = nullptr;
  std::vector<HealthScript*> foes;

  // Stocks of health, strength and kill, then the match scene: roster and boosters on "Managers", the three
  // buttons and their covers on the pause screen.
  void match(std::int32_t health, std::int32_t strength, std::int32_t kill, int enemies = 0) {
    // The stocks go into the store before any manager exists, because the counts, covers and
    // disabled buttons are expected to be right after the single frame at the end.
    sb::store().setInt("BOOSTER_HEALTH", health);
    sb::store().setInt("BOOSTER_STRENGH", strength);
    sb::store().setInt("BOOSTER_KILL", kill);
    for (int i = 0; i < enemies; ++i) foes.push_back(&enemy("Enemy" + std::to_string(i)));

    // Managers and the pause screen are made inactive and activated only when every reference is
    // set, so that no component starts up with a missing button, label or cover.
    sb::SceneObject& managers = make("Managers", nullptr, false);
    roster = &managers.addComponent<EnemiesManager>();
    man = &managers.addComponent<BoosterManager>();
    sb::SceneObject& screen = make("PauseScreen", nullptr, false);
    pause = &screen.addComponent<PauseGameScript>();
    pause->panelBlockModeEndless = &make("BlockEndless", &screen);
    // One index ties everything together: 0 is health, 1 strength and 2 kill, for the manager's
    // field, the script's index, the cover and the argument of ActiveBooster().
    sb::Ref<BoosterScript>* slots[3] = {&man->boosterHealth, &man->boosterStrengh, &man->boosterKill};
    for (int i = 0; i < 3; ++i) {
      sb::SceneObject& b = make("btnBooster" + std::to_string(i), &screen);
      auto& script = b.addComponent<BoosterScript>();
      script.btn = &b.addComponent<sb::UiButton>();
      script.txtInfo = &make("Count", &b).addComponent<sb::UiLabel>();
      script.index = i;
      script.boosterMan = man;
      *slots[i] = &script;
      pause->blockItem[i] = &make("Block" + std::to_string(i), &screen);
    }
    // The screen comes up before the managers, so the pause script that owns the covers is already
    // awake when the booster manager starts.
    screen.setActive(true);
    managers.setActive(true);
    frames(1);
  }

  HealthScript& enemy(const std::string& name, bool active = true) {
    sb::SceneObject& o = make(name, nullptr, active);
    o.setTag("Enemy");
    auto& hs = o.addComponent<HealthScript>();
    hs.health = 1;
    return hs;
  }

  // One character per slot in index order, 1 where the cover is shown. Stocks of 3, 1 and 0 give
  // "001".
  std::string covers() const {
    std::string s;
    for (const auto& b : pause->blockItem) s += b->activeSelf() ? '1' : '0';
    return s;
  }
  static std::int32_t stock(const char* key) { return sb::store().getInt(key); }
};

TEST_F(Boosters, StocksAreShownBesideTheButtonsAndEmptyOnesAreCoveredAndDisabled) {
  match(3, 1, 0);
  EXPECT_EQ(man->boosterHealth->txtInfo->text, "3");
  EXPECT_EQ(man->boosterKill->txtInfo->text, "0");
  EXPECT_TRUE(man->boosterHealth->btn->interactable);
  EXPECT_FALSE(man->boosterKill->btn->interactable);
  EXPECT_EQ(covers(), "001");
  // Spending from an empty stock must leave it at 0 instead of going to -1, and must not count as
  // a used skill.
  man->ActiveBooster(2);
  EXPECT_EQ(stock("BOOSTER_KILL"), 0);
  EXPECT_FALSE(BoosterManager::UsedSkill);
}

TEST_F(Boosters, HealthRestoresThePlayerOnceAMatch) {
  HealthScript& me = player(10, 7);
  match(3, 0, 0);
  man->ActiveBooster(0);
  EXPECT_EQ(me.dame, 0);
  EXPECT_EQ(stock("BOOSTER_HEALTH"), 2);
  EXPECT_EQ(man->boosterHealth->txtInfo->text, "2");
  EXPECT_TRUE(BadLogic::useHealth);
  EXPECT_TRUE(BoosterManager::UsedSkill);

  // The player is hurt again so that a second restore would show. Two boosters are still in stock,
  // so only the once-a-match flag can be what refuses the call.
  me.dame = 5;
  man->ActiveBooster(0);
  EXPECT_EQ(me.dame, 5);
  EXPECT_EQ(stock("BOOSTER_HEALTH"), 2);
  EXPECT_EQ(man->usedCount, 1);
}

TEST_F(Boosters, StrengthIsSpentOnceAMatch) {
  match(0, 2, 0);
  man->ActiveBooster(1);
  EXPECT_TRUE(BadLogic::boosterStengh);
  man->ActiveBooster(1);
  EXPECT_EQ(stock("BOOSTER_STRENGH"), 1);
  EXPECT_EQ(man->usedCount, 1);
}

TEST_F(Boosters, EveryMatchStartsWithTheOnceAMatchFlagsCleared) {
  // These flags are static and outlive a scene. Setting them here stands for a previous match that
  // used everything; if they stayed set, health and strength would be refused in the new match.
  BadLogic::useHealth = BadLogic::boosterStengh = BoosterManager::UsedSkill = true;
  match(1, 1, 1);
  EXPECT_FALSE(BadLogic::useHealth);
  EXPECT_FALSE(BadLogic::boosterStengh);
  EXPECT_FALSE(BoosterManager::UsedSkill);
}

TEST_F(Boosters, KillAllStrikesHalfASecondOfRealTimeAfterItIsSpent) {
  match(0, 0, 1, 3);
  // Kill-all strikes the enemies recorded by this call and does not search for them when it is
  // spent, so the snapshot has to be taken first.
  roster->findeEnemies();  // the pause
  rt().time().setTimeScale(0.25f);  // slow motion does not stretch the wait
  man->ActiveBooster(2);
  EXPECT_EQ(stock("BOOSTER_KILL"), 0);
  EXPECT_FALSE(man->boosterKill->btn->interactable);
  EXPECT_EQ(man->boosterKill->txtInfo->text, "0");
  // The wait ends between these two checks: every enemy is alive after 31 frames and dead after
  // the 32nd. Counted in scaled time at 0.25, the 0.5 s would last 2 s and the second check would
  // fail.
  frames(31);
  for (auto* f : foes) EXPECT_FALSE(f->deathed);
  frames(1);
  for (auto* f : foes) EXPECT_TRUE(f->deathed);
}

TEST_F(Boosters, KillAllTakesTheSnapshotOfTheLatestPause) {
  match(0, 0, 2, 1);
  // This enemy is inactive during the first snapshot and so is left out of it. It can die only if
  // the second call records it as well.
  HealthScript& late = enemy("LateEnemy", false);
  roster->findeEnemies();  // first pause: only the first enemy is up
  late.object().setActive(true);
  roster->findeEnemies();  // second pause
  man->ActiveBooster(2);
  seconds(0.5);
  EXPECT_TRUE(foes[0]->deathed);
  EXPECT_TRUE(late.deathed);
}

TEST_F(Boosters, KillAllWaitsOutAPauseThatComesWithinTheHalfSecond) {
  match(0, 0, 1, 2);
  roster->findeEnemies();
  man->ActiveBooster(2);
  frames(16);
  // The pause starts halfway through the wait and lasts 2 s, well past its end. The strike is held
  // back, not cancelled, and lands one frame after the pause is lifted instead of waiting out the
  // remaining time.
  BadLogic::pause = true;  // paused again
  seconds(2);
  for (auto* f : foes) EXPECT_FALSE(f->deathed);
  BadLogic::pause = false;
  frames(1);
  for (auto* f : foes) EXPECT_TRUE(f->deathed);
}

TEST_F(Boosters, NoneCanBeSpentInTheEndlessLevel) {
  match(1, 1, 1);
  // The fixture has no endless level, so the flag that marks one is set by hand. Each stock holds
  // 1, so a sum of 3 means that nothing was spent.
  pause->state = true;
  for (int i = 0; i < 3; ++i) man->ActiveBooster(i);
  EXPECT_EQ(stock("BOOSTER_HEALTH") + stock("BOOSTER_STRENGH") + stock("BOOSTER_KILL"), 3);
  EXPECT_FALSE(BoosterManager::UsedSkill);
}

TEST_F(Boosters, AClickSpendsOneBoosterEvenWhenTheSceneAlsoBindsIt) {
  sb::SceneObject& b = make("btnBound", nullptr, false);
  auto& button = b.addComponent<sb::UiButton>();
  button.onClick.actions.push_back({&b, false, "BoosterScript.OnClickBtn"});
  auto& script = b.addComponent<BoosterScript>();
  script.btn = &button;
  script.index = 1;
  match(0, 3, 0);
  // The manager exists only after match(), so the link is made here, and the button goes active
  // last, with its script fully wired.
  script.boosterMan = man;
  b.setActive(true);
  button.click();
  EXPECT_EQ(stock("BOOSTER_STRENGH"), 2);
}

TEST_F(Boosters, UnknownIndexesDoNothing) {
  match(1, 1, 1);
  // 3 and -1 lie just outside the valid indexes 0 to 2 on either side.
  man->ActiveBooster(3);
  man->ActiveBooster(-1);
  EXPECT_FALSE(BoosterManager::UsedSkill);
}

}  // namespace
