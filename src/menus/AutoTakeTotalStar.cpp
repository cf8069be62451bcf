/*
 * Adds up numStarActive of the mode cards below it on the first frame, so the cards must have
 * counted their stars by then.
 */
#include "menus/AutoTakeTotalStar.h"

#include "menus/ButtonMode.h"
#include "menus/CoinManager.h"

void AutoTakeTotalStar::onFirstFrame() {
  bttnMode = object().getComponentsInChildren<ButtonMode>();
  std::int32_t sum = 0;
  for (const ButtonMode* b : bttnMode) sum += b->numStarActive;
  CoinManager::totalStar = sum;
  CoinManager::UpTotalStar();
}

SB_COMPONENT(AutoTakeTotalStar);
