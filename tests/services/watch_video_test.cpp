// Rewarded video coins: the offer's count and closing, its reopening, the 21-tick roll and its payout.
#include <gtest/gtest.h>

#include "menus/CoinManager.h"
#include "services/PanelWatchVideo.h"
#include "services/WatchVideoGetCoin.h"
#include "services_world.h"

namespace {

// Builds the offer and its roll panel in code under an inactive parent, hands each component its
// references, then lets one frame run before a test body starts.
class WatchVideoTest : public sbtest::ServicesWorld {
 protected:
  void SetUp() override {
    ServicesWorld::SetUp();
    auto& o = rt().createObject("Gift");
    o.setActive(false);  // created once its objects are set
    auto& panel = rt().createObject("goPanel", &o);
    auto& roll = panel.addComponent<PanelWatchVideo>();
    roll.durationFrame = 0.05f;
    auto mk = [&](const char* name, sb::SceneObject* parent) { return &rt().createObject(name, parent); };
    for (int i = 0; i < 3; ++i) roll.txtNumber[i] = &mk("digit", &panel)->addComponent<sb::UiLabel>();
    roll.imgBlockOnRandomCoin = &mk("block", &panel)->addComponent<sb::UiImage>();
    gift = &o.addComponent<WatchVideoGetCoin>();
    // Sets how many videos the offer has; the "3" in the count label and the three paid rounds
    // below depend on it.
    gift->videoTime = 3;
    gift->goPanel = &panel;
    gift->blockClick = mk("blockClick", &o);
    // Starts hidden, so finding it active later proves that using up the offer switched it on.
    gift->blockClick->setActive(false);
    gift->blockQua = mk("blockQua", &o);
    gift->effetQua = mk("effetQua", &o);
    gift->txtCount = &mk("count", &o)->addComponent<sb::UiLabel>();
    gift->txtCoin = &mk("coin", &o)->addComponent<sb::UiLabel>();
    // The link back can be set only now, because the panel's component is made before gift exists.
    roll.wvds = gift;
    o.setActive(true);
    world->frames(1);
  }
  // A video watched to the end and its roll run out.
  void watchOne() {
    // Callers read the stored coins straight after this, so the two seconds must outlast the roll.
    gift->click_ButtonGet();
    world->frames(2);  // the placeholder video completes
    world->seconds(2);
  }
  WatchVideoGetCoin* gift = nullptr;
};

TEST_F(WatchVideoTest, AfterThreePaidVideosTheOfferClosesAndTheDailyWindowReopensIt) {
  EXPECT_FALSE(gift->watchVideo);  // a fresh install: closed
  EXPECT_TRUE(gift->blockQua->activeSelf());
  gift->choxemvideo();
  EXPECT_FALSE(gift->blockQua->activeSelf());
  EXPECT_TRUE(gift->effetQua->activeSelf());
  gift->OnCLickQua();
  EXPECT_EQ(gift->txtCount->text, "3");
  // Each payout is random, so the test adds up the differences in the store. The final label
  // equals that sum only because the balance starts at zero.
  std::int32_t paid = 0;
  for (int i = 0; i < 3; ++i) {
    const std::int32_t before = sb::store().getInt("COIN");
    watchOne();
    paid += sb::store().getInt("COIN") - before;
    EXPECT_GT(sb::store().getInt("COIN"), before);
  }
  EXPECT_EQ(sb::store().getInt("WATCHVIDEO"), 0);
  EXPECT_EQ(sb::store().getInt("COUNTVIDEO"), 3);
  EXPECT_TRUE(gift->blockClick->activeSelf());
  EXPECT_TRUE(gift->blockQua->activeSelf());
  EXPECT_FALSE(gift->effetQua->activeSelf());
  EXPECT_EQ(gift->txtCount->text, "0");
  EXPECT_EQ(gift->txtCoin->text, std::to_string(paid));
  gift->choxemvideo();
  EXPECT_EQ(sb::store().getInt("WATCHVIDEO"), 1);
  EXPECT_EQ(sb::store().getInt("COUNTVIDEO"), 0);
}

TEST_F(WatchVideoTest, AVideoClosedEarlyPaysNothingAndStartsNoRoll) {
  gift->choxemvideo();
  gift->OnCLickQua();
  // Reports an unfinished video directly to the callback; the wait after it matches watchOne, so a
  // roll started by mistake would have time to pay.
  gift->CompleteMethod(false, "someone");
  world->seconds(2);
  EXPECT_EQ(sb::store().getInt("COIN"), 0);
  EXPECT_FALSE(PanelWatchVideo::Instance->play);
}

TEST_F(WatchVideoTest, TheRollStopsOnTheTwentyFirstTickAndPaysItsDigits) {
  gift->OnCLickQua();
  world->frames(1);
  auto& roll = *PanelWatchVideo::Instance;
  roll.StartAnim();
  EXPECT_TRUE(roll.imgBlockOnRandomCoin->object().activeSelf());
  // Ticks are driven by hand with no frames between them, so the count is exact: 20 leave the roll
  // running and unpaid, the next one ends it.
  for (int i = 0; i < 20; ++i) roll.tick();
  EXPECT_TRUE(roll.play);
  EXPECT_EQ(sb::store().getInt("COIN"), 0);
  roll.tick();
  EXPECT_FALSE(roll.play);
  EXPECT_FALSE(roll.imgBlockOnRandomCoin->object().activeSelf());
  const std::int32_t won = PanelWatchVideo::payout(roll.number);
  // stoi drops leading zeros, so digits read as "047" compare equal to a payout of 47.
  EXPECT_EQ(std::to_string(won), std::to_string(std::stoi(roll.s)));
  EXPECT_EQ(sb::store().getInt("COIN"), won);
  // Nothing from 300 to 610 may be won, nor anything below 11.
  EXPECT_TRUE((won >= 11 && won <= 299) || (won >= 611 && won <= 999)) << won;
}

TEST_F(WatchVideoTest, DigitsReadAsOneNumberAndThePayoutAddsToTheStoredBalance) {
  EXPECT_EQ(PanelWatchVideo::payout({2, 9, 9}), 299);
  EXPECT_EQ(PanelWatchVideo::payout({9, 9, 9}), 999);
  EXPECT_EQ(PanelWatchVideo::payout({0, 4, 7}), 47);
  sb::store().setInt("COIN", 100);
  // The payout must start from the stored 100, giving 147; starting from the 5 in memory would
  // give 52.
  CoinManager::coin = 5;  // another panel changed it in memory
  gift->randomCoin(47);
  EXPECT_EQ(gift->txtCoin->text, "147");
  EXPECT_EQ(sb::store().getInt("COIN"), 147);
}

}  // namespace
