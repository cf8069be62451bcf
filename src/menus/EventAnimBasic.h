#pragma once
// Hides its own object or its parent, from an animation's end or a button.
#include "platform/runtime/fields.h"

class EventAnimBasic : public sb::Behavior {
 public:
  void disableGo();
  void disableGoParent();
};
