#pragma once
// Shows a spark burst from its pool at every hit that damages a body part.
#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "camera/CreateObjectPooling.h"
#include "platform/runtime/fields.h"

class HiAManScript : public sb::Behavior {
 public:
  static inline HiAManScript* Instance = nullptr;
  sb::Ref<CreateObjectPooling> ob;

  static void describe(sb::FieldTable<HiAManScript>& t);

  // Virtual only while the fight tests' spies override them (see NOTES.md).
  virtual void play(sb::Vec3 pos);

  void onCreate() override;
  void onDestroy() override;
  ~HiAManScript() override {
    if (Instance == this) Instance = nullptr;
  }
};
