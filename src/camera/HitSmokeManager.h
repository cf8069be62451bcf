#pragma once
// Smoke puffs of clashes and weapon strikes, from their pool, with the hit sound. Puffs closer than a
// world unit to the last one are skipped, so a grinding contact does not fill the screen.
#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "camera/CreateObjectPooling.h"
#include "platform/runtime/fields.h"

class HitSmokeManager : public sb::Behavior {
 public:
  static inline HitSmokeManager* Instance = nullptr;
  sb::Ref<CreateObjectPooling> ob;
  sb::Vec3 posLate{0, 0, 0};

  static void describe(sb::FieldTable<HitSmokeManager>& t);

  // Virtual only while the fight tests' spies override them (see NOTES.md).
  virtual void playEffect(sb::Vec3 pos);

  void onFirstFrame() override;
  void onDestroy() override;
  ~HitSmokeManager() override {
    if (Instance == this) Instance = nullptr;
  }
};
