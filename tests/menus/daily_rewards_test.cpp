// The daily-reward window: the new-day rule on the device's date, the six-day cycle and its day keys,
// collecting once and only today's reward, the window at menu start until collected.
#include <gtest/gtest.h>

#include "menus/Booster_Item.h"
#include "menus/ButtonGetCoin.h"
#include "menus/DailyManager.h"
#include "menus/StartManager.h"
#include "platform/device/local_date.h"
#include "platform/runtime/log.h"
#include "shop_world.h"

namespace {

using sb::device::LocalDate;

const char* const kDays[] = {"DAY 1", "DAY 2", "DAY 3", "DAY 4", "DAY 5", "DAY 6"};
const int kCoins[] = {200, 300, 400, 500, 700, 1000};

// What the store holds of the daily rewards.
struct Stored {
  int day, month, count;
  bool operator==(const Stored&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Stored& s) {
  return os << s.day << "/" << s.month << " cycle day " << s.count;
}
Stored stored() {
  return {sb::store().getInt("DAYLATE"), sb::store().getInt("MONTHLATE"), sb::store().getInt("DAYCOUNT")};
}
void storeLastVisit(int day, int month, int count) {
  sb::store().setInt("DAYLATE", day);
  sb::store().setInt("MONTHLATE", month);
  sb::store().setInt("DAYCOUNT", count);
  sb::store().setInt("FirstTimePlayGame", 1);
}

// One menu start on a date: a fresh world on the shared store, the window built from its template.
struct MenuStart {
  explicit MenuStart(LocalDate today, bool withMenu = false) {
    sb::device::pinLocalDate(today);
    if (withMenu) w.rt().createObject("Managers").addComponent<StartManager>();
    window = &w.rt().instantiate("menu/DailyWindow", w.rootObj);
    daily = window->getComponent<DailyManager>();
    w.frames(1);
  }
  ~MenuStart() { sb::device::pinLocalDate(std::nullopt); }
  bool shown() const { return daily->winDaily->activeSelf(); }
  ButtonGetCoin& day(int n) const { return *daily->btnGetCoin[n - 1]; }
  void tapDay(int n) { w.tapOn(day(n).btn->object()); }

