#pragma once
// The match controller: freezes the scene and fades it in, offers the tutorial or the mission panel, runs
// the countdown, pause and resume, and at the end shows the end screen, judges the missions, unlocks the next
// mode and leaves for the next level, the level list or the menu. Also the revive, the restart, the endless
// level's rewarded video and the joystick side.
#include <cstdint>
#include <string>

#include "platform/runtime/scene_object.h"  // before fields.h: its reference codec needs the full type
#include "platform/runtime/fields.h"
#include "platform/ui/ui_button.h"

class EndGameScript;
class PauseGameScript;
class FadeScript;

class GUIManager : public sb::Behavior {
 public:
  static inline sb::Ref<GUIManager> Instance;
  sb::Ref<EndGameScript> endGameScript;
  sb::Ref<PauseGameScript> pauseGameScript;
  sb::Ref<sb::SceneObject> MissionPanel;
  sb::Ref<FadeScript> fadeScript;
  bool modeBoxer = false;  // the boxer variant of the two-player mode
  bool EndlessMode = false;
  sb::Ref<sb::SceneObject> cam;  // the main camera's object
  bool endMode = false;          // the level is the last of its mode
  sb::Ref<sb::UiButton> btnVideoAds;
  bool TwoPlayerSolo = false;   // a two-player level
  bool joystickIsLeft = false;  // "JOY_LEFT" non-zero: the joystick sits on the right-hand canvas
  sb::Ref<sb::SceneObject> btnJoyLeft;
  sb::Ref<sb::SceneObject> btnJoyRight;

  static void describe(sb::FieldTable<GUIManager>& t);

  void SkipMission();
  void offReady();
  void OnCompleted();
  // Virtual only while the fight tests' spies override it.
  virtual void OnLose();
  void click_Pause();
  void click_UnPause();
  void click_Restart();
  void click_NextLevel();
  void click_ToLevels();
  void ToMainMenu();
  void revivePlayer();
  void showVideoAds();
  void CompleteMethod(bool completed, const std::string& advertiser);
  void changeJoyToLeft();
  void changeJoyToRight();
  void setInfoJoy();
  void createTutorial();

  void onEnable() override;
  void onCreate() override;
  void onFirstFrame() override;

 private:
  sb::Routine delayFix();
  sb::Routine delay_ReplayLevel();
  sb::Routine showEndAd();
  sb::Routine delayLoadNext();
  sb::Routine delayLoad_ToLevel();
  sb::Routine delay_loadTomenu();
  sb::Routine delay_afterRevive();

  void moveToCamera();
  // The first steps of either end of a match; false when the match has ended already.
  bool beginEnd();
  void unlockNextMode();
  void loadNextMode();
  void loadNextLevelOfMode();
  void openLevelList();

  bool countdownBegun_ = false;  // SkipMission ran
  bool ended_ = false;           // OnCompleted or OnLose ran for this match (a revive clears it)
  bool leaving_ = false;         // a fade-out to another scene is under way
};
