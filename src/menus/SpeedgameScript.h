#pragma once
// The game-speed slider: stores the speed, rounded to one decimal, at every change. The stored value reaches
// play when a level starts.
#include <string>

#include "platform/runtime/fields.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_slider.h"

class SpeedgameScript : public sb::Behavior {
 public:
  sb::Ref<sb::UiSlider> slider;
  sb::Ref<sb::UiLabel> txtInfo;
  static void describe(sb::FieldTable<SpeedgameScript>& t);

  // To one decimal place, halves to even: 1.25 gives 1.2, 1.35 gives 1.4, 0.96 gives 1.
  static float roundSpeed(float v);
  // "gamespeed: " and the value in its shortest decimal form ("gamespeed: 1", "gamespeed: 1.2").
  static std::string infoText(float v);

  // The slider's value changed (registered on the slider; bind nothing else to it).
  void onChangeValue();

  void onFirstFrame() override;
};
