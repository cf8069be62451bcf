// Scroll containers: a drag moves the content with the finger, also when it starts on a button inside,
// and then that button does not click.
#include "platform/ui/ui_scroll.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/ui_button.h"
#include "support/ui_world.h"

namespace {

using sb::Vec2;

struct ScrollWorld : sbtest::UiWorld {
  // A 1000 x 400 viewport in the middle of a 960 x 540 screen (half scale), content 3000 wide inside.
  ScrollWorld() : UiWorld({960, 540}) {
    auto& view = box("View", nullptr, {1000, 400});
    scroll = &view.addComponent<sb::UiScroll>();
    auto& content = widget("Content", &view, {0, 0}, {0, 1}, {3000, 0}, {0, 0}, {0, 0.5f});
    scroll->content = content.getComponent<sb::UiRect>();
    scroll->vertical = false;
    scroll->onDragStart.add([this] { events.push_back("start"); });
    scroll->onDragEnd.add([this] { events.push_back("end"); });
    item = &box("Item", &content, {200, 200}, {-1400, 0})
                .addComponent<sb::UiButton>();  // at the view's left edge
    item->onClick.add([this] { events.push_back("click"); });
  }
  sb::UiScroll* scroll = nullptr;
  sb::UiButton* item = nullptr;
  std::vector<std::string> events;
};

TEST(UiScroll, ADragThatStartsOnAButtonMovesTheContentAndDoesNotClick) {
  ScrollWorld w;
  const Vec2 onItem{280, 270};  // the item's centre: 400 reference pixels left of the view's centre
  w.input.pressFinger(1, onItem);
  w.input.moveFinger(1, onItem + Vec2{4, 0});  // under the drag threshold: still a press on the button
  w.frames(1);
  EXPECT_TRUE(w.item->held());
  EXPECT_TRUE(w.events.empty());
  w.input.moveFinger(1, onItem + Vec2{-60, 25});  // 60 screen pixels left = 120 reference pixels
  w.frames(1);
  EXPECT_TRUE(w.scroll->dragging());
  EXPECT_FALSE(w.item->held());
  EXPECT_FLOAT_EQ(w.scroll->contentPosition().x, -120.0f);
  EXPECT_FLOAT_EQ(w.scroll->contentPosition().y, 0.0f);  // horizontal only
  w.input.releaseFinger(1);
  w.frames(1);
  EXPECT_EQ(w.events, (std::vector<std::string>{"start", "end"}));
  EXPECT_FALSE(w.scroll->dragging());
}

TEST(UiScroll, ATapOnAButtonInsideClicksWithoutDragging) {
  ScrollWorld w;
  w.tap(1, {280, 270});
  EXPECT_EQ(w.events, (std::vector<std::string>{"click"}));
  EXPECT_FLOAT_EQ(w.scroll->contentPosition().x, 0.0f);
}

TEST(UiScroll, ADragOnTheBareViewportMovesTheContentToo) {
  ScrollWorld w;
  w.scroll->setContentPosition({-500, 0});
  w.input.pressFinger(1, {700, 270});
  w.input.moveFinger(1, {750, 270});
  w.input.moveFinger(1, {800, 200});
  w.input.releaseFinger(1);
  w.frames(1);
  EXPECT_FLOAT_EQ(w.scroll->contentPosition().x, -500.0f + 200.0f);
  EXPECT_EQ(w.events, (std::vector<std::string>{"start", "end"}));
}

}  // namespace
