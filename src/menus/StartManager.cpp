/*
 * Runs the main menu: switches its panels, stores the starting values of a first run and begins
 * the scene loads. onCreate reads the "ToLevel" request and does the first-run setup; onFirstFrame
 * then opens the level list or the start panel. The button handlers show and hide panels, many of
 * them with a fade and a camera move. Loads begun from the menu pass through claimLoad, and their
 * routines stop the music and wait briefly before the scene changes.
 */
#include "menus/StartManager.h"

#include "camera/EffectFadeCamera.h"
#include "match/FadeScript.h"
#include "menus/AdRequest.h"
#include "menus/CoinManager.h"
#include "menus/GameSpeed.h"
#include "menus/LevelManager.h"
#include "menus/MusicAndSoundMan.h"
#include "menus/MusicManager.h"
#include "menus/RAMMode.h"
#include "menus/SelectModeManager.h"
#include "platform/device/app_quit.h"
#include "platform/device/local_date.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/show_object.h"
#include "platform/store/store.h"
#include "platform/ui/ui_actions.h"

using sb::show;

namespace {
constexpr float kSwitchFade = 0.25f;
constexpr float kOpeningFade = 1.0f;
constexpr double kMenuLoadWait = 0.25;
}  // namespace

void StartManager::describe(sb::FieldTable<StartManager>& t) {
  t.field("GUIStart", &StartManager::GUIStart)
      .field("GUISelectMode", &StartManager::GUISelectMode)
      .field("GUISelect", &StartManager::GUISelect)
      .field("GUIContinue", &StartManager::GUIContinue)
      .field("GUIComingSoon", &StartManager::GUIComingSoon)
      .field("GUIExit", &StartManager::GUIExit)
      .field("GUIOptions", &StartManager::GUIOptions)
      .field("GUIBoosters", &StartManager::GUIBoosters)
      .field("fade", &StartManager::fade);
}

void StartManager::onCreate() {
  Instance = this;
  sb::gameTime().setTimeScale(1);
  loadLevel = sb::store().getInt("ToLevel") == 1;
  // Comes before GetCoin, because a first run stores the starting coins here.
  firstTimePlayGame = firstRunSetup();
  CoinManager::GetCoin();
}

// Writes the starting values once and returns true for that one time; the stored flag makes later
// calls return false at the top. The result ends up in firstTimePlayGame, which holds back the
// interstitial request in click_Back_Options.
bool StartManager::firstRunSetup() {
  sb::Store& s = sb::store();
  if (s.getInt("FirstTimePlayGame") == 1) return false;
  s.setInt("FirstTimePlayGame", 1);
  // Level 1 of the mode "Classic": the key is the mode key followed by the level number.
  // RAMMode::enterLevelByName counts 4, like 0, as not yet won.
  s.setInt("Classic1", 4);
  s.setInt("COIN", kFirstRunCoins);
  s.setInt("MUSIC", 1);
  s.setInt("SOUND", 1);
  s.setInt("VIBRATION", 0);
  s.setInt("BOOSTER_HEALTH", kFirstRunBoosters);
  s.setInt("BOOSTER_STRENGH", kFirstRunBoosters);
  s.setInt("BOOSTER_KILL", kFirstRunBoosters);
  const sb::device::LocalDate today = sb::device::localDate();
  s.setInt("DAYLATE", today.day);
  s.setInt("MONTHLATE", today.month);
  s.setInt("DAYCOUNT", 1);
  s.setFloat("GAMESPEED", 1.0f);
  // Has to follow the setFloat above, because it copies the stored speed.
  game_speed::copyStoredIntoPlay();
  s.setInt("Classicunlocked", 1);
  s.flush();
  return true;
}

