#pragma once
// Shows a hit ring from its pool at every hit that damages a body part.
#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "camera/CreateObjectPooling.h"
#include "platform/runtime/fields.h"

class HitCircleManager : public sb::Behavior {
 public:
  static inline HitCircleManager* Instance = nullptr;
  sb::Ref<CreateObjectPooling> ob;

  static void describe(sb::FieldTable<HitCircleManager>& t);

  // Virtual only while the fight tests' spies override them (see NOTES.md).
  virtual void playHit(sb::Vec3 pos);

  void onFirstFrame() override;
  void onDestroy() override;
  ~HitCircleManager() override {
    if (Instance == this) Instance = nullptr;
  }
};
