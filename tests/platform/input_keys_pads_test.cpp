// Keyboard and game controllers drive the same four axes as the touch sticks; the strongest source wins.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/device/vibration.h"
#include "platform/input/axes.h"
#include "platform/input/axis_sources.h"
#include "platform/runtime/log.h"
#include "support/ui_world.h"

namespace {

using sb::input::axis;

// Feeds key presses, controller movements and other sources into the input service and reads the
// outcome back as named axes. Some tests call the service directly with values from -1 to 1;
// others send SDL events or attach SDL's virtual joysticks, so that plugging and unplugging take
// the real path. WASD and the first pad drive Horizontal and Vertical, while the arrow keys and
// the second pad drive the axes ending in 2. Axes are read through a free function, so each test
// makes its own UiWorld to work against.
struct KeyCase {
  SDL_Scancode key;
  const char* axisName;
  float value;
};

class KeysDriveAxes : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeysDriveAxes, WhileHeld) {
  sbtest::UiWorld w;
  const auto c = GetParam();
  w.input.keyDown(c.key);
  EXPECT_FLOAT_EQ(axis(c.axisName), c.value);
  // A key must move its own axis alone. For Revive, which is not in this list, all four stick axes
  // have to stay at 0.
  for (const char* other : {"Horizontal", "Vertical", "Horizontal2", "Vertical2"})
    if (std::string(other) != c.axisName) {
      EXPECT_FLOAT_EQ(axis(other), 0.0f) << other;
    }
  w.input.keyUp(c.key);
  EXPECT_FLOAT_EQ(axis(c.axisName), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    WasdAndArrows, KeysDriveAxes,
    ::testing::Values(KeyCase{SDL_SCANCODE_W, "Vertical", 1}, KeyCase{SDL_SCANCODE_S, "Vertical", -1},
                      KeyCase{SDL_SCANCODE_A, "Horizontal", -1}, KeyCase{SDL_SCANCODE_D, "Horizontal", 1},
                      KeyCase{SDL_SCANCODE_UP, "Vertical2", 1}, KeyCase{SDL_SCANCODE_DOWN, "Vertical2", -1},
                      KeyCase{SDL_SCANCODE_LEFT, "Horizontal2", -1},
                      KeyCase{SDL_SCANCODE_RIGHT, "Horizontal2", 1}, KeyCase{SDL_SCANCODE_R, "Revive", 1}));

TEST(InputKeys, OppositeKeysCancelAndSdlEventsTakeTheSamePath) {
  sbtest::UiWorld w;
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_A;
  w.input.handleEvent(e);
  EXPECT_FLOAT_EQ(axis("Horizontal"), -1.0f);
  // The A key came as an event and D comes as a direct call. Both land in the same state, so -1
  // and 1 add up to 0.
  w.input.keyDown(SDL_SCANCODE_D);
  EXPECT_FLOAT_EQ(axis("Horizontal"), 0.0f);
  // Losing the focus lets go of every key: their releases go to another window.
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // Releasing A leaves D held, which alone would give 1. The 0 expected below therefore shows that
  // losing the focus let go of D.
  w.input.keyUp(SDL_SCANCODE_A);
  w.input.handleEvent(e);
  EXPECT_FLOAT_EQ(axis("Horizontal"), 0.0f);
}

TEST(InputAxes, TheStrongestSourceWinsAndEachSourceLetsGoOnItsOwn) {
  sbtest::UiWorld w;
  // The address of this variable identifies the source; its value plays no part.
  const char bot = 0;
  sb::input::setSourceAxis(&bot, "Horizontal", -0.4f);
  w.input.padAxis(0, SDL_CONTROLLER_AXIS_LEFTX, 0.5f);  // 0.375 after the dead zone
  // Strength is the distance from 0, so -0.4 beats 0.375 and keeps its sign.
  EXPECT_FLOAT_EQ(axis("Horizontal"), -0.4f);
  w.input.keyDown(SDL_SCANCODE_D);
  EXPECT_FLOAT_EQ(axis("Horizontal"), 1.0f);
  w.input.keyUp(SDL_SCANCODE_D);
  // The other source was outvoted, not overwritten: its value counts again once the key is up.
  EXPECT_FLOAT_EQ(axis("Horizontal"), -0.4f);
  sb::input::clearSource(&bot);
  EXPECT_FLOAT_EQ(axis("Horizontal"), 0.375f);
  sb::input::setAxis("Horizontal", 7.0f);  // clamped
  EXPECT_FLOAT_EQ(axis("Horizontal"), 1.0f);
  EXPECT_FLOAT_EQ(axis("NoSuchAxis"), 0.0f);
}

struct StickCase {
  float x, y;  // SDL's sense: y down
  float h, v;  // the axes
};

class PadStick : public ::testing::TestWithParam<StickCase> {};

TEST_P(PadStick, HasARadialDeadZoneAndUpIsPositive) {
  sbtest::UiWorld w;
  const auto c = GetParam();
  // X and Y arrive as separate events, but the dead zone works on the length of both together, so
  // the axes are read after the second one.
  w.input.padAxis(1, SDL_CONTROLLER_AXIS_LEFTX, c.x);
  w.input.padAxis(1, SDL_CONTROLLER_AXIS_LEFTY, c.y);
  EXPECT_NEAR(axis("Horizontal2"), c.h, 1e-5f);
  EXPECT_NEAR(axis("Vertical2"), c.v, 1e-5f);
  EXPECT_FLOAT_EQ(axis("Horizontal"), 0.0f);  // the second pad leaves the first joystick alone
}

// The drift case has length 0.18, inside the dead zone of 0.2. In the last case the length is 1,
// so the direction passes through unchanged; a dead zone applied to each axis separately would
// give 0.5 and 0.75 instead of 0.6 and 0.8.
INSTANTIATE_TEST_SUITE_P(Values, PadStick,
                         ::testing::Values(StickCase{0.15f, 0.1f, 0, 0},          // resting drift
                                           StickCase{1, 0, 1, 0},                 // full right
                                           StickCase{0, 1, 0, -1},                // full down
                                           StickCase{0.6f, 0, 0.5f, 0},           // (0.6 - 0.2) / 0.8
                                           StickCase{0.6f, -0.8f, 0.6f, 0.8f}));  // length 1, up-right

// Real hot-plugging through SDL, with SDL's virtual joysticks standing in for hardware.
struct VirtualPads : ::testing::Test {
  void SetUp() override {
    if (SDL_Init(SDL_INIT_GAMECONTROLLER) != 0)
      GTEST_SKIP() << "no SDL game-controller subsystem: " << SDL_GetError();
  }
  // The world is a local of the test body, so it is already destroyed when SDL shuts down here.
  void TearDown() override { SDL_Quit(); }
  // Returns the new pad's device index, or a negative number if SDL could not attach it.
  int attach() {
    return SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                     SDL_CONTROLLER_BUTTON_MAX, 0);
  }
  static void pump(sb::InputService& in) {
    // Makes SDL turn the current state of the pads into events, which the loop below then passes
    // to the service. Without a pump, a changed virtual axis is not seen.
    SDL_GameControllerUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e)) in.handleEvent(e);
  }
  // Device indices close up when a pad goes away, while instance ids stay the same. This finds the
  // present index of a pad, or -1 when it is no longer there.
  static int deviceIndexOf(SDL_JoystickID id) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) return i;
    return -1;
  }
  static SDL_Joystick* joystickAt(int deviceIndex) {
    return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(deviceIndex));
  }
};

