/*
 * Runs a match from the frozen first frame to the scene load that ends it. onFirstFrame sets the
 * time scale to 0 and raises BadLogic::pause; SkipMission starts the camera zoom, and offReady
 * later releases both. OnCompleted and OnLose pass through beginEnd, which lets one result through
 * until a revive reopens the match. The ways out to another level, the level list or the menu
 * share leaving_, fade out, wait, then load. Since the scale is 0 around most of these steps, the
 * routines wait on real time. RAMMode carries the mode and level from scene to scene.
 */
#include "match/GUIManager.h"

#include <charconv>
#include <filesystem>

#include "camera/SlowMotionScript.h"
#include "fighter/BadLogic.h"
#include "fighter/HealthScript.h"
#include "fighter/PlayerMovement.h"
#include "match/EndGameScript.h"
#include "match/EnemiesManager.h"
#include "match/FadeScript.h"
#include "match/GUIScreenSpace.h"
#include "match/MatchAds.h"
#include "match/MissionManager.h"
#include "match/PauseGameScript.h"
#include "match/SoloModeManager.h"
#include "menus/CoinManager.h"
#include "menus/MusicManager.h"
#include "menus/RAMMode.h"
#include "platform/render/camera.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/show_object.h"
#include "platform/store/store.h"
#include "platform/ui/ui_actions.h"

namespace {
using sb::show;

constexpr int kMenuScene = 1;
constexpr double kFixDelay = 0.25;
constexpr float kFadeIn = 0.5f;
constexpr double kReplayDelay = 0.5;
constexpr double kEndAdDelay = 0.5;
// Each way out waits at least as long as its fade: 0.25 s of fade in a 0.5 s wait, 0.5 in 0.5, and
// 0.15 in 0.25. A shorter wait would load the scene in the middle of the fade.
constexpr float kFadeNext = 0.25f;
constexpr double kNextDelay = 0.5;
constexpr float kFadeToLevels = 0.5f;
constexpr double kToLevelsDelay = 0.5;
constexpr float kFadeToMenu = 0.15f;
constexpr double kToMenuDelay = 0.25;
constexpr std::int32_t kModeReward = 50;
constexpr std::int32_t kUnlocked = 4;  // level state: open, not yet completed
const char* const kTutorial = "canvasTutorial";


void setTimeScale(float s) { sb::gameTime().setTimeScale(s); }

// Play resumes at the scale SlowMotionScript holds, which need not be 1; without that script it is
// 1.
float normalTimeScale() { return SlowMotionScript::Instance ? SlowMotionScript::Instance->timeScale : 1.0f; }

void setCamNormal() {
  if (SlowMotionScript::Instance) SlowMotionScript::Instance->SetCamNormal();
}

sb::SoundSource* music() { return MusicManager::Instance ? MusicManager::Instance->admusicBG.get() : nullptr; }

void stopMusic() {
  if (auto* m = music()) m->stop();
}

GUIScreenSpace* hud() { return GUIScreenSpace::Instance.get(); }

// Reads the leading digits: "12" gives 12. Text that does not start with a number, or a number too
// large for 32 bits, leaves 0.
std::int32_t levelNumber(const std::string& text) {
  std::int32_t n = 0;
  std::from_chars(text.data(), text.data() + text.size(), n);
  return n;
}

// A level scene the runtime can load: in the build list, or at least a scene file.
bool sceneAvailable(const std::string& name) {
  sb::Runtime& rt = sb::rt();
  if (rt.project().sceneIndex(name) >= 0) return true;
  // The error code overload keeps a file system error from throwing; such a scene counts as
  // missing.
  std::error_code ec;
  return std::filesystem::is_regular_file(std::filesystem::path(rt.assetsDir()) / "scenes" / (name + ".json"), ec);
}
}  // namespace

// cam, endMode and joystickIsLeft are left out because onFirstFrame works them out for each match.
void GUIManager::describe(sb::FieldTable<GUIManager>& t) {
  t.field("endGameScript", &GUIManager::endGameScript)
      .field("pauseGameScript", &GUIManager::pauseGameScript)
      .field("MissionPanel", &GUIManager::MissionPanel)
      .field("fadeScript", &GUIManager::fadeScript)
      .field("modeBoxer", &GUIManager::modeBoxer)
      .field("EndlessMode", &GUIManager::EndlessMode)
      .field("btnVideoAds", &GUIManager::btnVideoAds)
      .field("TwoPlayerSolo", &GUIManager::TwoPlayerSolo)
      .field("btnJoyLeft", &GUIManager::btnJoyLeft)
      .field("btnJoyRight", &GUIManager::btnJoyRight);
}

