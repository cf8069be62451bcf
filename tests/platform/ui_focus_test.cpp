// Keyboard and pad focus: the arrows move a visible focus between the buttons a finger could reach, Enter
// presses the focused one, Escape presses the topmost back button; a finger hides the focus.
#include <gtest/gtest.h>

#include <SDL_events.h>

#include "platform/ui/ui_button.h"
#include "platform/ui/ui_focus.h"
#include "platform/ui/ui_group.h"
#include "support/ui_world.h"

namespace {

using sb::NavKey;
using sb::Vec2;

struct Grid {
  explicit Grid(sbtest::UiWorld& w) : world(w) {
    // Two rows: A B C on top, D below the middle.
    add("A", {-400, 200});
    add("B", {0, 200});
    add("C", {400, 200});
    add("D", {0, -200});
  }
  sb::UiButton& add(const std::string& name, Vec2 pos, sb::SceneObject* parent = nullptr) {
    auto& b = world.box(name, parent, {300, 140}, pos).addComponent<sb::UiButton>();
    b.onClick.add([this, name] { clicked += name; });
    return b;
  }
  void key(NavKey k) {
    world.input.navKey(k);
    world.frames(1);
  }
  std::string focused() const {
    const sb::UiButton* b = sb::ui::focusedButton();
    return b ? b->object().name() : "";
  }
  sbtest::UiWorld& world;
  std::string clicked;
};

TEST(UiFocus, TheFirstKeyShowsTheFocusOnTheTopLeftButtonWithoutPressing) {
  sbtest::UiWorld w;
  Grid g(w);
  w.frames(1);
  EXPECT_EQ(g.focused(), "");
  g.key(NavKey::Press);
  EXPECT_EQ(g.focused(), "A");
  EXPECT_EQ(g.clicked, "");
  g.key(NavKey::Press);
  EXPECT_EQ(g.clicked, "A");
}

TEST(UiFocus, ArrowsMoveToTheNearestButtonThatWayAndStopAtTheEdge) {
  sbtest::UiWorld w;
  Grid g(w);
  g.key(NavKey::Right);  // shows the focus on A
  const std::pair<NavKey, const char*> moves[] = {
      {NavKey::Right, "B"}, {NavKey::Right, "C"}, {NavKey::Right, "C"}, {NavKey::Down, "D"},
      {NavKey::Down, "D"},  {NavKey::Up, "B"},    {NavKey::Left, "A"},  {NavKey::Up, "A"}};
  for (const auto& [k, expected] : moves) {
    g.key(k);
    EXPECT_EQ(g.focused(), expected);
  }
}

TEST(UiFocus, APanelOnTopKeepsTheFocusAndBackPressesItsBackButton) {
  sbtest::UiWorld w;
  Grid g(w);
  g.add("Exit", {-800, -450}).backKey = true;
  auto& panel = w.fullScreen("Panel");
  panel.addComponent<sb::UiGroup>().blocksInput = true;
  g.add("No", {-150, 0}, &panel).backKey = true;
  g.add("Yes", {150, 0}, &panel);
  g.key(NavKey::Down);
  EXPECT_EQ(g.focused(), "No");
  g.key(NavKey::Up);
  EXPECT_EQ(g.focused(), "No");  // A, B and C lie under the panel
  g.key(NavKey::Right);
  EXPECT_EQ(g.focused(), "Yes");
  g.key(NavKey::Back);
  EXPECT_EQ(g.clicked, "No");
  panel.setActive(false);
  w.frames(1);
  g.key(NavKey::Back);
  EXPECT_EQ(g.clicked, "NoExit");
  g.key(NavKey::Left);  // the focused button went away with its panel: the focus comes back at the top left
  EXPECT_EQ(g.focused(), "A");
}

TEST(UiFocus, DisabledButtonsAreSkippedAndAFingerHidesTheFocus) {
  sbtest::UiWorld w;
  Grid g(w);
  w.rt().findByName("B")->getComponent<sb::UiButton>()->interactable = false;
  g.key(NavKey::Right);
  g.key(NavKey::Right);
  EXPECT_EQ(g.focused(), "C");
  w.tap(1, {960, 540});
  EXPECT_EQ(g.focused(), "");
}

TEST(UiFocus, KeysAndPadButtonsArriveAsFocusKeys) {
  sbtest::UiWorld w;
  Grid g(w);
  auto keyDown = [&w](SDL_Scancode sc, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = sc;
    e.key.repeat = repeat ? 1 : 0;
    w.input.handleEvent(e);
    e.type = SDL_KEYUP;
    e.key.repeat = 0;
    w.input.handleEvent(e);
    w.frames(1);
  };
  keyDown(SDL_SCANCODE_DOWN);
  EXPECT_EQ(g.focused(), "A");
  keyDown(SDL_SCANCODE_RIGHT);
  keyDown(SDL_SCANCODE_RIGHT, true);  // a held arrow keeps moving
  EXPECT_EQ(g.focused(), "C");
  keyDown(SDL_SCANCODE_RETURN, true);  // a held Enter acts once
  EXPECT_EQ(g.clicked, "");
  keyDown(SDL_SCANCODE_RETURN);
  EXPECT_EQ(g.clicked, "C");
  EXPECT_EQ(sb::navKeyOfPadButton(SDL_CONTROLLER_BUTTON_A), NavKey::Press);
  EXPECT_EQ(sb::navKeyOfPadButton(SDL_CONTROLLER_BUTTON_B), NavKey::Back);
  EXPECT_EQ(sb::navKeyOfPadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT), NavKey::Left);
  EXPECT_EQ(sb::navKeyOfScancode(SDL_SCANCODE_ESCAPE), NavKey::Back);
}

}  // namespace
