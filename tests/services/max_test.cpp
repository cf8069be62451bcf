// The interstitial wrapper: starts only with advertising on, tries its units in order, one advertisement a
// request at most, reloads only a failed unit with a growing delay, and the rating prompt at the remote count.
#include <gtest/gtest.h>

#include <vector>

#include "platform/services/ad_mediation.h"
#include "platform/services/ad_service.h"
#include "platform/services/local_mediation.h"
#include "services/max.h"
#include "services_world.h"

namespace {

class MaxTest : public sbtest::ServicesWorld {
 protected:
  // The wrapper with its prompt under it, and the remote values of a run with advertising on.
  max& wrapper(bool adsOn = true, int counterRate = 100) {
    auto& rc = remote();
    rc.Ads = adsOn;
    rc.CounterRate = counterRate;
    rc.InterstitialAdUnit50 = "unit-50";
    rc.InterstitialAdUnit30 = "unit-30";
    rc.InterstitialAdUnitdefault = "unit-std";
    rc.bnnerquarnest = "banner-1";
    auto& o = rt().createObject("Wrapper");
    auto& prompt = rt().createObject("Prompt", &o);
    prompt.setActive(false);
    auto& m = o.addComponent<max>();
    m.pref = &prompt;
    world->frames(3);  // SDK start-up, its initialised event, the units' loads
    return m;
  }
  sb::LocalMediation& sdk() { return *rt().service<sb::LocalMediation>(); }
  int interstitialsShown() { return logCount("interstitial unit-"); }
};

TEST_F(MaxTest, WithTheDefaultsTheSdkNeverStartsAndNothingIsShown) {
  auto& m = wrapper(false, 0);
  world->frames(10);
  EXPECT_FALSE(sb::mediation().initialized());
  EXPECT_FALSE(sb::ads().initialized());
  m.ShowInterstitial100();  // count 0 equals the count 0: the prompt's turn, and advertising is off
  world->frames(2);
  EXPECT_FALSE(m.pref->activeSelf());
  EXPECT_FALSE(screens().showing());
  EXPECT_EQ(m.count, 0);
  EXPECT_FALSE(logHas("interstitial"));
}

TEST_F(MaxTest, NothingIsShownWhileAdvertisingIsOffEvenWithTheGeneralServiceUp) {
  auto& m = wrapper(false, 100);
  sb::ads().initialize({});
  ASSERT_TRUE(sb::ads().isInterstitialAvailable());
  for (int i = 0; i < 3; ++i) {
    m.ShowInterstitial100();
    world->frames(2);
  }
  EXPECT_FALSE(logHas("interstitial"));
  EXPECT_EQ(m.count, 0);
}

TEST_F(MaxTest, ARequestShowsTheFirstReadyUnitAndOnlyOneAdvertisement) {
  auto& m = wrapper();
  ASSERT_TRUE(sb::mediation().initialized());
  EXPECT_TRUE(logHas("banner banner-1"));
  ASSERT_TRUE(sb::mediation().isInterstitialReady("unit-50"));
  m.ShowInterstitial100();
  EXPECT_TRUE(screens().showing());
  EXPECT_EQ(screens().showingUnit(), "unit-50");
  EXPECT_EQ(interstitialsShown(), 1);
  world->frames(3);  // closed, dismissed, unit-50 loads again
  EXPECT_FALSE(screens().showing());
  EXPECT_TRUE(logHas("Interstitial dismissed"));
  EXPECT_EQ(interstitialsShown(), 1);
  EXPECT_EQ(m.count, 1);
  EXPECT_TRUE(sb::mediation().isInterstitialReady("unit-50"));
  m.ShowInterstitial100();
  EXPECT_EQ(logCount("interstitial unit-50"), 2);
}

TEST_F(MaxTest, AUnitThatFailsToLoadHandsOverToTheNextChoice) {
  sb::onlineSettings().failingAdUnits = {"unit-50"};
  world = nullptr;
  world = std::make_unique<sbtest::TestWorld>();
  auto& m = wrapper();
  m.ShowInterstitial100();
  EXPECT_EQ(screens().showingUnit(), "unit-30");
  world->frames(3);
  sb::onlineSettings().failingAdUnits = {"unit-50", "unit-30"};
  world = nullptr;
  world = std::make_unique<sbtest::TestWorld>();
  auto& again = wrapper();
  again.ShowInterstitial100();
  EXPECT_EQ(screens().showingUnit(), "unit-std");
}

TEST_F(MaxTest, OnlyTheFailedUnitReloadsAfterTwoThenFourThenEightSeconds) {
  sb::onlineSettings().failingAdUnits = {"unit-30"};
  world = nullptr;
  world = std::make_unique<sbtest::TestWorld>();
  auto& m = wrapper();
  EXPECT_EQ(sdk().loadsRequested(), 3);
  // Each reload is one load of unit-30 alone; its failure comes a frame later and sets the next delay.
  std::vector<double> reloads;
  int loads = sdk().loadsRequested();
  const double start = rt().time().time();
  while (rt().time().time() - start < 2 + 4 + 8 + 1) {
    world->frames(1);
    if (sdk().loadsRequested() != loads) {
      EXPECT_EQ(sdk().loadsRequested(), loads + 1);
      loads = sdk().loadsRequested();
      reloads.push_back(rt().time().time());
    }
  }
  ASSERT_EQ(reloads.size(), 3u);
  const double frame = 1.0 / 60.0;
  EXPECT_NEAR(reloads[0] - start, 2, 1.5 * frame);
  EXPECT_NEAR(reloads[1] - reloads[0], 4 + frame, 1.5 * frame);
  EXPECT_NEAR(reloads[2] - reloads[1], 8 + frame, 1.5 * frame);
  EXPECT_EQ(m.interstitialRetryAttempt, 4);
  EXPECT_EQ(max::retryDelay(6), 64);
  EXPECT_EQ(max::retryDelay(9), 64);
}

TEST_F(MaxTest, TheRatingPromptComesAtTheRemoteCountAndAnAcceptedOneNeverAgain) {
  sb::openStore(dir_.string());
  auto& m = wrapper(true, 2);
  for (int i = 0; i < 2; ++i) {
    m.ShowInterstitial100();
    world->frames(3);
  }
  EXPECT_EQ(interstitialsShown(), 2);
  EXPECT_FALSE(m.pref->activeSelf());
  m.ShowInterstitial100();
  EXPECT_TRUE(m.pref->activeSelf());
  EXPECT_EQ(interstitialsShown(), 2);
  m.DestantRate();
  EXPECT_FALSE(m.pref->activeSelf());
  EXPECT_EQ(m.counter, max::kRatedMarker);
  // Flushed before the store page opened: a fresh reader of the file sees it.
  EXPECT_EQ(sb::Store::openFile((dir_ / "store.db").string())->getInt("key"), max::kRatedMarker);
  EXPECT_EQ(opened(), sb::onlineSettings().storePageUrl + "\n");
  // A count above the marker would offer it again; an accepted prompt is never offered again.
  RemoteConfigManager::Instance()->CounterRate = 100;
  m.count = 100;
  for (int i = 0; i < 3; ++i) {
    m.ShowInterstitial100();
    world->frames(3);
  }
  EXPECT_FALSE(m.pref->activeSelf());
  EXPECT_EQ(interstitialsShown(), 2);
}

TEST_F(MaxTest, WithThePromotionBannerOnNoAdBannerIsShown) {
  auto& rc = remote();
  rc.Ads = true;
  rc.Cpa = true;
  rc.bnnerquarnest = "banner-1";
  rt().createObject("Wrapper").addComponent<max>();
  world->frames(3);
  EXPECT_TRUE(sb::mediation().initialized());
  EXPECT_FALSE(screens().bannerShown());
}

}  // namespace
