#pragma once
// Hides its parent object, from an animation's end or a button.
#include "platform/runtime/fields.h"

class AutoDisableObject : public sb::Behavior {
 public:
  void disableSceneObjectParent();
};
