/*
 * Moves the coin balance and star total between static fields and the store; load before saving,
 * or the initial 0 overwrites the stored number.
 */
#include "menus/CoinManager.h"

#include "platform/store/store.h"

std::int32_t CoinManager::coin = 0;
std::int32_t CoinManager::totalStar = 0;

void CoinManager::GetCoin() { coin = sb::store().getInt("COIN"); }

void CoinManager::UpCoin() {
  sb::store().setInt("COIN", coin);
  sb::store().flush();
}

void CoinManager::GetToltalStar() { totalStar = sb::store().getInt("TOTALSTAR"); }

void CoinManager::UpTotalStar() {
  sb::store().setInt("TOTALSTAR", totalStar);
  sb::store().flush();
}
