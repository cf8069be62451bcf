/*
 * Lets the player choose the side of the joystick and keeps the choice in the store under
 * "JOY_LEFT". The first frame hides the sub-panel and shows the stored side; the two clickActive
 * handlers switch the four side objects, save the choice and update isJoyRight.
 */
#include "menus/OptionManager.h"

#include "platform/runtime/show_object.h"
#include "platform/store/store.h"
#include "platform/ui/ui_actions.h"

using sb::show;

void OptionManager::describe(sb::FieldTable<OptionManager>& t) {
  t.field("JoyLeft", &OptionManager::JoyLeft)
      .field("btnLeft", &OptionManager::btnLeft)
      .field("JoyRight", &OptionManager::JoyRight)
      .field("btnRight", &OptionManager::btnRight)
      .field("GUI_OPJoy", &OptionManager::GUI_OPJoy);
}

void OptionManager::onFirstFrame() {
  show(GUI_OPJoy, false);
  const std::int32_t v = sb::store().getInt("JOY_LEFT");
  isJoyRight = v != 0;
  // The same pairing as in the click handlers: a stored 0 shows JoyRight and btnLeft, another
  // value shows JoyLeft and btnRight. Change them together.
  show(JoyRight, !isJoyRight);
  show(btnLeft, !isJoyRight);
  show(JoyLeft, isJoyRight);
  show(btnRight, isJoyRight);
}

void OptionManager::clickActiveLeft() {
  show(JoyLeft, false);
  show(JoyRight, true);
  sb::store().setInt("JOY_LEFT", 0);
  sb::store().flush();
  isJoyRight = false;
  show(btnLeft, true);
  show(btnRight, false);
}

void OptionManager::clickActiveRight() {
  show(JoyRight, false);
  show(JoyLeft, true);
  sb::store().setInt("JOY_LEFT", 1);
  sb::store().flush();
  isJoyRight = true;
  show(btnRight, true);
  show(btnLeft, false);
}

void OptionManager::clickOpJoy() { show(GUI_OPJoy, true); }

void OptionManager::clickBack() { show(GUI_OPJoy, false); }

SB_UI_ACTION(OptionManager, clickActiveLeft);
SB_UI_ACTION(OptionManager, clickActiveRight);
SB_UI_ACTION(OptionManager, clickOpJoy);
SB_UI_ACTION(OptionManager, clickBack);
SB_COMPONENT(OptionManager);
