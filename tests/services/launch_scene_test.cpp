// The launch scene carries the online services into the menu: remote values, the interstitial wrapper with
// its prompt, interval ads, the watchdog, the promotion panels; the menu gets its leaderboard button.
#include <gtest/gtest.h>

#include "services/Canc.h"
#include "services/Check.h"
#include "services/LeaderboardController.h"
#include "services/RemoteConfigManager.h"
#include "services/ads.h"
#include "services/max.h"
#include "services_world.h"

namespace {

class LaunchSceneTest : public sbtest::ServicesWorld {};

TEST_F(LaunchSceneTest, TheServicesComeWithTheLaunchSceneAndStayForTheMenu) {
  sb::device::setReachabilityOverride(true);
  rt().loadSceneNow("Launch");
  world->frames(1);
  auto* canc = rt().findObjectOfType<Canc>();
  ASSERT_NE(canc, nullptr);
  EXPECT_TRUE(canc->up && canc->apinstal && canc->IfNotReview && canc->appinstall && canc->cpaimagee &&
              canc->appicone && canc->cpapannel);
  EXPECT_FALSE(canc->up->activeSelf());
  EXPECT_FALSE(canc->cpapannel->activeSelf());
  ASSERT_NE(max::Instance(), nullptr);
  ASSERT_TRUE(max::Instance()->pref);
  EXPECT_FALSE(max::Instance()->pref->activeSelf());
  ASSERT_NE(RemoteConfigManager::Instance(), nullptr);
  world->seconds(7.1);
  EXPECT_EQ(rt().activeSceneName(), "Menu");
  EXPECT_NE(rt().findObjectOfType<Canc>(), nullptr);
  EXPECT_NE(rt().findObjectOfType<Check>(true), nullptr);
  EXPECT_NE(rt().findObjectOfType<ads>(), nullptr);
  EXPECT_NE(max::Instance(), nullptr);
  EXPECT_NE(RemoteConfigManager::Instance(), nullptr);
  EXPECT_NE(rt().findObjectOfType<LeaderboardController>(), nullptr);
  // A second launch (tools do this) leaves one of each.
  rt().loadSceneNow("Launch");
  world->frames(2);
  EXPECT_EQ(rt().findObjectsOfType<Canc>().size(), 1u);
  EXPECT_EQ(rt().findObjectsOfType<max>().size(), 1u);
  EXPECT_EQ(rt().findObjectsOfType<RemoteConfigManager>().size(), 1u);
  EXPECT_EQ(rt().findObjectsOfType<ads>().size(), 1u);
  EXPECT_EQ(rt().findObjectsOfType<Check>(true).size(), 1u);
}

}  // namespace