void StartManager::onFirstFrame() {
  for (auto* panel : {&GUIBoosters, &GUIComingSoon, &GUIContinue, &GUIExit, &GUIOptions}) show(*panel, false);
  if (loadLevel) {
    // RAMMode::nameMode still names the mode last entered, since statics survive a scene load. The
    // level list gets its mode before activeLevelManager shows it.
    if (LevelManager::Instance && SelectModeManager::Instance)
      LevelManager::Instance->_setInfo(SelectModeManager::Instance->GetInfoMode(RAMMode::nameMode));
    activeLevelManager();
    // The request is used up here; left at 1, it would make the next menu open the level list
    // again instead of the start panel.
    sb::store().setInt("ToLevel", 0);
    sb::store().flush();
    if (!firstTimePlayGame) sb::log::info("ads");
  } else {
    show(GUIStart, true);
    show(GUISelectMode, false);
    show(GUISelect, false);
    loadIn(kOpeningFade);
  }
  if (MusicAndSoundMan::Instance) MusicAndSoundMan::Instance->changeInfo();
  if (MusicManager::Instance) MusicManager::Instance->playClipBG();
  CoinManager::GetToltalStar();
}

void StartManager::loadIn(float duration) {
  if (fade) fade->loadIn(duration);
}

void StartManager::fade_LoadOut(float duration) {
  if (fade) fade->loadOut(duration);
}

void StartManager::swoop(std::int32_t index) {
  EffectFadeCamera* cam = EffectFadeCamera::Instance;
  // Searches the scene when no camera effect is registered; if that finds nothing, the move is
  // skipped.
  if (!cam) cam = sb::rt().findObjectOfType<EffectFadeCamera>();
  if (cam) cam->PlayEffect(index);
}

// Grants the load to the first caller and refuses later ones, so a double press or a second button
// cannot start another load during the wait.
bool StartManager::claimLoad() {
  if (loadPending_) return false;
  loadPending_ = true;
  return true;
}

bool StartManager::levelExists(const std::string& sceneName) {
  if (sb::rt().project().sceneIndex(sceneName) >= 0) return true;
  sb::log::warn("no level \"" + sceneName + "\" in the build list");
  return false;
}

void StartManager::startLevel(sb::Behavior& asker, const std::string& modeKey, std::int32_t level, bool replayed) {
  // Checked before the claim: a level that is not in the build list must not use up the menu's one
  // load, or its other load buttons would stop answering.
  if (!levelExists(modeKey + "_" + std::to_string(level))) return;
  StartManager* menu = Instance.get();
  if (menu && !menu->claimLoad()) return;
  if (menu) {
    menu->offAll();
    menu->fade_LoadOut(0.5f);
  }
  // Without a menu there is nothing to claim or fade, and the asker runs the routine itself.
  sb::Behavior& owner = menu ? static_cast<sb::Behavior&>(*menu) : asker;
  owner.start(loadLevelAfterWait(modeKey, level, replayed));
}

// Takes modeKey by value because the routine goes on after startLevel has returned; a reference to
// the caller's string could dangle after the co_await. For "Classic" and 3 it loads "Classic_3".
sb::Routine StartManager::loadLevelAfterWait(std::string modeKey, std::int32_t level, bool replayed) {
  if (MusicManager::Instance) MusicManager::Instance->stopMusic();
  const MODEINFO mode = SelectModeManager::Instance ? SelectModeManager::Instance->GetInfoMode(modeKey) : MODEINFO{};
  // The record and the speed are set before the load, so they are in place when the level scene
  // starts. A mode that was not found is entered with the empty entry's name and level count.
  RAMMode::enterLevel(modeKey, mode, level, replayed);
  game_speed::copyStoredIntoPlay();
  co_await sb::WaitReal{kLevelLoadWait};
  sb::rt().loadScene(modeKey + "_" + std::to_string(level));
}

void StartManager::one_player() {
  loadIn(kSwitchFade);
  swoop(0);
  show(GUIContinue, true);
  show(GUIStart, false);
  if (!firstTimePlayGame) sb::log::info("ads");
}

void StartManager::activeSelectMode() {
  sb::gameTime().setTimeScale(1);
  show(GUIContinue, false);
  show(GUIStart, false);
  show(GUISelect, false);
  show(GUISelectMode, true);
  loadIn(kSwitchFade);
  swoop(0);
}

void StartManager::activeLevelManager() {
  show(GUIContinue, false);
  show(GUISelectMode, false);
  show(GUIStart, false);
  show(GUISelect, true);
  loadIn(kSwitchFade);
  swoop(1);
}

