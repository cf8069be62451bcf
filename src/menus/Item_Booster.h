#pragma once
// One booster on sale in the shop: its owned count on screen and a buy button that sells one for coins.
#include <cstdint>
#include <string>

#include "platform/runtime/fields.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"

class Booster_Item;

class Item_Booster : public sb::Behavior {
 public:
  sb::Ref<sb::UiLabel> txtValue;  // "X " + owned count
  std::string key_Booster;        // "BOOSTER_HEALTH", "BOOSTER_STRENGH" or "BOOSTER_KILL"
  std::string keyUI;              // name in the purchase animation
  std::int32_t price = 0;
  std::int32_t value = 0;         // owned count
  sb::Ref<sb::UiButton> btnBuy;
  sb::Ref<sb::UiLabel> txtPrice;  // the price on screen (optional)
  sb::Ref<Booster_Item> booster_item;
  static void describe(sb::FieldTable<Item_Booster>& t);

  void OnClickBuy();
  void UpdateBooster();
  void setValueText(std::int32_t val);

  void onEnable() override;
  void onFirstFrame() override;
};
