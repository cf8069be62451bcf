// The placeholder advertisements on screen: the interstitial's close button after 2 s of real time, the
// rewarded video's 5 s countdown, closing early is not completing, and the banner strip.
#include <gtest/gtest.h>

#include <optional>

#include "platform/services/online_settings.h"
#include "platform/services/placeholder_ad_screen.h"
#include "platform/services/placeholder_ads.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_rect.h"
#include "support/test_world.h"

namespace {

// The service belongs to the world, so ads is a borrowed pointer, fetched again for each test.
struct OnScreenAds : ::testing::Test {
  void SetUp() override {
    ads = w.rt().service<sb::PlaceholderAds>();
    ads->setPresentation(sb::AdPresentation::OnScreen);
  }
  // Looks the screen up on each call, because closing an advertisement destroys its screen and the
  // next one brings another. Gives null while no screen is up.
  sb::SceneObject* closeButton() {
    auto* screen = w.rt().findObjectOfType<sb::PlaceholderAdScreen>();
    return screen ? screen->closeButton.get() : nullptr;
  }
  sbtest::TestWorld w;
  sb::PlaceholderAds* ads = nullptr;
};

TEST_F(OnScreenAds, TheInterstitialCanBeClosedAfterTwoSecondsOfRealTimeEvenWithTheGameFrozen) {
  // With scaled time standing still, the button can appear only if its delay runs on real time.
  w.rt().time().setTimeScale(0);
  bool closed = false;
  ASSERT_TRUE(ads->showInterstitial("unit-50", [&] { closed = true; }));
  EXPECT_FALSE(ads->showInterstitial("unit-30", [] {}));  // one at a time
  w.frames(1);
  auto* screen = w.rt().findObjectOfType<sb::PlaceholderAdScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->unitLabel->text, "unit-50");
  EXPECT_FALSE(closeButton()->activeSelf());
  // At 60 frames a second, the frame above plus 1.9 s is about 1.92 s, just short of the 2 s
  // delay; another 0.2 s passes it.
  w.seconds(1.9);
  EXPECT_FALSE(closeButton()->activeSelf());
  w.seconds(0.2);
  ASSERT_TRUE(closeButton()->activeInHierarchy());
  closeButton()->getComponent<sb::UiButton>()->click();
  // The click reports back and ends the showing at once, but the screen object is gone only after
  // a further frame.
  EXPECT_TRUE(closed);
  EXPECT_FALSE(ads->showing());
  w.frames(1);
  EXPECT_EQ(w.rt().findObjectOfType<sb::PlaceholderAdScreen>(), nullptr);
}

TEST_F(OnScreenAds, ARewardedVideoCompletesAfterItsCountdownAndNotWhenClosedEarly) {
  // Optionals tell "no answer yet" from "answered false"; an empty one is not equal to false, so
  // the check after the early close proves the callback ran.
  std::optional<bool> early, full;
  ads->showRewarded("rv", [&](bool c) { early = c; });
  // Half a second of the 5 s remains, which the label rounds up to 1.
  w.seconds(4.5);
  ASSERT_NE(closeButton(), nullptr);
  EXPECT_TRUE(closeButton()->activeInHierarchy());
  EXPECT_EQ(w.rt().findObjectOfType<sb::PlaceholderAdScreen>()->countdownLabel->text, "Reward in 1");
  closeButton()->getComponent<sb::UiButton>()->click();
  EXPECT_EQ(early, false);
  w.frames(1);
  ads->showRewarded("rv", [&](bool c) { full = c; });
  // 4.9 s is still short of the countdown and 5.1 s is past it. Here EXPECT_FALSE means that no
  // answer has come yet.
  w.seconds(4.9);
  EXPECT_FALSE(full);
  w.seconds(0.2);
  EXPECT_EQ(full, true);
  EXPECT_FALSE(ads->showing());
}

TEST_F(OnScreenAds, TheBannerIsAStripUntilHidden) {
  ads->showBanner("banner-1", false);
  w.frames(1);
  auto* strip = w.rt().findByName("AdBanner");
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->findChild("Strip/Unit")->getComponent<sb::UiLabel>()->text, "Advertisement  banner-1");
  ads->hideBanner();
  w.frames(1);
  EXPECT_EQ(w.rt().findByName("AdBanner"), nullptr);
}

TEST_F(OnScreenAds, ABannerAskedForAtTheTopLiesAlongTheTopEdge) {
  for (const bool top : {false, true}) {
    ads->showBanner("banner-1", top);
    w.frames(1);
    const auto* rect = w.rt().findByName("AdBanner")->findChild("Strip")->getComponent<sb::UiRect>();
    // Anchors and pivot share one edge, with y running upwards: 1 is the top, 0 the bottom.
    EXPECT_EQ(rect->anchorMin.y, top ? 1.0f : 0.0f);
    EXPECT_EQ(rect->anchorMax.y, top ? 1.0f : 0.0f);
    EXPECT_EQ(rect->pivot.y, top ? 1.0f : 0.0f);
    // The old strip must be gone before the next pass, or the lookup by name could find it instead
    // of the new one.
    ads->hideBanner();
    w.frames(1);
  }
}

}  // namespace