// ---------------------------------------------------------------------------------------------------
// Creation and the match start

void GUIManager::onEnable() {
  // The end and pause screens hide themselves again in their own start-up.
  show(endGameScript, true);
  show(pauseGameScript, true);
  show(MissionPanel, true);
}

void GUIManager::onCreate() {
  // The search has to come before the first child is detached below, since that child would then
  // no longer be found among the children. The first child that holds a FadeScript wins.
  if (!fadeScript)
    for (sb::SceneObject* child : object().children())
      if ((fadeScript = child->getComponentInChildren<FadeScript>(true))) break;
  if (!Instance) Instance = this;
  // Once detached, this child no longer follows when moveToCamera shifts the manager.
  if (!object().children().empty()) object().children().front()->setParent(nullptr, true);
}

// Resets the shared BadLogic flags, which are static and would otherwise still hold the last
// match's result. It then picks one of three openings: straight to the countdown, the tutorial, or
// the mission panel that onEnable has already shown.
void GUIManager::onFirstFrame() {
  if (btnJoyLeft) {
    joystickIsLeft = sb::store().getInt("JOY_LEFT") != 0;
    setInfoJoy();
  }
  BadLogic::win = false;
  BadLogic::lose = false;
  BadLogic::boosterStengh = false;
  const sb::Camera* main = sb::Camera::main();
  cam = main ? &main->object() : nullptr;
  BadLogic::pause = true;
  start(delayFix());

  // An endless, restarted or two-player match skips the panel and the tutorial, so nobody presses
  // a button to begin it; delay_ReplayLevel calls SkipMission instead.
  if (EndlessMode || RAMMode::replayLevel || TwoPlayerSolo) {
    show(MissionPanel, false);
    start(delay_ReplayLevel());
  } else if (sb::store().getInt("NEVERSHOWAGAIN") == 0) {
    createTutorial();
  }
  RAMMode::replayLevel = false;  // whichever way this match began: the next level started from the menu shows its panels

  sb::store().setString("MODE_CONTINUE", RAMMode::nameMode);
  sb::store().setInt("LEVEL_CONTINUE", levelNumber(RAMMode::nameLevel));
  sb::store().flush();
  // Compared as text: with maxlevel 20 only "20" matches. The result decides between loadNextMode
  // and loadNextLevelOfMode, and whether a win unlocks the next mode.
  endMode = RAMMode::nameLevel == std::to_string(RAMMode::maxlevel);
  if (EndlessMode && btnVideoAds) {
    // The handler holds a Ref and tests it on each click, so a click after the manager is gone
    // does nothing.
    const sb::Ref<GUIManager> self(this);
    btnVideoAds->onClick.add([self] {
      if (self) self->showVideoAds();
    });
  }
  setTimeScale(0);
}

// The fade-in starts at 0.25 s and ends at about 0.75 s. In a restarted match SkipMission runs at
// 0.5 s, so the zoom begins while the picture is still brightening.
sb::Routine GUIManager::delayFix() {
  co_await sb::WaitReal{kFixDelay};
  if (fadeScript) fadeScript->loadIn(kFadeIn);
  // Freezes again, overriding any scale set during the wait.
  setTimeScale(0);
}

sb::Routine GUIManager::delay_ReplayLevel() {
  co_await sb::WaitReal{kReplayDelay};
  SkipMission();
}

// A failed instantiate must not escape from here: onFirstFrame would be cut short before it saves
// the level to continue and freezes the scene.
void GUIManager::createTutorial() {
  try {
    sb::rt().instantiate(kTutorial);
  } catch (const std::exception& e) {
    sb::log::error(std::string("The tutorial cannot be shown: ") + e.what());
    return;  // the mission panel stays up, so the match can still be started
  }
  show(MissionPanel, false);
}

// countdownBegun_ is not cleared anywhere in this class, so a revived match goes on without a
// second countdown.
void GUIManager::SkipMission() {
  if (countdownBegun_) return;  // one countdown a match, however many buttons ask
  countdownBegun_ = true;
  match_ads::hideBanner();
  if (SlowMotionScript::Instance) SlowMotionScript::Instance->startCamZoom();
  if (MusicManager::Instance) MusicManager::Instance->PlayClip();
}

