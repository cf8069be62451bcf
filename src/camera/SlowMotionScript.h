#pragma once
// The slow-motion and zoom director, as the fighter code sees it. Interim interface: the combat-feel issue implements it.
#include <string>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class SlowMotionScript : public sb::Behavior {
 public:
  static inline SlowMotionScript* Instance = nullptr;
  virtual void _SlowOnHit() = 0;
  virtual void _slowOnDeath() = 0;

  // A destroyed manager must not stay reachable.
  ~SlowMotionScript() override {
    if (Instance == this) Instance = nullptr;
  }
};
