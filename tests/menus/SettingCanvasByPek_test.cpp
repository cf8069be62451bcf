// The joystick canvas keeps the joystick's base under the finger while the pointer is pressed.
#include "menus/SettingCanvasByPek.h"

#include <gtest/gtest.h>

#include "support/ui_world.h"

namespace {

using sb::Vec2;

void expectAt(const sb::UiRect& r, Vec2 px) {
  EXPECT_NEAR(r.screenPosition().x, px.x, 0.01f);
  EXPECT_NEAR(r.screenPosition().y, px.y, 0.01f);
}

TEST(SettingCanvasByPek, PlacesTheJoystickUnderThePrimaryPointerEveryFrameWhilePressed) {
  for (const Vec2 screen : {Vec2{1920, 1080}, Vec2{1024, 768}, Vec2{1080, 1920}}) {
    sbtest::UiWorld w{screen};
    auto& canvas = w.widget("CanvasJoyLeft", nullptr, {0, 0}, {0.5f, 1}, {0, 0});
    auto& base = w.widget("JoystickMain", &canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300}, {40, -60});
    auto* rect = base.getComponent<sb::UiRect>();
    auto& setting = canvas.addComponent<SettingCanvasByPek>();
    setting.JoystickMain = rect;
    const Vec2 rest = rect->screenPosition();

    w.frames(2);
    expectAt(*rect, rest);  // not pressed: left where the scene put it

    w.input.pressFinger(1, {100, 200});
    w.frames(1);
    expectAt(*rect, {100, 200});
    w.input.pressFinger(2, {900, 50});  // a second finger is not the primary pointer
    w.input.moveFinger(1, {150, 260});
    w.frames(1);
    expectAt(*rect, {150, 260});

    w.input.releaseFinger(1);
    w.input.releaseFinger(2);
    w.frames(1);
    w.input.moveFinger(2, {10, 10});
    w.frames(1);
    expectAt(*rect, {150, 260});  // let go: it stays where the finger left it
  }
}

}  // namespace
