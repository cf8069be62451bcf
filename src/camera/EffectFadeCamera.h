#pragma once
// The menu's camera transition: flies the camera towards one of two points and snaps it back home.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/render/camera.h"
#include "platform/runtime/fields.h"

class EffectFadeCamera : public sb::Behavior {
 public:
  static inline EffectFadeCamera* Instance = nullptr;
  sb::Ref<sb::Camera> camMain;
  sb::Vec3 From{};
  std::vector<sb::Vec3> To{2};
  float duration = 0;  // the most the camera moves in one frame, in world units
  bool playEffect = false;
  sb::Vec3 target{};

  static void describe(sb::FieldTable<EffectFadeCamera>& t);

  void PlayEffect(std::int32_t index);

  void onFirstFrame() override;
  void onFrame() override;
  void onDestroy() override;
  ~EffectFadeCamera() override {
    if (Instance == this) Instance = nullptr;
  }
};
