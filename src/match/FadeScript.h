#pragma once
// A full-screen image that fades a scene in and out on real time, with a click blocker that swallows touches
// while a fade runs and after a fade-out (a scene load follows it).
#include <cstdint>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"  // before fields.h: its reference codec needs the full type
#include "platform/runtime/fields.h"
#include "platform/ui/ui_image.h"

class FadeScript : public sb::Behavior {
 public:
  sb::Ref<sb::SceneObject> blockClick;
  sb::Ref<sb::UiImage> img;
  float timer = 0;    // seconds of the running fade-in
  float timerII = 0;  // seconds of the running fade-out
  float timeMax = 0;
  bool isLoadIn = false;
  bool isLoadOut = false;
  sb::Color32 colorNormal{0, 0, 0, 255};
  sb::Color32 colorTemp{0, 0, 0, 255};

  static void describe(sb::FieldTable<FadeScript>& t);

  void loadIn(float duration);
  void loadOut(float duration);
  void setAlpha(std::uint8_t value);
  void offblock();

  void onCreate() override;
  void onFrame() override;

 private:
  double startedAt_ = 0;  // real time at the start of the running fade
};
