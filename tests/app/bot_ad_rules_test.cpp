// What the services put on screen by themselves, met by the bot as a player meets it: the placeholder
// interstitial closed through its own button once it offers one, the rating prompt declined.
#include <gtest/gtest.h>

#include "app/bot_player.h"
#include "app/options.h"
#include "platform/runtime/runtime.h"
#include "platform/services/placeholder_ads.h"
#include "platform/store/store.h"
#include "support/test_world.h"

namespace {

struct BotMeetsServices : ::testing::Test {
  sbtest::TestWorld w;
  sb::app::AppOptions opts;
  sb::app::BotPlayer bot{w.rt(), opts, 1};
  void play(double seconds) {
    const double until = w.now() + seconds;
    while (w.now() < until) {
      bot.beforeFrame();
      w.frames(1);
    }
  }
};

TEST_F(BotMeetsServices, ClosesTheInterstitialOnlyOnceItsCloseButtonShows) {
  auto* ads = w.rt().service<sb::PlaceholderAds>();
  ads->setPresentation(sb::AdPresentation::OnScreen);
  w.rt().time().setTimeScale(0);  // the game behind it is frozen, as at the end screen
  bool closed = false;
  ASSERT_TRUE(ads->showInterstitial("unit-50", [&] { closed = true; }));
  play(1.9);
  EXPECT_TRUE(ads->showing()) << "no close button for the first 2 s";
  EXPECT_EQ(bot.presses(), 0);
  play(1.0);
  EXPECT_FALSE(ads->showing());
  EXPECT_TRUE(closed);
  EXPECT_EQ(bot.lastPressed(), "btnCloseAd");
  EXPECT_EQ(bot.presses(), 1);
}

TEST_F(BotMeetsServices, DeclinesTheRatingPrompt) {
  sb::SceneObject& wrapper = w.rt().instantiate("menu/Max");
  sb::SceneObject* prompt = wrapper.findChild("RatePrompt");
  ASSERT_NE(prompt, nullptr);
  prompt->setActive(true);
  play(1.5);
  EXPECT_FALSE(prompt->activeSelf());
  EXPECT_EQ(bot.lastPressed(), "btnRateNo");
  EXPECT_EQ(sb::store().getInt("key"), 0) << "declined: no rating marker";
}

}  // namespace
