/*
 * Deactivates the parent of its object; an object without a parent is left as it is.
 */
#include "menus/AutoDisableObject.h"

#include "platform/runtime/scene_object.h"
#include "platform/ui/ui_actions.h"

void AutoDisableObject::disableSceneObjectParent() {
  if (sb::SceneObject* parent = object().parent()) parent->setActive(false);
}

SB_UI_ACTION(AutoDisableObject, disableSceneObjectParent);
SB_COMPONENT(AutoDisableObject);
