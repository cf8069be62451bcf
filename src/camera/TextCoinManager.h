/*
 * Callers go through Instance, which is set in the same first-frame step that fills Gos, so a
 * non-null Instance means the pool set-up has at least begun.
 */
#pragma once
// The floating coin rewards of kills, from a pool of text copies.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class TextCoinManager : public sb::Behavior {
 public:
  static inline TextCoinManager* Instance = nullptr;
  sb::TemplateRef pref;
  std::vector<sb::Ref<sb::SceneObject>> Gos;
  std::int32_t maxNum = 0;

  static void describe(sb::FieldTable<TextCoinManager>& t);

  void playEffect(sb::Vec3 pos, std::string txt);

  void onFirstFrame() override;
  void onDestroy() override;
  // Repeats the check of onDestroy, so Instance cannot dangle if the object is deleted without
  // that call.
  ~TextCoinManager() override {
    if (Instance == this) Instance = nullptr;
  }
};