// GUIScreenSpace calls this after "GO!". Both the time scale and BadLogic::pause have to be
// released, as either one alone still holds part of the game.
void GUIManager::offReady() {
  setTimeScale(normalTimeScale());
  BadLogic::pause = false;
}

// ---------------------------------------------------------------------------------------------------
// The end of the match

void GUIManager::moveToCamera() {
  if (!cam) return;
  const sb::Vec3 at = cam->position();
  object().setPosition({at.x, at.y, object().position().z});
}

// The first result wins: if the player falls just after the last enemy, OnLose gets false here and
// leaves the win as it is. revivePlayer clears ended_, so a revived match can end again.
bool GUIManager::beginEnd() {
  if (ended_) return false;
  ended_ = true;
  stopMusic();
  BadLogic::pause = true;
  moveToCamera();
  return true;
}

// A two-player match only names its winner; missions, coins and mode unlocking belong to the
// single-player branch.
void GUIManager::OnCompleted() {
  if (!beginEnd()) return;
  if (TwoPlayerSolo) {
    if (SoloModeManager::Instance) SoloModeManager::Instance->_OnEndGame("1");  // the winner: player 1
  } else {
    if (endGameScript) {
      endGameScript->object().setActive(true);
      endGameScript->onWin();
    }
    if (MissionManager::Instance && !EndlessMode)
      MissionManager::Instance->_setAllMisssion(true, RAMMode::nameMode, RAMMode::nameLevel);
    if (endMode) unlockNextMode();
  }
  setCamNormal();
  setTimeScale(0);
  start(showEndAd());
}

// For a next mode with the key "abc" this writes "abc1" = 4 and "abcunlocked" = 1. The level state
// is written only when it is 0, so a first level already played keeps its result.
void GUIManager::unlockNextMode() {
  const std::string& next = RAMMode::keyModeNext;
  if (!next.empty()) {  // the last mode has nothing to unlock; finishing it still pays
    if (sb::store().getInt(next + "1") == 0) sb::store().setInt(next + "1", kUnlocked);
    sb::store().setInt(next + "unlocked", 1);
    sb::store().flush();
  }
  // Outside the branch above, so each win on a mode's last level pays the 50 coins, replays
  // included.
  CoinManager::coin += kModeReward;
  CoinManager::UpCoin();
}

// Unlike a win, a loss on a replayed level is not judged.
void GUIManager::OnLose() {
  if (!beginEnd()) return;
  if (TwoPlayerSolo) {
    if (SoloModeManager::Instance) SoloModeManager::Instance->_OnEndGame("2");  // the winner: player 2
  } else {
    if (endGameScript) {
      endGameScript->object().setActive(true);
      endGameScript->_onLose(EndlessMode);
    }
    // The endless level has no missions of its own: judging would mark whatever level RAMMode names.
    if (!RAMMode::replay && !EndlessMode && MissionManager::Instance)
      MissionManager::Instance->_setAllMisssion(false, RAMMode::nameMode, RAMMode::nameLevel);
  }
  start(showEndAd());
  setCamNormal();
  setTimeScale(0);
}

sb::Routine GUIManager::showEndAd() {
  co_await sb::WaitReal{kEndAdDelay};
  match_ads::showInterstitial();
}

// ---------------------------------------------------------------------------------------------------
// Pause and resume

void GUIManager::click_Pause() {
  if (EnemiesManager::Instance) EnemiesManager::Instance->findeEnemies();
  if (auto* m = music()) m->pause();
  BadLogic::pause = true;
  moveToCamera();
  if (GUIScreenSpace* h = hud()) {
    show(h->GUIPlay, false);
    show(h->btnPause, false);
  }
  if (TwoPlayerSolo) {
    if (SoloModeManager::Instance) SoloModeManager::Instance->clickPause();
  } else {
    show(pauseGameScript, true);
  }
  setTimeScale(0);
  setCamNormal();
}