void StartManager::levelMan_clickBack() { activeSelectMode(); }

// Going back from the mode list leads to the Continue panel, not the start panel, because
// one_player shows the former and hides the latter.
void StartManager::modeMan_back() {
  show(GUIStart, false);
  show(GUISelectMode, false);
  one_player();
}

void StartManager::click_Back_Continue() {
  loadIn(kSwitchFade);
  swoop(1);
  show(GUIContinue, false);
  show(GUIStart, true);
}

void StartManager::click_Back_ComingSoon() {
  show(GUIComingSoon, false);
  click_Back_Continue();
}

void StartManager::click_EndlessMode() {
  // Claimed before the panels change, so a refused press leaves the menu as it is.
  if (!claimLoad()) return;
  loadIn(0.5f);
  swoop(1);
  show(GUIStart, false);
  show(GUIContinue, false);
  start(loadEndlessMode());
}

void StartManager::click_2Player() {
  if (!claimLoad()) return;
  loadIn(kSwitchFade);
  swoop(1);
  show(GUIStart, false);
  show(GUIContinue, false);
  start(load_2Player());
}

void StartManager::click_Exit() {
  show(GUIExit, true);
  show(GUIComingSoon, false);
}

void StartManager::click_Yes_Exit() { sb::device::requestQuit(); }

void StartManager::click_No_Exit() {
  show(GUIExit, false);
  show(GUIComingSoon, false);
}

void StartManager::click_Options() {
  show(GUIOptions, true);
  show(GUIComingSoon, false);
}

void StartManager::click_Back_Options() {
  loadIn(kSwitchFade);
  swoop(1);
  show(GUIOptions, false);
  show(GUIStart, true);
  show(GUIComingSoon, false);
  if (!firstTimePlayGame) {
    sb::log::info("ads");
    requestInterstitial();
  }
}

// Leaves GUIStart as it is, so clik_Back_Boosters has no panel to bring back.
void StartManager::click_Boosters() {
  loadIn(kSwitchFade);
  swoop(1);
  show(GUIBoosters, true);
  show(GUIComingSoon, false);
}

void StartManager::clik_Back_Boosters() {
  loadIn(kSwitchFade);
  swoop(0);
  show(GUIBoosters, false);
  show(GUIComingSoon, false);
}

// Hides the start panel alone; a level list that is open stays visible while startLevel fades out.
void StartManager::offAll() { show(GUIStart, false); }

sb::Routine StartManager::loadEndlessMode() {
  if (MusicManager::Instance) MusicManager::Instance->stopMusic();
  co_await sb::WaitReal{kMenuLoadWait};
  sb::rt().loadScene("EndlessMode");
}

sb::Routine StartManager::load_2Player() {
  if (MusicManager::Instance) MusicManager::Instance->stopMusic();
  // This wait is as long as kSwitchFade, the fade that click_2Player starts just before the
  // routine.
  co_await sb::WaitReal{kMenuLoadWait};
  sb::rt().loadScene("2 Player");
}

SB_COMPONENT(StartManager);
SB_UI_ACTION(StartManager, one_player);
SB_UI_ACTION(StartManager, activeSelectMode);
SB_UI_ACTION(StartManager, levelMan_clickBack);
SB_UI_ACTION(StartManager, modeMan_back);
SB_UI_ACTION(StartManager, click_Back_Continue);
SB_UI_ACTION(StartManager, click_Back_ComingSoon);
SB_UI_ACTION(StartManager, click_EndlessMode);
SB_UI_ACTION(StartManager, click_2Player);
SB_UI_ACTION(StartManager, click_Exit);
SB_UI_ACTION(StartManager, click_Yes_Exit);
SB_UI_ACTION(StartManager, click_No_Exit);
SB_UI_ACTION(StartManager, click_Options);
SB_UI_ACTION(StartManager, click_Back_Options);
SB_UI_ACTION(StartManager, click_Boosters);
SB_UI_ACTION(StartManager, clik_Back_Boosters);
SB_UI_ACTION(StartManager, offAll);
