// The bot's campaign (--bot --campaign) from the launch scene, through the menus as a player goes: the start
// panel, the one-player panel, the mode list and the level list into a level; buying a mode when the coins
// pay for it, replaying a won level for coins when they do not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/headless_runner.h"
#include "app/options.h"
#include "menus/RAMMode.h"
#include "platform/device/local_date.h"
#include "platform/runtime/log.h"
#include "platform/store/store.h"
#include "support/temp_dir.h"
#include "support/test_world.h"

namespace {

namespace fs = std::filesystem;
using Report = std::map<std::string, std::string>;

constexpr sb::device::LocalDate kToday{14, 3, 2027};

struct Campaign : ::testing::Test {
  sbtest::TempDir data;
  Campaign() {
    sb::device::pinLocalDate(kToday);
    sb::openStore(data.path());
    sb::log::clearCaptured();
  }
  ~Campaign() override {
    RAMMode::reset();  // a catalogue of a test's own must not stay registered for the next test
    sb::closeStore();
    sb::device::pinLocalDate(std::nullopt);
  }

  Report run(double seconds, const std::string& assets = sbtest::gameAssets()) {
    sb::app::AppOptions o;
    o.headless = o.bot = o.campaign = o.report = true;
    o.seconds = seconds;
    std::ostringstream out, err;
    const auto r = sb::app::runMatch(o, assets, 1, out, err);
    EXPECT_TRUE(r.ok) << err.str();
    Report keys;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
      const auto colon = line.find(": ");
      if (colon != std::string::npos) keys[line.substr(0, colon)] = line.substr(colon + 2);
    }
    return keys;
  }

  // The bot's presses, in order, as the log names them.
  static std::vector<std::string> presses() {
    std::vector<std::string> out;
    std::istringstream lines(sb::log::captured());
    for (std::string line; std::getline(lines, line);)
      if (const auto at = line.find(" presses "); at != std::string::npos && line.find("bot: ") != std::string::npos)
        out.push_back(line.substr(at + 9));
    return out;
  }
  static bool inOrder(const std::vector<std::string>& seen, std::initializer_list<const char*> wanted) {
    auto it = seen.begin();
    for (const char* w : wanted) {
      it = std::find(it, seen.end(), w);
      if (it == seen.end()) return false;
      ++it;
    }
    return true;
  }
};

TEST_F(Campaign, FromTheLaunchSceneItWinsLevelsThroughTheMenusAndTheStoreKeepsThem) {
  const Report r = run(200);
  EXPECT_TRUE(inOrder(presses(), {"btnOnePlayer", "btnModes", "btnMode_Classic", "btnLevel1", "btnStart"}));
  ASSERT_GE(std::stoi(r.at("levels_won")), 1) << sb::log::captured();
  const sb::Store& s = sb::store();
  const int stars = s.getInt("Classic1");
  EXPECT_TRUE(stars >= 1 && stars <= 3) << stars;
  // Continue names a level the campaign reached.
  EXPECT_NE(s.getInt(s.getString("MODE_CONTINUE") + std::to_string(s.getInt("LEVEL_CONTINUE"))), 0);
  EXPECT_NE(s.getInt("Classic2"), 0) << "the next level is open";
}

// A copy of the game's data with a catalogue of its own; today's reward is collected already (no daily window).
struct OwnCatalogue : Campaign {
  sbtest::TempDir assets;
  OwnCatalogue() {
    for (const char* part : {"scenes", "templates", "sounds", "project.json"})
      fs::create_symlink(fs::path(sbtest::gameAssets()) / part, fs::path(assets.path()) / part);
    sb::Store& s = sb::store();
    s.setInt("FirstTimePlayGame", 1);
    s.setInt("DAYLATE", kToday.day);
    s.setInt("MONTHLATE", kToday.month);
    s.setInt("DAYCOUNT", 1);
    s.setInt("DAY 1", 1);
    s.flush();
  }
  void catalogue(const std::string& modes) { std::ofstream(assets.file("modes.json")) << R"({"modes": [)" << modes << "]}"; }
  static std::string mode(const std::string& key, int levels, int price) {
    return R"({"keyMode": ")" + key + R"(", "nameUI": ")" + key + R"(", "maxLevel": )" + std::to_string(levels) +
           R"(, "price": )" + std::to_string(price) + R"(, "imageMode": "", "keyNext": ""})";
  }
};

// Every Classic level won, a second mode at a price.
struct TwoModes : OwnCatalogue {
  static constexpr int kPrice = 500;
  TwoModes() {
    catalogue(mode("Classic", 3, 0) + "," + mode("Gold", 1, kPrice));
    sb::Store& s = sb::store();
    s.setInt("Classicunlocked", 1);
    s.setInt("Classic1", 3);
    s.setInt("Classic2", 1);
    s.setInt("Classic3", 2);
    s.flush();
  }
};

TEST_F(TwoModes, WithEnoughCoinsTheNextModeIsBoughtElseAWonLevelIsReplayedForCoins) {
  struct Case {
    int coins;
    bool buys;
  };
  for (const Case c : {Case{kPrice, true}, Case{kPrice - 1, false}}) {
    SCOPED_TRACE(c.coins);
    sb::log::clearCaptured();
    sb::store().setInt("COIN", c.coins);
    sb::store().setInt("Goldunlocked", 0);
    sb::store().setInt("Gold1", 0);
    run(40, assets.path());
    const std::vector<std::string> pressed = presses();
    const bool unlockPressed = std::find(pressed.begin(), pressed.end(), "btnUnlock_Gold") != pressed.end();
    EXPECT_EQ(unlockPressed, c.buys);
    EXPECT_EQ(sb::store().getInt("Goldunlocked"), c.buys ? 1 : 0);
    EXPECT_EQ(sb::log::captured().find("Khong du tien") != std::string::npos, false) << "never tried short";
    if (c.buys) {
      EXPECT_EQ(sb::store().getInt("COIN"), 0);
      EXPECT_TRUE(inOrder(pressed, {"btnUnlock_Gold", "btnMode_Gold", "btnLevel1"}));
    } else {
      // The won level with the fewest stars, for its coins and a better score.
      EXPECT_TRUE(inOrder(pressed, {"btnMode_Classic", "btnLevel2", "btnStart"})) << sb::log::captured();
    }
  }
}

TEST_F(OwnCatalogue, AModeBeyondTheVisiblePartOfTheListIsFoundBySwipingAlongIt) {
  std::string modes;
  for (int i = 1; i <= 8; ++i) modes += (i > 1 ? "," : "") + mode("M" + std::to_string(i), 1, 0);
  catalogue(modes);
  sb::Store& s = sb::store();
  for (int i = 1; i <= 8; ++i) {
    s.setInt("M" + std::to_string(i) + "unlocked", 1);
    s.setInt("M" + std::to_string(i) + "1", i == 8 ? 4 : 3);  // only the last mode has a level left to win
  }
  s.flush();
  run(30, assets.path());
  const std::string log = sb::log::captured();
  EXPECT_NE(log.find("campaignModeList drags"), std::string::npos) << log;
  EXPECT_TRUE(inOrder(presses(), {"btnModes", "btnMode_M8", "btnLevel1"})) << log;
}

}  // namespace