// Undoes click_Pause, with the time scale going back to normalTimeScale() rather than to a fixed
// 1.
void GUIManager::click_UnPause() {
  if (auto* m = music()) m->unpause();
  BadLogic::pause = false;
  setTimeScale(normalTimeScale());
  if (!TwoPlayerSolo) show(pauseGameScript, false);  // the two-player panels hide their own
  if (GUIScreenSpace* h = hud()) {
    show(h->GUIPlay, true);
    show(h->btnPause, true);
  }
  match_ads::hideBanner();
}

// ---------------------------------------------------------------------------------------------------
// Leaving the scene

void GUIManager::click_Restart() {
  // A level outside the build list has no index and is loaded by name; sceneAvailable admits such
  // levels too.
  sb::Runtime& rt = sb::rt();
  if (rt.activeSceneIndex() >= 0)
    rt.loadScene(rt.activeSceneIndex());
  else
    rt.loadScene(rt.activeSceneName());
  // Read by the next onFirstFrame, which then skips the mission panel and clears it.
  RAMMode::replayLevel = true;
}

// leaving_ is shared with click_ToLevels and ToMainMenu, so the first button pressed decides the
// destination and later presses start no second load. It is never cleared here; the next scene
// brings its own manager.
void GUIManager::click_NextLevel() {
  if (leaving_) return;
  leaving_ = true;
  if (fadeScript) fadeScript->loadOut(kFadeNext);
  start(delayLoadNext());
}

sb::Routine GUIManager::delayLoadNext() {
  co_await sb::WaitReal{kNextDelay};
  if (endMode)
    loadNextMode();
  else
    loadNextLevelOfMode();
}

// RAMMode is changed only once the scene is known to exist, so falling back to the level list
// leaves the current mode in place.
void GUIManager::loadNextMode() {
  const MODEINFO* next = RAMMode::keyModeNext.empty() ? nullptr : RAMMode::_MODEINFO(RAMMode::keyModeNext);
  if (!next || !sceneAvailable(next->keyMode + "_1")) {
    openLevelList();  // after the last mode there is no next one
    return;
  }
  RAMMode::nameMode = next->keyMode;
  RAMMode::maxlevel = next->maxLevel;
  RAMMode::keyModeNext = next->keyNext;
  RAMMode::nameUI = next->nameUI;
  sb::rt().loadScene(RAMMode::nameMode + "_1");
  RAMMode::nameLevel = "1";
  // After a win unlockNextMode has stored 4 here, which makes this a first attempt. Any other
  // non-zero state means the level was completed before, hence a replay.
  const std::int32_t state = sb::store().getInt(RAMMode::nameMode + "1");
  RAMMode::replay = state != 0 && state != kUnlocked;
}

// From level "7" of mode "abc" this loads the scene "abc_8" and uses the store key "abc8", without
// the underscore. State 0 is raised to 4 and counts as a first attempt, as does 4 itself; other
// values make it a replay.
void GUIManager::loadNextLevelOfMode() {
  const std::string next = std::to_string(levelNumber(RAMMode::nameLevel) + 1);
  if (!sceneAvailable(RAMMode::nameMode + "_" + next)) {
    sb::log::error("Level " + RAMMode::nameMode + "_" + next + " is missing: back to the level list");
    openLevelList();
    return;
  }
  sb::rt().loadScene(RAMMode::nameMode + "_" + next);
  RAMMode::nameLevel = next;
  const std::string key = RAMMode::nameMode + next;
  const std::int32_t state = sb::store().getInt(key);
  if (state == 0) {
    sb::store().setInt(key, kUnlocked);
    sb::store().flush();
    RAMMode::replay = false;
  } else {
    RAMMode::replay = state != kUnlocked;
  }
}

void GUIManager::click_ToLevels() {
  if (leaving_) return;
  leaving_ = true;
  stopMusic();
  if (fadeScript) fadeScript->loadOut(kFadeToLevels);
  start(delayLoad_ToLevel());
}

sb::Routine GUIManager::delayLoad_ToLevel() {
  co_await sb::WaitReal{kToLevelsDelay};
  // This way out bypasses loadNextLevelOfMode, so the level just earned is opened here. On the
  // last level unlockNextMode did that at the win. openLevelList flushes the store for both
  // writes.
  if (BadLogic::win && !endMode) {
    const std::string key = RAMMode::nameMode + std::to_string(levelNumber(RAMMode::nameLevel) + 1);
    if (sb::store().getInt(key) == 0) sb::store().setInt(key, kUnlocked);
  }
  openLevelList();
}

