/*
 * Shows the running match and hands control back to GUIManager when the countdown is over. The
 * play group and pause button start hidden; startCountReady shows the group, and delayCountdown
 * counts on real time, calls GUIManager::offReady and only then shows the pause button. From there
 * onFrame adds up play time until the match is paused, won or lost. GUIManager in turn hides and
 * shows the same objects through Instance.
 */
#include "match/GUIScreenSpace.h"

#include <cmath>

#include "camera/SlowMotionScript.h"
#include "fighter/BadLogic.h"
#include "match/CountdownReadyEffect.h"
#include "match/GUIManager.h"
#include "menus/CoinManager.h"
#include "menus/MusicManager.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/show_object.h"
#include "platform/ui/ui_actions.h"

namespace {
using sb::show;

constexpr double kCountdownStep = 1.0;  // seconds of real time between "3", "2", "1", "GO!" and play

}  // namespace

void GUIScreenSpace::describe(sb::FieldTable<GUIScreenSpace>& t) {
  t.field("txtTime", &GUIScreenSpace::txtTime)
      .field("txtCoin", &GUIScreenSpace::txtCoin)
      .field("countdownready", &GUIScreenSpace::countdownready)
      .field("panelWin_Lose", &GUIScreenSpace::panelWin_Lose)
      .field("GUIPlay", &GUIScreenSpace::GUIPlay)
      .field("btnPause", &GUIScreenSpace::btnPause)
      .field("CanvasPlayerSecond", &GUIScreenSpace::CanvasPlayerSecond)
      .field("canvasJoyLeft", &GUIScreenSpace::canvasJoyLeft)
      .field("canvasJoyRight", &GUIScreenSpace::canvasJoyRight);
}

void GUIScreenSpace::onCreate() {
  if (!Instance) Instance = this;
  timer = 0;
  setCoin(CoinManager::coin);
  show(GUIPlay, false);
  // The presence of the second player's canvas is what marks a two-player level here.
  twoPlayer = static_cast<bool>(CanvasPlayerSecond);
  show(btnPause, false);
}

void GUIScreenSpace::onFirstFrame() {
  // Waits for the first frame so that GUIManager::onCreate has had its chance to set Instance; the
  // search covers the case where it is still empty.
  const GUIManager* gui = GUIManager::Instance ? GUIManager::Instance.get() : sb::rt().findObjectOfType<GUIManager>(true);
  endLessMode = gui && gui->EndlessMode;
  if (endLessMode) {
    if (txtCoin) txtCoin->object().setActive(false);
    const sb::SceneObject* title = object().findChild("GUIPlay/txtTitle");
    txtTitleTime = title ? title->getComponent<sb::UiLabel>() : nullptr;
    if (txtTitleTime) txtTitleTime->setText("kill :");
  }
  if (twoPlayer) show(CanvasPlayerSecond, false);
}

void GUIScreenSpace::onFrame() {
  // In the endless level txtTime belongs to the kill count, so the clock must not write over it.
  if (endLessMode || BadLogic::win || BadLogic::lose || BadLogic::pause) return;
  // Scaled time: at a scale of 0.5, two real seconds add one, and at 0 the clock stands still.
  timer += sb::gameTime().deltaTime();
  // Whole seconds, rounded down: 59.9 shows as " 59".
  setTextTime(static_cast<std::int32_t>(std::trunc(timer)));
}

void GUIScreenSpace::setCoin(std::int32_t value) {
  if (txtCoin) txtCoin->setText(std::to_string(value));
}

void GUIScreenSpace::setTextTime(std::int32_t value) {
  if (txtTime) txtTime->setText(" " + std::to_string(value));
}

// ---------------------------------------------------------------------------------------------------
// The ready countdown

void GUIScreenSpace::startCountReady() {
  if (countdownready) countdownready->object().setActive(true);
  show(GUIPlay, true);
  if (twoPlayer) show(CanvasPlayerSecond, true);
  start(delayCountdown());
}

// Four steps of one second make 4 s before play, even when there is no countdown label. The time
// scale is 0 here, so a wait on scaled time would never end.
sb::Routine GUIScreenSpace::delayCountdown() {
  for (const char* step : {"3", "2", "1", "GO!"}) {
    if (countdownready) countdownready->setText(step);
    co_await sb::WaitReal{kCountdownStep};
  }
  if (MusicManager::Instance) MusicManager::Instance->playClipBG();
  if (SlowMotionScript::Instance) SlowMotionScript::Instance->camstart = false;
  if (countdownready) {
    if (countdownready->txtNumber) countdownready->txtNumber->object().setActive(false);
    countdownready->object().setActive(false);
  }
  if (GUIManager::Instance) GUIManager::Instance->offReady();
  // Comes last, so the match cannot be paused with this button during the countdown.
  show(btnPause, true);
}

// ---------------------------------------------------------------------------------------------------
// Banners, pause, joystick side

void GUIScreenSpace::showBanner(const std::string& text) {
  if (panelWin_Lose) panelWin_Lose->setText(text);
}

void GUIScreenSpace::setTextOnWin() { showBanner("WIN!"); }
void GUIScreenSpace::setTextOnLose() { showBanner("LOSE!"); }
// For "1" the banner reads "Player 1 win !".
void GUIScreenSpace::setTextSoloMode(std::string player) { showBanner("Player " + player + " win !"); }
void GUIScreenSpace::setTextOnCompletedMode(const std::string& text) { showBanner(text); }

void GUIScreenSpace::clickPause() {
  if (GUIManager::Instance) GUIManager::Instance->click_Pause();
}

// Shows one canvas and hides the other. Without a left canvas the right one is left alone too.
void GUIScreenSpace::changeToLeft(bool state) {
  if (!canvasJoyLeft) return;
  canvasJoyLeft->setActive(state);
  show(canvasJoyRight, !state);
}

SB_COMPONENT(GUIScreenSpace);
SB_UI_ACTION(GUIScreenSpace, clickPause);
