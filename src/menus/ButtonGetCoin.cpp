/*
 * Runs one daily-reward button from setup to payout. _Start gives it its day and coins, check__
 * reads whether the day was collected, and a tap on today's button marks the day, pays, plays the
 * effects and closes the window after a pause.
 */
#include "menus/ButtonGetCoin.h"

#include <charconv>

#include "menus/CoinManager.h"
#include "menus/DailyManager.h"
#include "platform/runtime/log.h"
#include "platform/store/store.h"

void ButtonGetCoin::describe(sb::FieldTable<ButtonGetCoin>& t) {
  t.field("txtTitle", &ButtonGetCoin::txtTitle)
      .field("txtCoin", &ButtonGetCoin::txtCoin)
      .field("btn", &ButtonGetCoin::btn)
      .field("block", &ButtonGetCoin::block);
}

void ButtonGetCoin::_Start(const std::string& nameDay, std::int32_t _coin) {
  day = nameDay;
  coin = std::to_string(_coin);
  // _Start may run again with new values; a second handler would make one tap count twice.
  if (btn && !registered_) {
    registered_ = true;
    const sb::Ref<ButtonGetCoin> self(this);
    btn->onClick.add([self] {
      if (self) self->onClickBtn();
    });
  }
  if (txtCoin) txtCoin->setText(coin);
  if (txtTitle) txtTitle->setText(day);
}

bool ButtonGetCoin::check__() {
  coinGeted = sb::store().getInt(day) == 1;
  return coinGeted;
}

std::int32_t ButtonGetCoin::coins() const {
  std::int32_t v = 0;
  const auto [end, ec] = std::from_chars(coin.data(), coin.data() + coin.size(), v);
  // The whole text must be a number: "50" gives 50, while "50x" or an empty text gives 0.
  return ec == std::errc() && end == coin.data() + coin.size() ? v : 0;
}

void ButtonGetCoin::onClickBtn() {
  if (coinGeted) return;
  DailyManager* daily = DailyManager::Instance.get();
  if (!daily || !daily->isToday(*this)) {
    // The cover should have caught the tap; a day the cycle is not at pays nothing.
    sb::log::warn("daily reward: \"" + day + "\" is not today's reward");
    return;
  }
  // Marked before paying, so further taps during the closing delay stop at the first check.
  coinGeted = true;
  sb::store().setInt(day, 1);
  sb::store().flush();
  daily->resetAlldayly(day);
  CoinManager::coin += coins();
  CoinManager::UpCoin();
  daily->showTextCoinEffect();
  daily->playReward("+" + coin);
  if (block) block->setActive(true);
  start(delay());
}

sb::Routine ButtonGetCoin::delay() {
  co_await sb::WaitReal{kCloseDelay};
  // Looked up again after the wait, since the manager may have gone meanwhile.
  if (DailyManager* daily = DailyManager::Instance.get()) daily->clickBackDaily();
}

SB_COMPONENT(ButtonGetCoin);
