/*
 * Works out the current day of the reward cycle from the stored date, then unblocks that day's
 * button and decides whether the window shows. onCreate hands the buttons their store keys and
 * coin amounts before checkGetAll asks them whether they were collected. On the first frame
 * dailyCheck must run first, because it settles the dayCount that setStateButton and checkGetAll
 * read. Days count from 1 while the lists count from 0, hence the conversions by one.
 */
#include "menus/DailyManager.h"

#include <algorithm>

#include "menus/Booster_Item.h"
#include "menus/ButtonGetCoin.h"
#include "menus/EventAnimBuyCompleted.h"
#include "menus/StartManager.h"
#include "platform/device/browser.h"
#include "platform/device/local_date.h"
#include "platform/services/ad_service.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/store/store.h"
#include "services/WatchVideoGetCoin.h"

void DailyManager::describe(sb::FieldTable<DailyManager>& t) {
  t.field("winDaily", &DailyManager::winDaily)
      .field("nameDay", &DailyManager::nameDay)
      .field("btnGetCoin", &DailyManager::btnGetCoin)
      .field("Coins", &DailyManager::Coins)
      .field("booterItem", &DailyManager::booterItem)
      .field("eventbuy", &DailyManager::eventbuy);
}

// 5 gives 6 and 6 gives 1. A count of -1 would give 0, which the last line turns into 1, so the
// result is not 0.
std::int32_t DailyManager::nextDay(std::int32_t d) {
  const std::int32_t next = d > 5 ? 1 : d + 1;
  return next == 0 ? 1 : next;
}

// The shortest of the three lists sets the limit, so an index below it is valid in each of them.
std::size_t DailyManager::buttonCount() const { return std::min({Coins.size(), nameDay.size(), btnGetCoin.size()}); }

void DailyManager::onCreate() {
  if (Coins.size() > nameDay.size() || Coins.size() > btnGetCoin.size())
    sb::log::error("DailyManager on " + object().name() + ": " + std::to_string(Coins.size()) + " rewards but " +
                   std::to_string(nameDay.size()) + " day names and " + std::to_string(btnGetCoin.size()) +
                   " buttons; the extra rewards are left out");
  for (std::size_t i = 0; i < buttonCount(); ++i)
    if (btnGetCoin[i]) btnGetCoin[i]->_Start(nameDay[i], Coins[i]);
}

void DailyManager::onFirstFrame() {
  Instance = this;
  dailyCheck();
  setStateButton();
  checkGetAll();
}

void DailyManager::onDestroy() {
  // Clears the shared reference just when it still points here, so a newer instance that has
  // replaced this one stays registered.
  if (Instance == this) Instance = nullptr;
}

void DailyManager::dailyCheck() {
  sb::Store& store = sb::store();
  DayLate = store.getInt("DAYLATE");
  dayCount = store.getInt("DAYCOUNT");
  monthLate = store.getInt("MONTHLATE");
  const sb::device::LocalDate today = sb::device::localDate();
  currentDay = today.day;
  currentMonth = today.month;
  const StartManager* menu = StartManager::Instance.get();
  // On a first play the cycle starts at day 1 whatever the store holds, and today's date is
  // recorded so that another start today does not advance it.
  if (menu && menu->firstTimePlayGame) {
    DayLate = currentDay;
    monthLate = currentMonth;
    dayCount = 1;
  } else if (currentDay != DayLate || currentMonth != monthLate) {
    // Any other date is a new day: 1 January after 31 December, 20 April after 12 March. The year is not
    // stored, so only a visit on the very same date a whole year later counts as the same day.
    DayLate = currentDay;
    monthLate = currentMonth;
    dayCount = nextDay(dayCount);
    // A 1 under the day the cycle has just reached is from an earlier round of the cycle, not from today.
    if (dayCount >= 1 && static_cast<std::size_t>(dayCount) <= buttonCount()) store.setInt(nameDay[dayCount - 1], 0);
  } else if (dayCount == 0) {
    dayCount = 1;
  }
  store.setInt("DAYLATE", DayLate);
  store.setInt("DAYCOUNT", dayCount);
  store.setInt("MONTHLATE", monthLate);
  store.flush();
}

// Blocks every button but the current day's: with dayCount 3, index 2 has its block switched off
// and the others have theirs on.
void DailyManager::setStateButton() {
  for (std::size_t i = 0; i < btnGetCoin.size(); ++i)
    if (btnGetCoin[i] && btnGetCoin[i]->block)
      btnGetCoin[i]->block->setActive(static_cast<std::int32_t>(i + 1) != dayCount);
}

// Calls check__ on the other days' buttons too, but the current day's answer alone decides show.
// If dayCount matches no button, show stays false and the window is hidden.
void DailyManager::checkGetAll() {
  bool show = false;
  for (std::size_t i = 0; i < buttonCount(); ++i) {
    if (!btnGetCoin[i]) continue;
    const bool collected = btnGetCoin[i]->check__();
    if (static_cast<std::int32_t>(i + 1) == dayCount) show = !collected;
  }
  shown_ = show;
  if (winDaily) winDaily->setActive(show);
  if (!show) return;
  sb::log::info("ads");
  const StartManager* menu = StartManager::Instance.get();
  sb::AdService* ads = sb::rt().service<sb::AdService>();
  // A missing StartManager counts as not the first play, so a ready banner still shows then.
  if (!(menu && menu->firstTimePlayGame) && ads && ads->isBannerReady()) ads->showBanner(true, true);
}

bool DailyManager::isToday(const ButtonGetCoin& b) const {
  // Checked before the lookup because a dayCount of 0 would turn into a huge unsigned index.
  if (dayCount < 1 || static_cast<std::size_t>(dayCount) > buttonCount()) return false;
  return btnGetCoin[static_cast<std::size_t>(dayCount - 1)].get() == &b;
}

void DailyManager::clickBackDaily() {
  if (winDaily) winDaily->setActive(false);
  if (sb::AdService* ads = sb::rt().service<sb::AdService>()) ads->hideBanner();
  if (WatchVideoGetCoin::Instance) WatchVideoGetCoin::Instance->choxemvideo();  // the video offer opens again
}

void DailyManager::rateApp() { sb::device::openUrl(StartManager::linkSharegame); }

// Writes 0 under the key of each day except the given one. Buttons with an empty day are skipped,
// as they have no key to reset, and one flush after the loop covers all the writes.
void DailyManager::resetAlldayly(const std::string& key) {
  for (const auto& b : btnGetCoin)
    if (b && !b->day.empty() && b->day != key) sb::store().setInt(b->day, 0);
  sb::store().flush();
}

void DailyManager::showTextCoinEffect() {
  if (booterItem) booterItem->showCoin();
}

void DailyManager::playReward(const std::string& text) {
  if (eventbuy) eventbuy->setTextCoin(text);
}

SB_UI_ACTION(DailyManager, clickBackDaily);
SB_UI_ACTION(DailyManager, rateApp);
SB_COMPONENT(DailyManager);
