#pragma once
// The two-page tutorial overlay ("canvasTutorial"): page one explains the joystick and chooses its side, page
// two the controls. Closing it brings up the mission panel; "never show again" closes it for good.
#include <vector>

#include "platform/runtime/fields.h"
#include "platform/ui/ui_image.h"

class TutorialManager : public sb::Behavior {
 public:
  sb::Ref<sb::SceneObject> joystickTip;  // page one
  sb::Ref<sb::SceneObject> ControlTip;   // page two
  sb::Ref<sb::SceneObject> btnNext;      // shown on page one only
  sb::Ref<sb::SceneObject> panelBlockLeft, panelBlockRight;  // the cover of the side not chosen is shown
  sb::Ref<sb::UiImage> statusA, statusB;                     // page indicators
  std::vector<sb::Color> spr = std::vector<sb::Color>(2);    // indicator looks: [0] page shown, [1] the other
  bool inTipJoy = false;
  bool isJoyLeft = false;

  static void describe(sb::FieldTable<TutorialManager>& t);

  void onFirstFrame() override;

  void TipJoystick();
  void TipControl();
  void dragging();
  void setJoyLeft();
  void setJoyRight();
  void saveDateJoyLeft(bool state);
  void SendInfoToGUI();
  void clickDone();
  void NeverShowAgain();

 private:
  void showPage(bool pageOne);
  void close();  // the overlay goes, the mission panel comes up; once
  bool closed_ = false;
};
