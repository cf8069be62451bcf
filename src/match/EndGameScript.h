#pragma once
// The end screen of single-player and endless levels: win or lose title, the next-level button, and the endless
// page with this run's kills and the best kill score kept under "BESTKILL".
#include <cstdint>

#include "platform/runtime/fields.h"
#include "platform/ui/ui_label.h"

class EndGameScript : public sb::Behavior {
 public:
  sb::Ref<sb::SceneObject> titleLose, titleWin;
  sb::Ref<sb::SceneObject> btnNextLevel;
  sb::Ref<sb::SceneObject> endgameNormal;  // the page of single-player levels
  sb::Ref<sb::SceneObject> endLessModeGo;  // the page of the endless level
  sb::Ref<sb::UiLabel> txtBestkill;
  sb::Ref<sb::UiLabel> txtCurrentkill;

  static void describe(sb::FieldTable<EndGameScript>& t);

  void onFirstFrame() override;  // hides the screen until the controller shows it

  void onWin();
  void _onLose(bool endlessMode);
  void getBestKill();

  // Stores score under "BESTKILL" (and flushes) when it beats the stored best; returns the best. The endless
  // spawner calls it at every new kill, so a run left through the pause screen keeps its record.
  static std::int32_t keepBestKill(std::int32_t score);
};
