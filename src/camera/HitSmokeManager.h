#pragma once
// Pooled hit smoke, as the fighter code sees it. Interim interface: the combat-feel issue implements it.
#include <string>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class HitSmokeManager : public sb::Behavior {
 public:
  static inline HitSmokeManager* Instance = nullptr;
  virtual void playEffect(sb::Vec3 pos) = 0;

  // A destroyed manager must not stay reachable.
  ~HitSmokeManager() override {
    if (Instance == this) Instance = nullptr;
  }
};
