#pragma once
// Leg-spacing corrector on a fighter's left upper leg: whenever the two upper legs' force points come
// closer than minRange, both legs are pushed back apart along the line they had at set-up, at most once
// per 0.5 s of real time.
#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class SwapColorOnHit;

class FixLegContact : public sb::Behavior {
 public:
  sb::Ref<SwapColorOnHit> swapMain;
  sb::Ref<SwapColorOnHit> swapMain_2;
  sb::Ref<SwapColorOnHit> swapDual;
  sb::Ref<SwapColorOnHit> swapDual_2;
  sb::Ref<sb::SceneObject> pointMain;
  sb::Ref<sb::SceneObject> pointDual;
  float minRange = 0.9f;
  float distance = 0;
  bool checking = false;
  sb::Ref<sb::SceneObject> transMainDirec;
  sb::Ref<sb::SceneObject> transDualDirec;
  sb::TemplateRef pref;
  bool ignore = false;  // a correction was applied less than 0.5 s ago

  static void describe(sb::FieldTable<FixLegContact>& t);

  // Creates the two markers and finds the lower legs; the creator fills the references first.
  void SetOnStart();

  void onCreate() override;
  void onFrame() override;
  void onDisable() override;

 private:
  sb::Routine delay_Ignore();

  void loadPref();
  sb::SceneObject& makeMarker(const char* name, sb::SceneObject& at, sb::SceneObject& parent);
  void correct();
};
