#pragma once
// Shows a big burst from its pool where a fighter dies, over the shock ring.
#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "camera/CreateObjectPooling.h"
#include "platform/runtime/fields.h"

class HitBMan : public sb::Behavior {
 public:
  static inline HitBMan* Instance = nullptr;
  sb::Ref<CreateObjectPooling> ob;

  static void describe(sb::FieldTable<HitBMan>& t);

  // Virtual only while the fight tests' spies override them (see NOTES.md).
  virtual void play(sb::Vec3 pos);

  void onCreate() override;
  void onDestroy() override;
  ~HitBMan() override {
    if (Instance == this) Instance = nullptr;
  }
};
