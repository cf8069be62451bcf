/*
 * Switches off this component's own object, or its parent if there is one, through two registered
 * UI actions.
 */
#include "menus/EventAnimBasic.h"

#include "platform/runtime/scene_object.h"
#include "platform/ui/ui_actions.h"

void EventAnimBasic::disableGo() { object().setActive(false); }

void EventAnimBasic::disableGoParent() {
  if (sb::SceneObject* parent = object().parent()) parent->setActive(false);
}

SB_UI_ACTION(EventAnimBasic, disableGo);
SB_UI_ACTION(EventAnimBasic, disableGoParent);
SB_COMPONENT(EventAnimBasic);
