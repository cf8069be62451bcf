// The daily window, the booster shop and the options panel in the real menu scene, through their buttons.
#include <gtest/gtest.h>

#include "menus/DailyManager.h"
#include "menus/menu_world.h"
#include "platform/audio/sound.h"
#include "platform/device/local_date.h"

namespace {

using sbtest::MenuWorld;

// One start of the menu: the calendar day, the cycle day it should land on and the coins that day
// pays.
struct DayOfTheWeek {
  int day;
  int cycleDay;
  int coins;
};

// All starts share one world and store, so each date builds on what the previous one saved. The
// seven rewards add up to 3300, which takes the balance from 26200 to 29500.
TEST(MenuPanels, SevenStartsOnSevenDaysPayTheSixCycleDaysAndWrapAndASecondStartPaysNothing) {
  MenuWorld w;
  const DayOfTheWeek week[] = {{30, 1, 200}, {31, 2, 300}, {1, 3, 400}, {2, 4, 500},
                               {3, 5, 700},  {4, 6, 1000}, {5, 1, 200}};  // over a year end
  std::int32_t balance = 26200;  // the first run's
  for (const DayOfTheWeek& d : week) {
    // The day alone tells the month: 30 and 31 are December 2026 and the small numbers January
    // 2027. This holds only while the table has no late January day.
    const int month = d.day >= 30 ? 12 : 1;
    sb::device::pinLocalDate(sb::device::LocalDate{d.day, month, d.day >= 30 ? 2026 : 2027});
    w.load("Menu", true);
    ASSERT_TRUE(w.shown("btnDay" + std::to_string(d.cycleDay))) << d.day << "/" << month;
    w.tap("btnDay" + std::to_string(d.cycleDay));
    balance += d.coins;
    EXPECT_EQ(sb::store().getInt("COIN"), balance) << d.day;
    EXPECT_EQ(sb::store().getInt("DAYCOUNT"), d.cycleDay);
    EXPECT_EQ(sb::store().getInt("DAYLATE"), d.day);
    EXPECT_EQ(sb::store().getInt("MONTHLATE"), month);
    // Collecting leaves a 1 under the current cycle day only, so yesterday's key must be back at
    // 0.
    for (int n = 1; n <= 6; ++n)
      EXPECT_EQ(sb::store().getInt("DAY " + std::to_string(n)), n == d.cycleDay ? 1 : 0) << d.day << " day " << n;
    // Just past the 1.5 s the window stays open after collecting.
    w.seconds(1.6);
    EXPECT_FALSE(w.shown("btnCloseDaily")) << "closed by itself after collecting";

    w.load("Menu", true);  // the same day again
    EXPECT_FALSE(w.shown("btnCloseDaily"));
    EXPECT_EQ(sb::store().getInt("COIN"), balance);
    EXPECT_EQ(sb::store().getInt("DAYCOUNT"), d.cycleDay);
  }
  // The pinned date is global, and leaving it set would carry over into later tests.
  sb::device::pinLocalDate(std::nullopt);
}

TEST(MenuPanels, TheShopSellsOneOfEachThroughItsButtonsAndTheOptionsSwitchTheMusic) {
  MenuWorld w;
  w.load("Menu");
  w.tap("btnBoosters");
  ASSERT_TRUE(w.shown("btnBuyHealth"));
  // The taps follow each other without waiting for the purchase animation, so it must not block
  // the other buttons.
  for (const char* b : {"btnBuyHealth", "btnBuyStrength", "btnBuyKill"}) w.tap(b);
  // The three prices add up to 2500, leaving 23700, and each count goes from the first run's 10 to
  // 11.
  EXPECT_EQ(sb::store().getInt("COIN"), 26200 - 500 - 800 - 1200);
  for (const char* k : {"BOOSTER_HEALTH", "BOOSTER_STRENGH", "BOOSTER_KILL"}) EXPECT_EQ(sb::store().getInt(k), 11) << k;
  EXPECT_TRUE(w.shown("BuyCompleted"));
  w.tap("btnBackBoosters");
  EXPECT_FALSE(w.shown("GUIBoosters"));

  w.tap("btnOptions");
  ASSERT_TRUE(w.shown("btnMusic"));
  sb::SoundSource* music = w.component<sb::SoundSource>("Background");
  ASSERT_NE(music, nullptr);
  // Music starts switched on, so the first tap stores 0 and mutes the source, and the second
  // undoes both.
  w.tap("btnMusic");
  EXPECT_EQ(sb::store().getInt("MUSIC"), 0);
  EXPECT_TRUE(music->mute);
  w.tap("btnMusic");
  EXPECT_EQ(sb::store().getInt("MUSIC"), 1);
  EXPECT_FALSE(music->mute);
  w.tap("btnJoystick");
  ASSERT_TRUE(w.shown("JoyRight"));
  w.tap("JoyRight");
  EXPECT_EQ(sb::store().getInt("JOY_LEFT"), 1);
  // The joystick panel was opened from the options, so it is closed first, and the start panel is
  // showing again at the end.
  w.tap("btnBackJoy");
  w.tap("btnBackOptions");
  EXPECT_FALSE(w.shown("GUIOptions"));
  EXPECT_TRUE(w.shown("GUIStart"));
}

}  // namespace
