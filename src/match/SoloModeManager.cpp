/*
 * Switches a two-player level between play, pause and result by showing one panel and hiding the
 * others. The second player's canvas goes away on pause and at the end, and click_Resume is what
 * brings it back here. Unpausing, restarting and leaving are handed to the match controller;
 * without one, only the panels change.
 */
#include "match/SoloModeManager.h"

#include "match/GUIManager.h"
#include "match/GUIScreenSpace.h"
#include "platform/runtime/show_object.h"
#include "platform/ui/ui_actions.h"

void SoloModeManager::describe(sb::FieldTable<SoloModeManager>& t) {
  t.field("guiMan", &SoloModeManager::guiMan)
      .field("SoloModeEndgame", &SoloModeManager::SoloModeEndgame)
      .field("SoloModePauseGame", &SoloModeManager::SoloModePauseGame)
      .field("CanvasPlayer2", &SoloModeManager::CanvasPlayer2)
      .field("txtTitle", &SoloModeManager::txtTitle);
}

// The assigned controller wins; the registered one is the fallback.
GUIManager* SoloModeManager::controller() const {
  return guiMan ? guiMan.get() : GUIManager::Instance.get();
}

void SoloModeManager::onFirstFrame() {
  if (!Instance) Instance = this;
  sb::show(SoloModeEndgame, false);
  sb::show(SoloModePauseGame, false);
}

// For numberPlayer "2" the title reads "player 2 win !". The play HUD is hidden as well, so that
// only the result remains.
void SoloModeManager::_OnEndGame(const std::string& numberPlayer) {
  if (txtTitle) txtTitle->setText("player " + numberPlayer + " win !");
  sb::show(SoloModeEndgame, true);
  sb::show(SoloModePauseGame, false);
  sb::show(CanvasPlayer2, false);
  if (GUIScreenSpace* hud = GUIScreenSpace::Instance.get()) sb::show(hud->GUIPlay, false);
}

void SoloModeManager::clickPause() {
  sb::show(SoloModePauseGame, true);
  sb::show(SoloModeEndgame, false);
  sb::show(CanvasPlayer2, false);
}

void SoloModeManager::click_Resume() {
  sb::show(SoloModePauseGame, false);
  if (GUIManager* gm = controller()) gm->click_UnPause();
  sb::show(CanvasPlayer2, true);
}

void SoloModeManager::click_Menu() {
  sb::show(SoloModeEndgame, false);
  if (GUIManager* gm = controller()) gm->ToMainMenu();
}

void SoloModeManager::click_Retry() {
  sb::show(SoloModeEndgame, false);
  if (GUIManager* gm = controller()) gm->click_Restart();
}

// Reset and retry are the same restart, kept as two actions for buttons to name.
void SoloModeManager::click_Reset() { click_Retry(); }

SB_COMPONENT(SoloModeManager);
SB_UI_ACTION(SoloModeManager, click_Menu);
SB_UI_ACTION(SoloModeManager, click_Retry);
SB_UI_ACTION(SoloModeManager, click_Resume);
SB_UI_ACTION(SoloModeManager, click_Reset);
SB_UI_ACTION(SoloModeManager, clickPause);
