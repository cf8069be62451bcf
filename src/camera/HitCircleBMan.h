#pragma once
// Pooled death circles, as the fighter code sees it. Interim interface: the combat-feel issue implements it.
#include <string>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class HitCircleBMan : public sb::Behavior {
 public:
  static inline HitCircleBMan* Instance = nullptr;
  virtual void play(sb::Vec3 pos) = 0;

  // A destroyed manager must not stay reachable.
  ~HitCircleBMan() override {
    if (Instance == this) Instance = nullptr;
  }
};
