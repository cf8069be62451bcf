#pragma once
// The endless spawner, as the fighter code sees it. Interim interface: the enemy spawner issue implements it.
#include <string>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class EndlessModeManager : public sb::Behavior {
 public:
  static inline EndlessModeManager* Instance_ = nullptr;
  virtual void _GetEnemy(sb::Vec3 position) = 0;

  // A destroyed manager must not stay reachable.
  ~EndlessModeManager() override {
    if (Instance_ == this) Instance_ = nullptr;
  }
};
