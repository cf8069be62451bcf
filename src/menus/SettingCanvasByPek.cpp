#include "menus/SettingCanvasByPek.h"

#include "platform/input/input_service.h"

void SettingCanvasByPek::onFrame() {
  const sb::InputService* input = sb::InputService::find();
  if (!input || !input->pointerPressed() || !JoystickMain) return;
  JoystickMain->setScreenPosition(input->pointerPosition());
}

SB_COMPONENT(SettingCanvasByPek);
