/*
 * Sells one booster per click, taking and saving the coins before the owned count goes up and is
 * saved in turn. The count is read from the store whenever the object is enabled. The balance is
 * the shared CoinManager::coin, which must have been loaded before a purchase can pass the price
 * check.
 */
#include "menus/Item_Booster.h"

#include "menus/Booster_Item.h"
#include "menus/CoinManager.h"
#include "menus/EventAnimBuyCompleted.h"
#include "platform/runtime/log.h"
#include "platform/store/store.h"

void Item_Booster::describe(sb::FieldTable<Item_Booster>& t) {
  t.field("txtValue", &Item_Booster::txtValue)
      .field("key_Booster", &Item_Booster::key_Booster)
      .field("keyUI", &Item_Booster::keyUI)
      .field("price", &Item_Booster::price)
      .field("btnBuy", &Item_Booster::btnBuy)
      .field("txtPrice", &Item_Booster::txtPrice);
}

void Item_Booster::onEnable() {
  value = sb::store().getInt(key_Booster);
  setValueText(value);
  if (txtPrice) txtPrice->setText(std::to_string(price));
}

void Item_Booster::onFirstFrame() {
  // May be null when no Booster_Item is found; a purchase then goes through without refreshing the
  // coin label or playing the animation.
  booster_item = object().getComponentInParent<Booster_Item>();
  if (!btnBuy) return;
  const sb::Ref<Item_Booster> self(this);
  btnBuy->onClick.add([self] {
    if (self) self->OnClickBuy();
  });
}

void Item_Booster::OnClickBuy() {
  // A balance equal to the price is enough: 50 coins buy a booster priced 50 and leave 0.
  if (CoinManager::coin < price) {
    sb::log::info("Khong du tien");
    return;
  }
  CoinManager::coin -= price;
  CoinManager::UpCoin();
  if (booster_item) {
    booster_item->showCoin();
    if (booster_item->eventbuy) booster_item->eventbuy->setText(keyUI);
  }
  UpdateBooster();
}

void Item_Booster::UpdateBooster() {
  ++value;
  sb::store().setInt(key_Booster, value);
  sb::store().flush();
  setValueText(value);
}

void Item_Booster::setValueText(std::int32_t val) {
  if (txtValue) txtValue->setText("X " + std::to_string(val));
}

SB_COMPONENT(Item_Booster);
