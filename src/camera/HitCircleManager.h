#pragma once
// Pooled hit circles, as the fighter code sees it. Interim interface: the combat-feel issue implements it.
#include <string>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class HitCircleManager : public sb::Behavior {
 public:
  static inline HitCircleManager* Instance = nullptr;
  virtual void playHit(sb::Vec3 pos) = 0;

  // A destroyed manager must not stay reachable.
  ~HitCircleManager() override {
    if (Instance == this) Instance = nullptr;
  }
};
