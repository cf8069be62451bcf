#pragma once
// The pause and result panels of the two-player levels.
#include <string>

#include "platform/runtime/fields.h"
#include "platform/ui/ui_label.h"

class GUIManager;

class SoloModeManager : public sb::Behavior {
 public:
  static inline sb::Ref<SoloModeManager> Instance;  // set before the first frame when none is registered
  sb::Ref<GUIManager> guiMan;
  sb::Ref<sb::SceneObject> SoloModeEndgame;    // the result panel
  sb::Ref<sb::SceneObject> SoloModePauseGame;  // the pause panel
  sb::Ref<sb::SceneObject> CanvasPlayer2;      // the second player's controls
  sb::Ref<sb::UiLabel> txtTitle;

  static void describe(sb::FieldTable<SoloModeManager>& t);

  void onFirstFrame() override;

  void _OnEndGame(const std::string& numberPlayer);  // "player " + numberPlayer + " win !"
  void clickPause();
  void click_Resume();
  void click_Menu();
  void click_Retry();
  void click_Reset();

 private:
  GUIManager* controller() const;  // guiMan, else the scene's controller
};
