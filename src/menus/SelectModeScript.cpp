#include "menus/SelectModeScript.h"

#include <string>

#include "menus/CoinManager.h"

void SelectModeScript::describe(sb::FieldTable<SelectModeScript>& t) { t.field("txtCoin", &SelectModeScript::txtCoin); }

void SelectModeScript::onEnable() {
  if (!Instance) Instance = this;
  CoinManager::GetCoin();
  setCoin(CoinManager::coin);
}

// Other panels (the shop, daily rewards, videos) change the balance too; the counter keeps up with all of them.
void SelectModeScript::onFrame() {
  if (CoinManager::coin != shown_) setCoin(CoinManager::coin);
}

void SelectModeScript::setCoin(std::int32_t coin) {
  shown_ = coin;
  if (txtCoin) txtCoin->setText(std::to_string(coin));
}

SB_COMPONENT(SelectModeScript);
