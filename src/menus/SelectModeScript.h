#pragma once
// The coin counter of the menu: shows the balance, and follows it while it changes (purchases, rewards).
#include <cstdint>

#include "platform/runtime/scene_object.h"  // before fields.h: its reference codec needs the full type
#include "platform/runtime/fields.h"
#include "platform/ui/ui_label.h"

class SelectModeScript : public sb::Behavior {
 public:
  static inline sb::Ref<SelectModeScript> Instance;  // the first live one
  sb::Ref<sb::UiLabel> txtCoin;

  static void describe(sb::FieldTable<SelectModeScript>& t);

  void setCoin(std::int32_t coin);

  void onEnable() override;
  void onFrame() override;

 private:
  std::int32_t shown_ = 0;
};
