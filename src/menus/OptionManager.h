#pragma once
// The joystick-side chooser of the options panel and its sub-panel. "JOY_LEFT" 0 puts the match joystick on
// the left, anything else on the right. JoyLeft / JoyRight are the choices offered (shown when the stick is
// on the other side), btnLeft / btnRight show the side chosen.
#include "platform/runtime/fields.h"

class OptionManager : public sb::Behavior {
 public:
  bool isJoyRight = false;
  sb::Ref<sb::SceneObject> JoyLeft;
  sb::Ref<sb::SceneObject> btnLeft;
  sb::Ref<sb::SceneObject> JoyRight;
  sb::Ref<sb::SceneObject> btnRight;
  sb::Ref<sb::SceneObject> GUI_OPJoy;
  static void describe(sb::FieldTable<OptionManager>& t);

  void clickActiveLeft();
  void clickActiveRight();
  void clickOpJoy();
  void clickBack();

  void onFirstFrame() override;
};
