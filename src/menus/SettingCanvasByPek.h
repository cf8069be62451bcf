#pragma once
// SettingCanvasByPek: keeps the joystick's base under the finger.
#include "platform/runtime/fields.h"
#include "platform/ui/ui_rect.h"

class SettingCanvasByPek : public sb::Behavior {
 public:
  sb::Ref<sb::UiRect> JoystickMain;  // the joystick's base
  static void describe(sb::FieldTable<SettingCanvasByPek>& t);

  void onFrame() override;
};
