#pragma once
// The match HUD: timer (the kill counter in the endless level), coins, pause button, joystick canvases, the
// second player's controls, the ready countdown "3", "2", "1", "GO!" and the result banner.
#include <cstdint>
#include <string>

#include "platform/runtime/scene_object.h"  // before fields.h: its reference codec needs the full type
#include "platform/runtime/fields.h"
#include "platform/ui/ui_label.h"

class CountdownReadyEffect;

class GUIScreenSpace : public sb::Behavior {
 public:
  bool twoPlayer = false;  // CanvasPlayerSecond is present
  static inline sb::Ref<GUIScreenSpace> Instance;
  sb::Ref<sb::UiLabel> txtTime;
  sb::Ref<sb::UiLabel> txtCoin;
  float timer = 0;  // seconds of scaled play; the time mission reads it
  sb::Ref<CountdownReadyEffect> countdownready;
  sb::Ref<CountdownReadyEffect> panelWin_Lose;
  sb::Ref<sb::SceneObject> GUIPlay;  // the in-play HUD group
  sb::Ref<sb::SceneObject> btnPause;
  sb::Ref<sb::SceneObject> CanvasPlayerSecond;
  bool endLessMode = false;
  sb::Ref<sb::UiLabel> txtTitleTime;
  sb::Ref<sb::SceneObject> canvasJoyLeft;
  sb::Ref<sb::SceneObject> canvasJoyRight;

  static void describe(sb::FieldTable<GUIScreenSpace>& t);

  void setCoin(std::int32_t value);
  void setTextTime(std::int32_t value);
  void setTextOnWin();
  void setTextOnCompletedMode(const std::string& text);
  void clickPause();
  void changeToLeft(bool state);
  // Virtual only while the fight and camera tests' spies override them.
  virtual void setTextSoloMode(std::string player);  // "Player " + player + " win !"
  virtual void setTextOnLose();
  virtual void startCountReady();

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;

 private:
  sb::Routine delayCountdown();
  void showBanner(const std::string& text);
};
