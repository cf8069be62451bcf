// The connectivity watchdog: its panel comes 4 s in while offline, and goes again once the network is back.
#include <gtest/gtest.h>

#include "platform/device/app_quit.h"
#include "services/Check.h"
#include "services_world.h"

namespace {

class CheckTest : public sbtest::ServicesWorld {
 protected:
  // The panel is assigned after the component is added to an active object, but before any frame
  // has run, so it is in place by the first timed check.
  Check& watchdog() {
    auto& o = rt().createObject("Check");
    auto& panel = rt().createObject("restart", &o);
    panel.setActive(false);
    auto& c = o.addComponent<Check>();
    c.restart = &panel;
    return c;
  }
  void until(double t) { world->runtime->runFor(t - rt().time().time()); }
};

// The network state counts only at the checks, at about 4, 14 and 24 s. A change at 4.05 s
// therefore shows at 14 s, and one at 14.05 s shows at 24 s.
TEST_F(CheckTest, OfflineThePanelShowsFourSecondsInAndGoesOnceTheNetworkIsBack) {
  sb::device::setReachabilityOverride(false);
  auto& c = watchdog();
  const double start = rt().time().time();
  until(start + 3.95);
  EXPECT_FALSE(c.restart->activeSelf());
  until(start + 4.05);
  EXPECT_TRUE(c.restart->activeSelf());
  sb::device::setReachabilityOverride(true);
  until(start + 13.95);
  EXPECT_TRUE(c.restart->activeSelf());  // seen at the next check, 10 s later
  until(start + 14.05);
  EXPECT_FALSE(c.restart->activeSelf());
  sb::device::setReachabilityOverride(false);
  until(start + 24.05);
  EXPECT_TRUE(c.restart->activeSelf());
}

TEST_F(CheckTest, TheWatchdogOutlivesSceneLoadsAndItsButtonQuits) {
  sb::device::setReachabilityOverride(true);
  auto& c = watchdog();
  // The Ref tells whether the component survived the scene load; the plain reference c could not
  // show that.
  sb::Ref<Check> kept(&c);
  world->seconds(2.1);
  rt().loadSceneNow("TestArena");
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->restart->activeSelf());
  // Cleared beforehand so that an earlier request cannot satisfy the check, and again afterwards
  // so that this one does not linger.
  sb::device::clearQuitRequest();
  kept->Quit();
  EXPECT_TRUE(sb::device::quitRequested());
  sb::device::clearQuitRequest();
}

}  // namespace
