#pragma once
// The daily-reward window of the start menu: a six-day cycle that moves on by one on the first menu start of
// each new calendar day, and a window that shows at menu start until the day's coins are collected.
//
// A visit is a new day exactly when its date (day of the month and month, as stored in "DAYLATE" and
// "MONTHLATE") differs from the stored one; both are then updated.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/fields.h"

class Booster_Item;
class ButtonGetCoin;
class EventAnimBuyCompleted;

class DailyManager : public sb::Behavior {
 public:
  static inline sb::Ref<DailyManager> Instance;

  sb::Ref<sb::SceneObject> winDaily;
  std::int32_t dayCount = 0;
  std::int32_t DayLate = 0;
  std::int32_t monthLate = 0;
  std::int32_t currentDay = 0;
  std::int32_t currentMonth = 0;
  std::vector<std::string> nameDay;  // one per button; each is also that day's store key
  std::vector<sb::Ref<ButtonGetCoin>> btnGetCoin;
  std::vector<std::int32_t> Coins;
  sb::Ref<Booster_Item> booterItem;       // the shop's coin label, refreshed after a collection
  sb::Ref<EventAnimBuyCompleted> eventbuy;  // the window's own "+coins" animation (optional)
  static void describe(sb::FieldTable<DailyManager>& t);

  // The advance of the cycle on a new day: 6 (or more) goes back to 1, 0 becomes 1.
  static std::int32_t nextDay(std::int32_t dayCount);

  void clickBackDaily();
  void rateApp();
  void resetAlldayly(const std::string& key);
  void showTextCoinEffect();
  void setStateButton();
  void checkGetAll();

  // The button at the cycle's current position.
  bool isToday(const ButtonGetCoin& b) const;
  // The "+coins" animation, when the window has one.
  void playReward(const std::string& text);

  void onCreate() override;
  void onFirstFrame() override;
  void onDestroy() override;

 private:
  void dailyCheck();
  std::size_t buttonCount() const;
  bool shown_ = false;
};