TEST_F(VirtualPads, TheFirstPadDrivesTheFirstJoystickAndTheSecondTheSecond) {
  sbtest::UiWorld w;
  const int first = attach();
  const int second = attach();
  ASSERT_GE(first, 0) << SDL_GetError();
  pump(w.input);
  ASSERT_EQ(w.input.gamepadsConnected(), 2);

  SDL_JoystickSetVirtualAxis(joystickAt(first), SDL_CONTROLLER_AXIS_LEFTX, 32767);
  // SDL counts up as negative, so the lowest stick value must come out as 1 on Vertical2.
  SDL_JoystickSetVirtualAxis(joystickAt(second), SDL_CONTROLLER_AXIS_LEFTY, -32768);
  pump(w.input);
  EXPECT_FLOAT_EQ(axis("Horizontal"), 1.0f);
  EXPECT_FLOAT_EQ(axis("Vertical2"), 1.0f);

  // Unplugging the first pad frees its joystick; the second pad keeps driving the second.
  const SDL_JoystickID secondId = SDL_JoystickGetDeviceInstanceID(second);
  SDL_JoystickDetachVirtual(first);
  pump(w.input);
  EXPECT_EQ(w.input.gamepadsConnected(), 1);
  EXPECT_FLOAT_EQ(axis("Horizontal"), 0.0f);
  EXPECT_FLOAT_EQ(axis("Vertical2"), 1.0f);
  // With the first pad gone, the second has moved down to a lower index, so it is looked up by the
  // id saved before the unplugging.
  SDL_JoystickDetachVirtual(deviceIndexOf(secondId));
  pump(w.input);
  EXPECT_EQ(w.input.gamepadsConnected(), 0);
  EXPECT_FLOAT_EQ(axis("Vertical2"), 0.0f);
}

TEST_F(VirtualPads, VibrationFallsBackToALogLineWhenNoPadCanRumble) {
  sbtest::UiWorld w;
  ASSERT_GE(attach(), 0);
  pump(w.input);  // a virtual pad has no motors
  // Connecting the pad may have logged something; clearing here leaves the line written by
  // vibrate().
  sb::log::clearCaptured();
  sb::device::vibrate();
  EXPECT_NE(sb::log::captured().find("vibrate"), std::string::npos);
}

}  // namespace
