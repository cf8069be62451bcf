#pragma once
// The booster shop panel: the balance on screen and the purchase animation its items play.
#include "platform/runtime/fields.h"
#include "platform/ui/ui_label.h"

class EventAnimBuyCompleted;

class Booster_Item : public sb::Behavior {
 public:
  sb::Ref<sb::UiLabel> txtCoin;
  sb::Ref<EventAnimBuyCompleted> eventbuy;
  static void describe(sb::FieldTable<Booster_Item>& t);

  // The balance in memory on the label.
  void showCoin();

  void onEnable() override;  // reloads the balance from the store
};
