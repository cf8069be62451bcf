// Touch joysticks: the base goes under the finger, each stick follows its own finger, so two players
// steer at once on one screen; letting go returns the axes to 0.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/axes.h"
#include "platform/ui/touch_stick.h"
#include "platform/ui/ui_button.h"
#include "support/ui_world.h"

namespace {

using sb::Vec2;
using sb::input::axis;

struct TwoSticks : sbtest::UiWorld {
  // Left half of the screen: the first joystick; right half: the second. radius 100 reference pixels.
  explicit TwoSticks(Vec2 screen = {1920, 1080})
      : UiWorld(screen),
        left(stick("Left", {0, 0}, {0.5f, 1}, "Horizontal", "Vertical")),
        right(stick("Right", {0.5f, 0}, {1, 1}, "Horizontal2", "Vertical2")) {}
  sb::TouchStick& stick(const std::string& name, Vec2 aMin, Vec2 aMax, const char* h, const char* v) {
    auto& s = widget(name, nullptr, aMin, aMax, {0, 0}).addComponent<sb::TouchStick>();
    s.horizontalAxis = h;
    s.verticalAxis = v;
    s.radius = 100;
    return s;
  }
  sb::TouchStick& left;
  sb::TouchStick& right;
};

TEST(TouchSticks, TwoSimultaneousTouchesDriveTheTwoJoysticksIndependently) {
  TwoSticks w;
  w.input.pressFinger(7, {300, 700});
  w.input.pressFinger(3, {1500, 400});
  w.frames(1);
  EXPECT_EQ(w.left.finger(), sb::FingerId{7});
  EXPECT_EQ(w.right.finger(), sb::FingerId{3});
  EXPECT_FLOAT_EQ(axis("Horizontal"), 0.0f);  // the base went under the finger: no offset yet

  w.input.moveFinger(7, {350, 700});   // right by half the radius
  w.input.moveFinger(3, {1500, 480});  // down by 0.8 radius (screen y grows downwards)
  w.frames(1);
  EXPECT_FLOAT_EQ(axis("Horizontal"), 0.5f);
  EXPECT_FLOAT_EQ(axis("Vertical"), 0.0f);
  EXPECT_FLOAT_EQ(axis("Horizontal2"), 0.0f);
  EXPECT_FLOAT_EQ(axis("Vertical2"), -0.8f);

  w.input.moveFinger(7, {300 - 300, 700 - 400});  // far up-left: clamped to length 1
  w.frames(1);
  EXPECT_NEAR(axis("Horizontal"), -0.6f, 1e-5f);
  EXPECT_NEAR(axis("Vertical"), 0.8f, 1e-5f);
  EXPECT_FLOAT_EQ(axis("Vertical2"), -0.8f);  // the other stick is untouched

  w.input.releaseFinger(7);
  w.frames(1);
  EXPECT_FLOAT_EQ(axis("Horizontal"), 0.0f);
  EXPECT_FLOAT_EQ(axis("Vertical"), 0.0f);
  EXPECT_FLOAT_EQ(axis("Vertical2"), -0.8f);
  w.input.releaseFinger(3);
  w.frames(1);
  EXPECT_FLOAT_EQ(axis("Vertical2"), 0.0f);
  EXPECT_FALSE(w.left.held());
  EXPECT_FALSE(w.right.held());
}

TEST(TouchSticks, ASecondFingerInTheSameZoneDoesNotTakeTheStickOver) {
  TwoSticks w;
  w.input.pressFinger(1, {300, 500});
  w.input.pressFinger(2, {600, 500});
  w.input.moveFinger(2, {700, 500});
  w.input.moveFinger(1, {300, 450});
  w.frames(1);
  EXPECT_EQ(w.left.finger(), sb::FingerId{1});
  EXPECT_FLOAT_EQ(axis("Horizontal"), 0.0f);
  EXPECT_FLOAT_EQ(axis("Vertical"), 0.5f);
  w.input.releaseFinger(2);  // the other finger lifting changes nothing
  w.frames(1);
  EXPECT_FLOAT_EQ(axis("Vertical"), 0.5f);
}

TEST(TouchSticks, TheMouseIsOneMoreFingerAndTheRadiusScalesWithTheScreen) {
  TwoSticks w{{960, 540}};  // half the reference size: 100 reference pixels are 50 screen pixels
  w.input.pressFinger(sb::kMouseFinger, {700, 300});
  w.input.moveFinger(sb::kMouseFinger, {725, 300});
  w.frames(1);
  EXPECT_FLOAT_EQ(axis("Horizontal2"), 0.5f);
  EXPECT_TRUE(w.input.pointerPressed());
  w.input.releaseFinger(sb::kMouseFinger);
  w.frames(1);
  EXPECT_FLOAT_EQ(axis("Horizontal2"), 0.0f);
}

TEST(TouchSticks, AStickSwitchedOffLetsGoOfItsAxes) {
  TwoSticks w;
  w.input.pressFinger(1, {300, 500});
  w.input.moveFinger(1, {400, 500});
  w.frames(1);
  ASSERT_FLOAT_EQ(axis("Horizontal"), 1.0f);
  w.left.object().setActive(false);  // the joystick canvas swapped sides mid-press
  EXPECT_FLOAT_EQ(axis("Horizontal"), 0.0f);
  w.input.moveFinger(1, {200, 500});
  w.frames(1);
  EXPECT_FLOAT_EQ(axis("Horizontal"), 0.0f);
}

TEST(TouchSticks, AButtonOverTheZoneTakesItsPressFirst) {
  TwoSticks w;
  int clicks = 0;
  w.box("Pause", nullptr, {100, 100}, {-800, 400}).addComponent<sb::UiButton>().onClick.add([&clicks] {
    ++clicks;
  });
  w.tap(1, {160, 140});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(w.left.held());
}

}  // namespace
