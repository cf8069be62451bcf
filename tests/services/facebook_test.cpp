// Share and invite rewards: 50 coins once each after they are made claimable, the share link opened.
#include <gtest/gtest.h>

#include "menus/StartManager.h"
#include "services/FacebookManager.h"
#include "services_world.h"

namespace {

class FacebookTest : public sbtest::ServicesWorld {
 protected:
  // The window and both blocks start active. A window found closed after the first frame was
  // therefore closed by the manager, not by this setup.
  FacebookManager& social() {
    auto& o = rt().createObject("Social");
    o.setActive(false);  // created once its objects are set
    auto& window = rt().createObject("faceWindow", &o);
    auto& share = rt().createObject("blockShare", &o);
    auto& invite = rt().createObject("blockInvite", &o);
    auto& f = o.addComponent<FacebookManager>();
    f.faceWindow = &window;
    f.blockShare = &share;
    f.blockInvite = &invite;
    o.setActive(true);
    world->frames(1);
    return f;
  }
};

// With nothing made claimable, a claim is ignored and the coin count stays at 0.
TEST_F(FacebookTest, OnAFreshInstallBothRewardsAreBlocked) {
  auto& f = social();
  EXPECT_TRUE(f.blockShare->activeSelf());
  EXPECT_TRUE(f.blockInvite->activeSelf());
  EXPECT_FALSE(f.faceWindow->activeSelf());
  f.AddCoinOnShare();
  EXPECT_EQ(sb::store().getInt("COIN"), 0);
}

// Each claim uses up its flag in the store, so a repeated call pays nothing: the coins go 0, 50,
// 50 for sharing and then 100, 100 for inviting. The link follows the same rule, so four calls
// leave only two lines.
TEST_F(FacebookTest, EachRewardPaysFiftyOnceAndOpensTheShareLink) {
  auto& f = social();
  f.resetInvite_Share(true);
  EXPECT_EQ(sb::store().getInt("FB_SHARE"), 1);
  EXPECT_FALSE(f.blockShare->activeSelf());
  f.AddCoinOnShare();
  f.AddCoinOnShare();
  EXPECT_EQ(sb::store().getInt("COIN"), 50);
  EXPECT_EQ(sb::store().getInt("FB_SHARE"), 0);
  EXPECT_TRUE(f.blockShare->activeSelf());
  f.AddCoinOnInvite();
  f.AddCoinOnInvite();
  EXPECT_EQ(sb::store().getInt("COIN"), 100);
  EXPECT_EQ(sb::store().getInt("FB_INVITE"), 0);
  EXPECT_EQ(opened(2), StartManager::linkSharegame + "\n" + StartManager::linkSharegame + "\n");
  f.resetInvite_Share(false);  // changes nothing in the store
  EXPECT_EQ(sb::store().getInt("FB_SHARE"), 0);
}

// The first opening sets both static flags, and the two claims bring 100 coins. The second opening
// finds the offer already used and sets the flags to false, so the further claim leaves the count
// at 100.
TEST_F(FacebookTest, TheFirstOpeningMakesBothClaimableOnceAndNeverAgain) {
  auto& f = social();
  f.openFaceWindow();
  EXPECT_TRUE(f.faceWindow->activeSelf());
  EXPECT_TRUE(FacebookManager::share && FacebookManager::invite);
  f.AddCoinOnShare();
  f.AddCoinOnInvite();
  f.closeFaceWindow();
  f.openFaceWindow();
  EXPECT_FALSE(FacebookManager::share || FacebookManager::invite);
  f.AddCoinOnShare();
  EXPECT_EQ(sb::store().getInt("COIN"), 100);
}

}  // namespace
