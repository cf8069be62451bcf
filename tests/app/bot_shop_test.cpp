// The bot's shop errand (--bot-shop) from the launch scene, one run a day on one data folder: the daily reward
// through its button, one of each booster, the music off and on, and what the store holds after each run.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "app/headless_runner.h"
#include "app/options.h"
#include "platform/device/local_date.h"
#include "platform/store/store.h"
#include "support/temp_dir.h"
#include "support/test_world.h"

namespace {

using Report = std::map<std::string, std::string>;

struct ShopRuns : ::testing::Test {
  sbtest::TempDir data;
  ~ShopRuns() override {
    sb::closeStore();
    sb::device::pinLocalDate(std::nullopt);
  }
  // One run of the program on the given date: the store opened from the data folder and closed after.
  Report run(sb::device::LocalDate today) {
    sb::device::pinLocalDate(today);
    sb::openStore(data.path());
    const auto parsed = sb::app::parseOptions({"--headless", "--bot-shop"});
    EXPECT_TRUE(parsed.options) << parsed.error;
    std::ostringstream out, err;
    const auto r = sb::app::runMatch(*parsed.options, sbtest::gameAssets(), 1, out, err);
    EXPECT_TRUE(r.ok) << err.str();
    sb::closeStore();
    Report keys;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
      const auto colon = line.find(": ");
      if (colon != std::string::npos) keys[line.substr(0, colon)] = line.substr(colon + 2);
    }
    return keys;
  }
  static int n(const Report& r, const std::string& key) { return r.count(key) ? std::stoi(r.at(key)) : -999; }
};

TEST_F(ShopRuns, ADayByDayWeekPaysTheSixCycleDaysWrapsAndASecondRunTheSameDayPaysNothing) {
  const int coins[] = {200, 300, 400, 500, 700, 1000, 200};
  const int boosterSpend = 500 + 800 + 1200;
  int balance = 26200;  // the first run's
  int boosters = 10;
  for (int i = 0; i < 7; ++i) {
    const sb::device::LocalDate today{27 + i <= 31 ? 27 + i : i - 4, 27 + i <= 31 ? 12 : 1, 27 + i <= 31 ? 2026 : 2027};
    const Report r = run(today);
    const int cycleDay = i % 6 + 1;
    balance += coins[i] - boosterSpend;
    ++boosters;
    ASSERT_EQ(r.at("shop errand"), "done") << "day " << i;
    EXPECT_EQ(n(r, "COIN"), balance) << "day " << i;
    EXPECT_EQ(n(r, "DAYCOUNT"), cycleDay);
    EXPECT_EQ(n(r, "DAYLATE"), today.day);
    EXPECT_EQ(n(r, "MONTHLATE"), today.month);
    for (int d = 1; d <= 6; ++d) EXPECT_EQ(n(r, "DAY " + std::to_string(d)), d == cycleDay ? 1 : 0) << i << " " << d;
    for (const char* k : {"BOOSTER_HEALTH", "BOOSTER_STRENGH", "BOOSTER_KILL"}) EXPECT_EQ(n(r, k), boosters) << k;
    EXPECT_EQ(n(r, "MUSIC"), 1) << "off and on again";
  }
  const Report again = run({2, 1, 2027});
  ASSERT_EQ(again.at("shop errand"), "done");
  EXPECT_EQ(n(again, "COIN"), balance - boosterSpend) << "no reward the second time that day";
  EXPECT_EQ(n(again, "DAYCOUNT"), 1);
}

}  // namespace
