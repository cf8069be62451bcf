// Press routing: the topmost widget under a finger gets the press; blocking groups swallow presses;
// a button clicks on a release over it after a press on it, and only while it can be used.
#include <gtest/gtest.h>

#include "platform/runtime/log.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_group.h"
#include "support/ui_world.h"

namespace {

using sb::Vec2;

struct Clicks {
  int count = 0;
};

sb::UiButton& button(sbtest::UiWorld& w, const std::string& name, sb::SceneObject* parent, Vec2 size,
                     Vec2 pos, Clicks& clicks) {
  auto& b = w.box(name, parent, size, pos).addComponent<sb::UiButton>();
  b.onClick.add([&clicks] { ++clicks.count; });
  return b;
}

constexpr Vec2 kCentre{960, 540};  // on the 1920 x 1080 test screen, one pixel per reference pixel

TEST(UiPress, AButtonUnderABlockingGroupGetsNoClickAndOneAboveItDoes) {
  sbtest::UiWorld w;
  Clicks below, above;
  button(w, "Below", nullptr, {300, 100}, {}, below);
  auto& panel = w.fullScreen("Panel");  // drawn after the button: over it
  panel.addComponent<sb::UiGroup>().blocksInput = true;
  button(w, "Above", &panel, {300, 100}, {0, 300}, above);

  w.tap(1, kCentre);
  w.tap(2, {960, 240});
  EXPECT_EQ(below.count, 0);
  EXPECT_EQ(above.count, 1);

  // A group that does not block lets presses through, to the button below.
  panel.getComponent<sb::UiGroup>()->blocksInput = false;
  w.tap(3, kCentre);
  EXPECT_EQ(below.count, 1);
}

TEST(UiPress, ANonInteractableButtonDoesNotClickAndStillCoversWhatIsBelow) {
  sbtest::UiWorld w;
  Clicks below, off, inGroup;
  button(w, "Below", nullptr, {300, 100}, {}, below);
  auto& disabled = button(w, "Disabled", nullptr, {300, 100}, {}, off);
  disabled.interactable = false;
  auto& group = w.box("Group", nullptr, {300, 100}, {0, 300});
  group.addComponent<sb::UiGroup>().interactable = false;
  auto& grouped = button(w, "Grouped", &group, {300, 100}, {}, inGroup);

  w.tap(1, kCentre);
  w.tap(2, {960, 240});
  EXPECT_EQ(off.count, 0);
  EXPECT_EQ(inGroup.count, 0);
  EXPECT_EQ(below.count, 0);
  EXPECT_EQ(disabled.tint(), disabled.disabledTint);  // the dimmed look
  EXPECT_EQ(grouped.tint(), grouped.disabledTint);
  grouped.click();  // not even from code
  EXPECT_EQ(inGroup.count, 0);

  disabled.interactable = true;
  w.tap(3, kCentre);
  EXPECT_EQ(off.count, 1);
  EXPECT_EQ(disabled.tint(), sb::Color{});
}

TEST(UiPress, AClickNeedsThePressAndTheReleaseOverTheButton) {
  sbtest::UiWorld w;
  Clicks clicks;
  auto& b = button(w, "Button", nullptr, {300, 100}, {}, clicks);

  w.input.pressFinger(1, kCentre);
  w.frames(1);
  EXPECT_TRUE(b.held());
  EXPECT_EQ(b.tint(), b.pressedTint);
  w.input.moveFinger(1, {100, 100});
  w.input.releaseFinger(1);  // where it was moved to: outside
  w.frames(1);
  EXPECT_EQ(clicks.count, 0);
  EXPECT_FALSE(b.held());

  w.input.pressFinger(2, {100, 100});  // pressed outside, released inside
  w.input.moveFinger(2, kCentre);
  w.input.releaseFinger(2, kCentre);
  w.frames(1);
  EXPECT_EQ(clicks.count, 0);

  w.input.pressFinger(sb::kMouseFinger, kCentre);  // moving about inside still clicks
  w.input.moveFinger(sb::kMouseFinger, {1000, 560});
  w.input.releaseFinger(sb::kMouseFinger, {1000, 560});
  w.frames(1);
  EXPECT_EQ(clicks.count, 1);
}

TEST(UiPress, TheTopmostWidgetWinsByRootOrderThenHierarchy) {
  sbtest::UiWorld w;
  Clicks first, second, overlay;
  button(w, "First", nullptr, {300, 100}, {}, first);
  button(w, "Second", nullptr, {300, 100}, {}, second);  // later sibling: drawn over First
  w.tap(1, kCentre);
  EXPECT_EQ(second.count, 1);
  EXPECT_EQ(first.count, 0);

  // Roots stack by order first: one made later but with a lower order lies underneath.
  auto& top = w.rt().createObject("TopRoot");
  auto& topRoot = top.addComponent<sb::UiRoot>();
  topRoot.order = -1;
  auto& o = w.rt().createObject("Overlay", &top);
  o.addComponent<sb::UiRect>().size = {300, 100};
  o.addComponent<sb::UiButton>().onClick.add([&overlay] { ++overlay.count; });
  w.tap(2, kCentre);
  EXPECT_EQ(overlay.count, 0);
  EXPECT_EQ(second.count, 2);
  topRoot.order = 5;
  w.tap(3, kCentre);
  EXPECT_EQ(overlay.count, 1);
  EXPECT_EQ(second.count, 2);

  top.setActive(false);  // inactive widgets take nothing
  w.tap(4, kCentre);
  EXPECT_EQ(second.count, 3);
}

TEST(UiPress, AHandlerThatDestroysItsButtonEndsTheClick) {
  sbtest::UiWorld w;
  Clicks after;
  auto& b = w.box("Button", nullptr, {300, 100}).addComponent<sb::UiButton>();
  sb::SceneObject* obj = &b.object();
  b.onClick.add([obj] { sb::rt().destroyNow(*obj); });
  b.onClick.add([&after] { ++after.count; });
  w.tap(1, kCentre);
  EXPECT_EQ(after.count, 0);
  w.tap(2, kCentre);  // and the next press finds nothing there
  EXPECT_EQ(after.count, 0);
}

}  // namespace
