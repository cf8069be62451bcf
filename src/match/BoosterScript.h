#pragma once
// One booster's button on the pause screen, with the stock beside it; an empty booster cannot be pressed.
#include <cstdint>

#include "platform/runtime/fields.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"

class BoosterManager;

class BoosterScript : public sb::Behavior {
 public:
  sb::Ref<BoosterManager> boosterMan;
  sb::Ref<sb::UiButton> btn;
  sb::Ref<sb::UiLabel> txtInfo;
  std::int32_t index = 0;  // 0 health, 1 strength, 2 kill
  std::int32_t Value = 0;  // the stock last shown
  bool state = false;      // Value > 0

  static void describe(sb::FieldTable<BoosterScript>& t);

  void onCreate() override;  // makes OnClickBtn the button's click handler

  void setInfo(std::int32_t value);
  void OnClickBtn();
};