// Loads the same scene as ToMainMenu; the stored "ToLevel" is what sets the two apart, so it is
// written before the load.
void GUIManager::openLevelList() {
  sb::store().setInt("ToLevel", 1);
  sb::store().flush();
  sb::rt().loadScene(kMenuScene);
}

void GUIManager::ToMainMenu() {
  if (leaving_) return;
  leaving_ = true;
  stopMusic();
  if (fadeScript) fadeScript->loadOut(kFadeToMenu);
  start(delay_loadTomenu());
}

sb::Routine GUIManager::delay_loadTomenu() {
  co_await sb::WaitReal{kToMenuDelay};
  sb::rt().loadScene(kMenuScene);
}

// ---------------------------------------------------------------------------------------------------
// Revive and the rewarded video

void GUIManager::revivePlayer() {
  if (BadLogic::win || !PlayerMovement::Instance) return;  // only a lost match is revived
  show(endGameScript, false);
  BadLogic::lose = false;
  BadLogic::pause = false;
  if (MusicManager::Instance) MusicManager::Instance->playClipBG();
  setTimeScale(normalTimeScale());
  PlayerMovement::Instance->revivePlayer();
  ended_ = false;
  start(delay_afterRevive());
}

// The revive brings back only the in-play HUD group. Once the fighter stands again the pause button returns,
// and an arena emptied while the player lay dead is won at last.
sb::Routine GUIManager::delay_afterRevive() {
  for (;;) {
    co_await sb::NextFrame{};
    // Looked up again each frame, since the player may be destroyed during the wait; the routine
    // then ends. A player without a HealthScript counts as standing, so the loop cannot wait
    // forever.
    const PlayerMovement* player = PlayerMovement::Instance.get();
    if (!player) co_return;
    const HealthScript* health = player->healthPlayer.get();
    if (!health || (!health->deathed && !health->inRevive)) break;
  }
  if (BadLogic::lose) co_return;  // died again meanwhile
  if (GUIScreenSpace* h = hud()) show(h->btnPause, true);
  EnemiesManager* roster = EnemiesManager::Instance.get();
  if (roster && roster->nothingLeftToKill()) roster->startVictory();
}

void GUIManager::showVideoAds() {
  const sb::Ref<GUIManager> self(this);
  match_ads::showRewardedVideo([self](bool completed, const std::string& advertiser) {
    if (self) self->CompleteMethod(completed, advertiser);
  });
}

// Both arguments are ignored: the level restarts whether the video was completed or not, and also
// when there is no ad service to show one.
void GUIManager::CompleteMethod(bool, const std::string&) { click_Restart(); }

// ---------------------------------------------------------------------------------------------------
// Joystick side

void GUIManager::setInfoJoy() {
  if (GUIScreenSpace* h = hud()) h->changeToLeft(!joystickIsLeft);
  show(btnJoyLeft, !joystickIsLeft);
  show(btnJoyRight, joystickIsLeft);
}

// Does nothing when the side is already set, which spares a store write. The flush keeps the
// choice for the next match, where onFirstFrame reads it.
void GUIManager::changeJoyToLeft() {
  if (joystickIsLeft) return;
  joystickIsLeft = true;
  sb::store().setInt("JOY_LEFT", 1);
  sb::store().flush();
  setInfoJoy();
}

void GUIManager::changeJoyToRight() {
  if (!joystickIsLeft) return;
  joystickIsLeft = false;
  sb::store().setInt("JOY_LEFT", 0);
  sb::store().flush();
  setInfoJoy();
}

SB_COMPONENT(GUIManager);
SB_UI_ACTION(GUIManager, SkipMission);
SB_UI_ACTION(GUIManager, click_Pause);
SB_UI_ACTION(GUIManager, click_UnPause);
SB_UI_ACTION(GUIManager, click_Restart);
SB_UI_ACTION(GUIManager, click_NextLevel);
SB_UI_ACTION(GUIManager, click_ToLevels);
SB_UI_ACTION(GUIManager, ToMainMenu);
SB_UI_ACTION(GUIManager, revivePlayer);
SB_UI_ACTION(GUIManager, showVideoAds);
SB_UI_ACTION(GUIManager, changeJoyToLeft);
SB_UI_ACTION(GUIManager, changeJoyToRight);
SB_UI_ACTION(GUIManager, setInfoJoy);
