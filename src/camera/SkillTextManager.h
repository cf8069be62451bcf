#pragma once
// The floating names of scored hits ("HEAD KICK"), from a pool of text copies.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class SkillTextManager : public sb::Behavior {
 public:
  static inline SkillTextManager* Instance = nullptr;
  sb::TemplateRef pref;
  std::vector<sb::Ref<sb::SceneObject>> Gos;
  std::int32_t maxNum = 0;

  static void describe(sb::FieldTable<SkillTextManager>& t);

  // Virtual only while the fight tests' spies override them (see NOTES.md).
  virtual void playEffect(sb::Vec3 pos, std::string txt);

  void onFirstFrame() override;
  void onDestroy() override;
  ~SkillTextManager() override {
    if (Instance == this) Instance = nullptr;
  }
};
