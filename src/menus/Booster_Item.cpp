/*
 * Refreshes the coin label whenever the panel is enabled, loading the balance first so that the
 * label shows the stored amount and not an older one.
 */
#include "menus/Booster_Item.h"

#include <string>

#include "menus/CoinManager.h"
#include "menus/EventAnimBuyCompleted.h"

void Booster_Item::describe(sb::FieldTable<Booster_Item>& t) {
  t.field("txtCoin", &Booster_Item::txtCoin).field("eventbuy", &Booster_Item::eventbuy);
}

void Booster_Item::onEnable() {
  CoinManager::GetCoin();
  showCoin();
}

void Booster_Item::showCoin() {
  if (txtCoin) txtCoin->setText(std::to_string(CoinManager::coin));
}

SB_COMPONENT(Booster_Item);
