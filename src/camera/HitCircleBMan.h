#pragma once
// Shows a big shock ring from its pool where a fighter dies.
#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "camera/CreateObjectPooling.h"
#include "platform/runtime/fields.h"

class HitCircleBMan : public sb::Behavior {
 public:
  static inline HitCircleBMan* Instance = nullptr;
  sb::Ref<CreateObjectPooling> ob;

  static void describe(sb::FieldTable<HitCircleBMan>& t);

  // Virtual only while the fight tests' spies override them (see NOTES.md).
  virtual void play(sb::Vec3 pos);

  void onCreate() override;
  void onDestroy() override;
  ~HitCircleBMan() override {
    if (Instance == this) Instance = nullptr;
  }
};