  sbtest::ShopWorld w{true};
  sb::SceneObject* window = nullptr;
  DailyManager* daily = nullptr;
};

// The store lives across menu starts; each test begins on an empty one.
struct DailyRewards : ::testing::Test {
  DailyRewards() { sb::closeStore(); }
  ~DailyRewards() override { sb::closeStore(); }
};

TEST_F(DailyRewards, TheWindowIsSetUpFromItsDayNamesAndCoins) {
  storeLastVisit(12, 3, 1);
  MenuStart m({13, 3, 2026});
  ASSERT_EQ(m.daily->btnGetCoin.size(), 6u);
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(m.day(n).day, kDays[n - 1]);
    EXPECT_EQ(m.day(n).txtTitle->text, kDays[n - 1]);
    EXPECT_EQ(m.day(n).txtCoin->text, std::to_string(kCoins[n - 1]));
    EXPECT_EQ(m.day(n).block->activeSelf(), n != 2) << "only today's button is uncovered";
  }
}

TEST_F(DailyRewards, FirstRunIsCycleDayOneWithTheWindowAndNoBanner) {
  sb::log::clearCaptured();
  MenuStart m({5, 7, 2026}, true);
  EXPECT_EQ(stored(), (Stored{5, 7, 1}));
  EXPECT_TRUE(m.shown());
  EXPECT_FALSE(m.day(1).block->activeSelf());
  EXPECT_NE(sb::log::captured().find("ads"), std::string::npos);
}

struct Visit {
  Stored before;
  LocalDate today;
  Stored after;
};

TEST_F(DailyRewards, AVisitIsANewDayExactlyWhenItsDateDiffers) {
  const Visit visits[] = {
      {{12, 3, 1}, {13, 3, 2026}, {13, 3, 2}},   // the next day
      {{12, 3, 1}, {2, 4, 2026}, {2, 4, 2}},     // a smaller day of the next month
      {{12, 3, 1}, {12, 3, 2026}, {12, 3, 1}},   // the same day
      {{12, 3, 1}, {20, 4, 2026}, {20, 4, 2}},   // April recorded, so a second start today is not new again
      {{20, 4, 2}, {20, 4, 2026}, {20, 4, 2}},
      {{31, 12, 3}, {1, 1, 2027}, {1, 1, 4}},    // over the year end
      {{28, 2, 4}, {1, 3, 2027}, {1, 3, 5}},     // over a month end
      {{12, 3, 2}, {15, 3, 2026}, {15, 3, 3}},   // skipped days: one step
      {{12, 3, 6}, {13, 3, 2026}, {13, 3, 1}},   // day 6 wraps
      {{12, 3, 0}, {12, 3, 2026}, {12, 3, 1}},   // an absent count is day 1
      {{12, 3, 0}, {13, 3, 2026}, {13, 3, 1}},
      {{13, 3, 2}, {12, 3, 2026}, {12, 3, 3}},   // a clock put back is another date too
  };
  for (const Visit& v : visits) {
    sb::closeStore();
    storeLastVisit(v.before.day, v.before.month, v.before.count);
    MenuStart m(v.today);
    EXPECT_EQ(stored(), v.after) << "after " << v.before << " on " << v.today.day << "/" << v.today.month;
    EXPECT_EQ(m.daily->dayCount, v.after.count);
  }
}

TEST_F(DailyRewards, CollectingPaysOnceStoresTheDayKeysAndClosesTheWindow) {
  storeLastVisit(12, 3, 2);
  sb::store().setInt("COIN", 1000);
  sb::store().setInt("DAY 1", 1);
  CoinManager::GetCoin();
  MenuStart m({13, 3, 2026});
  ASSERT_TRUE(m.shown());
  m.tapDay(3);
  EXPECT_EQ(sb::store().getInt("COIN"), 1400);
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(sb::store().getInt(kDays[n - 1]), n == 3 ? 1 : 0) << n;
  EXPECT_TRUE(m.day(3).block->activeSelf());
  EXPECT_TRUE(m.day(3).coinGeted);
  m.day(3).onClickBtn();  // again on the same visit: nothing
  EXPECT_EQ(CoinManager::coin, 1400);
  EXPECT_TRUE(m.shown());
  m.w.seconds(1.4);
  EXPECT_TRUE(m.shown());
  m.w.seconds(0.2);
  EXPECT_FALSE(m.shown()) << "closed 1.5 s of real time after collecting";
}

TEST_F(DailyRewards, OnlyTodaysRewardCanBeCollected) {
  storeLastVisit(12, 3, 1);
  sb::store().setInt("COIN", 50);
  CoinManager::GetCoin();
  MenuStart m({13, 3, 2026});
  m.tapDay(5);  // the cover catches it
  m.day(4).onClickBtn();  // and the handler refuses it
  EXPECT_EQ(CoinManager::coin, 50);
  EXPECT_EQ(sb::store().getInt("DAY 4"), 0);
  EXPECT_EQ(sb::store().getInt("DAY 5"), 0);
  m.tapDay(2);
  EXPECT_EQ(CoinManager::coin, 350);
}

TEST_F(DailyRewards, OnceCollectedTheWindowStaysHiddenThatDayAndComesBackTheNext) {
  storeLastVisit(12, 3, 1);
  {
    MenuStart m({13, 3, 2026});
    m.tapDay(2);
  }
  {
    MenuStart again({13, 3, 2026});
    EXPECT_FALSE(again.shown());
    EXPECT_EQ(stored(), (Stored{13, 3, 2}));
  }
  MenuStart next({14, 3, 2026});
  EXPECT_TRUE(next.shown());
  EXPECT_EQ(next.daily->dayCount, 3);
}

TEST_F(DailyRewards, ARoundOfTheCycleLaterTheSameDayPaysAgain) {
  storeLastVisit(1, 3, 1);
  {
    MenuStart m({2, 3, 2026});
    m.tapDay(2);
  }
  for (int d = 3; d <= 7; ++d) MenuStart passBy({d, 3, 2026});  // five visits, nothing collected
  MenuStart m({8, 3, 2026});
  EXPECT_EQ(m.daily->dayCount, 2);
  EXPECT_TRUE(m.shown()) << "the 1 under DAY 2 is from the last round";
  m.tapDay(2);
  EXPECT_EQ(sb::store().getInt("DAY 2"), 1);
}

TEST_F(DailyRewards, ACountOutsideTheCycleShowsNoWindow) {
  storeLastVisit(12, 3, 9);
  MenuStart m({12, 3, 2026});
  EXPECT_FALSE(m.shown());
  for (int n = 1; n <= 6; ++n) EXPECT_TRUE(m.day(n).block->activeSelf());
}

TEST_F(DailyRewards, CollectingRefreshesTheShopsBalance) {
  storeLastVisit(12, 3, 1);
  sb::store().setInt("COIN", 10);
  CoinManager::GetCoin();
  MenuStart m({13, 3, 2026});
  sb::SceneObject& shopObj = m.w.box("GUIBoosters", nullptr, {100, 100});
  auto& shop = shopObj.addComponent<Booster_Item>();
  shop.txtCoin = &m.w.label("txtCoin", &shopObj);
  m.daily->booterItem = &shop;
  m.tapDay(2);
  EXPECT_EQ(shop.txtCoin->text, "310");
}

}  // namespace
