// The bot's screen reader: it lists a button only where a finger pressing its centre would reach it.
#include <gtest/gtest.h>

#include "app/bot_player.h"
#include "app/bot_rules.h"
#include "app/options.h"
#include "app/screen_reader.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_group.h"
#include "support/ui_world.h"

namespace {

// Each test builds one as a local, so no buttons carry over. Every button is 400 by 140 reference
// pixels: centred at -400 and 400, two of them span -600 to -200 and 200 to 600 and cannot cover
// each other.
struct ScreenReader : sbtest::UiWorld {
  sb::UiButton& button(const std::string& name, sb::Vec2 pos, sb::SceneObject* parent = nullptr) {
    return box(name, parent, {400, 140}, pos).addComponent<sb::UiButton>();
  }
};

TEST(ScreenReaderTest, ListsReachableButtonsWithTheirScreenCentres) {
  ScreenReader w;
  w.button("btnLeft", {-400, 0});
  w.button("btnRight", {400, 0});
  w.frames(1);
  const auto view = sb::app::ScreenView::read();
  ASSERT_EQ(view.buttons().size(), 2u);
  const auto* right = view.find("btnRight");
  ASSERT_NE(right, nullptr);
  // Positions count from the middle of the screen, so 1920 / 2 = 960 is added across, and 1080 / 2
  // = 540 is the height of a button at 0.
  EXPECT_NEAR(right->centre.x, 960 + 400, 0.5);  // a 1920 x 1080 screen: reference pixels are screen pixels
  EXPECT_NEAR(right->centre.y, 540, 0.5);
  EXPECT_EQ(view.names(), "btnLeft, btnRight");
}

// Six buttons are each out of reach for a different reason and one is free. Comparing the whole
// list of names catches a wrongly listed button as well as a missing one.
TEST(ScreenReaderTest, LeavesOutWhatAFingerCouldNotPress) {
  ScreenReader w;
  w.button("btnDisabled", {-600, 300}).interactable = false;
  w.button("btnHidden", {0, 300}).object().setActive(false);
  w.button("btnBehindPanel", {600, 300});
  auto& panel = w.box("Panel", nullptr, {500, 300}, {600, 300});  // drawn later, so on top
  panel.addComponent<sb::UiGroup>().blocksInput = true;
  auto& faded = w.box("Faded", nullptr, {500, 300}, {-600, -300});
  faded.addComponent<sb::UiGroup>().alpha = 0;
  // The button itself is untouched; its parent's group alone takes it out, as with btnFrozen
  // below.
  w.button("btnInvisible", {}, &faded);
  auto& frozen = w.box("Frozen", nullptr, {500, 300}, {0, -300});
  frozen.addComponent<sb::UiGroup>().interactable = false;
  w.button("btnFrozen", {}, &frozen);
  // Its centre lies at 960 + 2400 = 3360 and its left edge at 3160, well past 1920.
  w.button("btnOffScreen", {2400, 0});  // a list's card beyond the screen's edge
  w.button("btnFree", {600, -300});
  w.frames(1);
  EXPECT_EQ(sb::app::ScreenView::read().names(), "btnFree");
}

TEST(ScreenReaderTest, AFullScreenBlockerHidesEveryButtonUnderIt) {
  ScreenReader w;
  w.button("btnStart", {});
  auto& fade = w.fullScreen("Fade");
  fade.addComponent<sb::UiGroup>().blocksInput = true;
  w.frames(1);
  EXPECT_TRUE(sb::app::ScreenView::read().buttons().empty());
  // No frame runs before the next read, so the view must follow the scene as it stands at that
  // moment.
  fade.setActive(false);
  EXPECT_TRUE(sb::app::ScreenView::read().has("btnStart"));
}

// Only ever shown in this test, so it never competes with the game's own rules.
SB_BOT_RULE(testProbe, 1) { return sb::app::firstShown(turn.screen, {"btnProbe"}); }

TEST(BotPlayerTest, PressesTheChosenButtonWithAFingerOnceTheScreenHasSettled) {
  ScreenReader w;
  int clicks = 0;
  auto& probe = w.button("btnProbe", {300, -200});
  // The button hides itself when clicked, which leaves the bot nothing to press again and keeps
  // the count at 1.
  probe.onClick.add([&] {
    ++clicks;
    probe.object().setActive(false);
  });
  auto& cover = w.fullScreen("Cover");
  cover.addComponent<sb::UiGroup>().blocksInput = true;
  sb::app::AppOptions opts;
  sb::app::BotPlayer bot(w.rt(), opts, 1);
  for (int i = 0; i < 60; ++i) {
    // The bot acts before the frame that is to see its finger, so the two calls must alternate in
    // this order.
    bot.beforeFrame();
    w.frames(1);
  }
  EXPECT_EQ(clicks, 0) << "a covered button is not pressed";
  cover.setActive(false);
  for (int i = 0; i < 60; ++i) {
    bot.beforeFrame();
    w.frames(1);
  }
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(bot.lastPressed(), "btnProbe");
}

}  // namespace
