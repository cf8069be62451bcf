// The booster shop: buying one booster at a time for coins through the buy buttons, the counts and the
// balance on screen, and the purchase animation.
#include <gtest/gtest.h>

#include "menus/Booster_Item.h"
#include "menus/EventAnimBuyCompleted.h"
#include "menus/Item_Booster.h"
#include "platform/runtime/log.h"
#include "shop_world.h"

namespace {

// Every pointer here is null until openShop builds the panel, so a test calls openShop before it
// reads shop, anim or animObj or calls buy. The objects are created in the world w, and the
// fixture only points at them.
struct BoosterShop : ::testing::Test {
  sbtest::ShopWorld w;
  Booster_Item* shop = nullptr;
  EventAnimBuyCompleted* anim = nullptr;
  sb::SceneObject* animObj = nullptr;

  // The shop panel, shown last as the menu shows it, after the balance and counts are stored.
  void openShop(std::int32_t coins, std::int32_t health = 10) {
    sb::store().setInt("COIN", coins);
    sb::store().setInt("BOOSTER_HEALTH", health);
    sb::store().setInt("BOOSTER_KILL", 3);
    sb::SceneObject& panel = w.box("GUIBoosters", nullptr, {1400, 900});
    // Built while hidden, so that labels, keys, prices and the animation are all wired before
    // setActive(true) switches the components on.
    panel.setActive(false);
    shop = &panel.addComponent<Booster_Item>();
    shop->txtCoin = &w.label("txtCoin", &panel, {0, 380});
    animObj = &w.box("BuyCompleted", &panel, {800, 200});
    anim = &animObj->addComponent<EventAnimBuyCompleted>();
    anim->txtTitle = &animObj->addComponent<sb::UiLabel>();
    auto& clip = animObj->addComponent<sb::ClipPlayer>();
    clip.clip.pop = clip.clip.fade = true;
    clip.duration = 1.0f;
    clip.realTime = true;
    // Showing the object must not start the clip by itself, or played() could count more than the
    // purchases.
    clip.playOnEnable = false;
    anim->anim = &clip;
    anim->panel = animObj;
    shop->eventbuy = anim;
    item(panel, "Health", "BOOSTER_HEALTH", 300, {-400, 0});
    item(panel, "Kill", "BOOSTER_KILL", 500, {400, 0});
    panel.setActive(true);
    w.frames(1);
  }
  // The ui text does three jobs: it names the object that shopItem looks up, names the buy button
  // and begins the animation's title, as in "Health +1". The key is only the store entry holding
  // the count.
  Item_Booster& item(sb::SceneObject& panel, const std::string& ui, const std::string& key, std::int32_t price,
                     sb::Vec2 pos) {
    sb::SceneObject& o = w.box("Item" + ui, &panel, {400, 500}, pos);
    auto& it = o.addComponent<Item_Booster>();
    it.keyUI = ui;
    it.key_Booster = key;
    it.price = price;
    it.txtValue = &w.label("txtValue", &o, {0, 100});
    it.btnBuy = &w.button("btnBuy" + ui, &o, {0, -150});
    return it;
  }
  // The result is dereferenced unchecked, so ui must be a name openShop has used: "Health" or
  // "Kill".
  Item_Booster& shopItem(const std::string& ui) {
    return *w.rt().findByName("Item" + ui)->getComponent<Item_Booster>();
  }
  // Taps the button instead of calling the handler, so the wiring from button to item is tested as
  // well.
  void buy(const std::string& ui) { w.tapOn(shopItem(ui).btnBuy->object()); }
};

TEST_F(BoosterShop, OpeningShowsTheStoredBalanceAndCountsAndHidesTheAnimation) {
  CoinManager::coin = 5;  // stale: the shop reloads it
  openShop(1234);
  EXPECT_EQ(CoinManager::coin, 1234);
  EXPECT_EQ(shop->txtCoin->text, "1234");
  EXPECT_EQ(shopItem("Health").txtValue->text, "X 10");
  EXPECT_EQ(shopItem("Kill").txtValue->text, "X 3");
  EXPECT_FALSE(animObj->activeSelf());
}

TEST_F(BoosterShop, BuyingWithExactlyThePriceLeavesNothingAndAddsOne) {
  openShop(300);
  buy("Health");
  EXPECT_EQ(CoinManager::coin, 0);
  EXPECT_EQ(sb::store().getInt("COIN"), 0);
  EXPECT_EQ(sb::store().getInt("BOOSTER_HEALTH"), 11);
  EXPECT_EQ(shopItem("Health").txtValue->text, "X 11");
  EXPECT_EQ(shop->txtCoin->text, "0");
  EXPECT_TRUE(animObj->activeSelf());
  EXPECT_EQ(anim->txtTitle->text, "Health +1");
  EXPECT_EQ(sb::store().getInt("BOOSTER_KILL"), 3);  // only the one bought
}

TEST_F(BoosterShop, OneCoinShortOnlyWritesTheLogLine) {
  // One below the Kill price of 500, yet above the 300 that Health costs.
  openShop(499);
  // Emptied first, so that a match below can only come from this tap.
  sb::log::clearCaptured();
  buy("Kill");
  EXPECT_NE(sb::log::captured().find("Khong du tien"), std::string::npos);
  EXPECT_EQ(CoinManager::coin, 499);
  EXPECT_EQ(sb::store().getInt("COIN"), 499);
  EXPECT_EQ(sb::store().getInt("BOOSTER_KILL"), 3);
  EXPECT_EQ(shopItem("Kill").txtValue->text, "X 3");
  EXPECT_EQ(anim->played(), 0);
  buy("Health");  // still enough for the cheaper one
  EXPECT_EQ(CoinManager::coin, 199);
  EXPECT_EQ(sb::store().getInt("BOOSTER_HEALTH"), 11);
}

TEST_F(BoosterShop, EveryPurchasePlaysTheAnimationAgainAndItsEndHidesIt) {
  openShop(1000);
  buy("Health");
  w.seconds(0.5);
  buy("Kill");  // restarts while the first still plays
  EXPECT_EQ(anim->played(), 2);
  EXPECT_EQ(anim->txtTitle->text, "Kill +1");
  // The restart came at 0.5 s and the clip lasts 1 s, so it ends at 1.5 s. This check is at 1.3 s,
  // when the first run alone would have been over, and the next one is at 1.7 s.
  w.seconds(0.8);
  EXPECT_TRUE(animObj->activeSelf()) << "the restart plays the whole clip";
  w.seconds(0.4);
  EXPECT_FALSE(animObj->activeSelf());
  // Any text can be shown without a purchase, and the call brings the hidden object back.
  anim->setTextCoin("+300");
  EXPECT_TRUE(animObj->activeSelf());
  EXPECT_EQ(anim->txtTitle->text, "+300");
}

}  // namespace
