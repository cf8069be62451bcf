#pragma once
// Pooled hit flashes, as the fighter code sees it. Interim interface: the combat-feel issue implements it.
#include <string>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class HiAManScript : public sb::Behavior {
 public:
  static inline HiAManScript* Instance = nullptr;
  virtual void play(sb::Vec3 pos) = 0;

  // A destroyed manager must not stay reachable.
  ~HiAManScript() override {
    if (Instance == this) Instance = nullptr;
  }
};
