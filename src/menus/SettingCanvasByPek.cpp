/*
 * In a frame where the input service reports the pointer pressed, puts the joystick's base at the
 * pointer; otherwise the base stays where it is.
 */
#include "menus/SettingCanvasByPek.h"

#include "platform/input/input_service.h"
#include "platform/runtime/scene_object.h"

void SettingCanvasByPek::describe(sb::FieldTable<SettingCanvasByPek>& t) {
  t.field("JoystickMain", &SettingCanvasByPek::JoystickMain);
}

void SettingCanvasByPek::onFrame() {
  const sb::InputService* input = sb::InputService::find();
  if (!input || !input->pointerPressed() || !JoystickMain) return;
  JoystickMain->setScreenPosition(input->pointerPosition());
}

SB_COMPONENT(SettingCanvasByPek);
