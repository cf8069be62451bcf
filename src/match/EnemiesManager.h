#pragma once
// The enemy roster, as the fighter code sees it. Interim interface: the enemy roster issue implements it.
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class EnemiesManager : public sb::Behavior {
 public:
  static inline EnemiesManager* Instance = nullptr;
  std::vector<sb::Ref<sb::SceneObject>> enemies;  // the match's enemy roots

  virtual void removeEnemy_(sb::Vec3 position) = 0;

  // A destroyed manager must not stay reachable.
  ~EnemiesManager() override {
    if (Instance == this) Instance = nullptr;
  }
};
