#pragma once
// Pooled floating hit texts, as the fighter code sees it. Interim interface: the combat-feel issue implements it.
#include <string>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class SkillTextManager : public sb::Behavior {
 public:
  static inline SkillTextManager* Instance = nullptr;
  virtual void playEffect(sb::Vec3 pos, std::string txt) = 0;

  // A destroyed manager must not stay reachable.
  ~SkillTextManager() override {
    if (Instance == this) Instance = nullptr;
  }
};
