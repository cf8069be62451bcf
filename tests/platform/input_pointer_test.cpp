// Fingers from SDL events and the primary pointer that the joystick canvas follows.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/axes.h"
#include "platform/ui/touch_stick.h"
#include "platform/ui/ui_button.h"
#include "support/ui_world.h"

namespace {

using sb::Vec2;

// Drives the input service with hand-made SDL touch and mouse events, or with direct finger calls,
// and checks which finger leads, how many are down and what buttons and sticks make of them. SDL
// can report one press twice, as a touch and as a mouse click, and tells the copy by a special
// device id; the two event builders take that id as an argument so that tests can send both forms.
// Frames are stepped between events and checks, so that the widgets can react.
SDL_Event touch(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// The default id 0 stands for a real mouse, while SDL_TOUCH_MOUSEID marks an event that SDL
// derived from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

TEST(InputPointer, TheFirstFingerDownIsThePrimaryPointer) {
  // On this screen the fraction (0.25, 0.5) is the point (250, 250), and (0.75, 0.1) is (750, 50).
  // The unequal sides would show up a mix-up of width and height.
  sbtest::UiWorld w{{1000, 500}};
  EXPECT_FALSE(w.input.pointerPressed());
  w.input.handleEvent(touch(SDL_FINGERDOWN, 4, 0.25f, 0.5f));  // touch positions are fractions of the screen
  w.input.handleEvent(touch(SDL_FINGERDOWN, 9, 0.75f, 0.1f));
  w.frames(1);
  EXPECT_TRUE(w.input.pointerPressed());
  EXPECT_EQ(w.input.fingersDown(), 2u);
  EXPECT_EQ(w.input.pointerPosition(), (Vec2{250, 250}));
  // Moves the first finger while the second is still down: the pointer follows the first and does
  // not jump to the newer one.
  w.input.handleEvent(touch(SDL_FINGERMOTION, 4, 0.3f, 0.5f));
  w.frames(1);
  EXPECT_EQ(w.input.pointerPosition(), (Vec2{300, 250}));
  w.input.handleEvent(touch(SDL_FINGERUP, 4, 0.3f, 0.5f));
  w.frames(1);
  EXPECT_EQ(w.input.pointerPosition(), (Vec2{750, 50}));  // the other finger takes over
  w.input.handleEvent(touch(SDL_FINGERUP, 9, 0.75f, 0.1f));
  w.frames(1);
  EXPECT_FALSE(w.input.pointerPressed());
}

TEST(InputPointer, SdlsCopiesOfTouchesAsMouseAndOfTheMouseAsTouchesAreNotCountedTwice) {
  sbtest::UiWorld w;
  int clicks = 0;
  w.box("Button", nullptr, {300, 100}).addComponent<sb::UiButton>().onClick.add([&clicks] { ++clicks; });
  w.input.handleEvent(touch(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  // The same press once more, as SDL's mouse copy. If it counted, there would be two fingers down
  // now and possibly a second click on release.
  w.input.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 960, 540, SDL_TOUCH_MOUSEID));
  w.frames(1);
  EXPECT_EQ(w.input.fingersDown(), 1u);
  w.input.handleEvent(touch(SDL_FINGERUP, 1, 0.5f, 0.5f));
  w.input.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 960, 540, SDL_TOUCH_MOUSEID));
  w.frames(1);
  EXPECT_EQ(clicks, 1);

  w.input.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 960, 540));
  // The opposite copy: a real mouse press reported again as a touch. Just the mouse finger may be
  // down.
  w.input.handleEvent(touch(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
  w.frames(1);
  EXPECT_EQ(w.input.fingersDown(), 1u);
  EXPECT_TRUE(w.input.fingerDown(sb::kMouseFinger));
  w.input.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 960, 540));
  w.frames(1);
  EXPECT_EQ(clicks, 2);
}

TEST(InputPointer, LosingTheFocusCancelsPressesWithoutClicking) {
  sbtest::UiWorld w;
  int clicks = 0;
  w.box("Button", nullptr, {300, 100}).addComponent<sb::UiButton>().onClick.add([&clicks] { ++clicks; });
  auto& stick = w.widget("Zone", nullptr, {0, 0}, {0.4f, 1}, {0, 0}).addComponent<sb::TouchStick>();
  w.input.pressFinger(1, {960, 540});
  w.input.pressFinger(2, {100, 500});
  // Drags the second finger 100 pixels to the right, which pushes the stick's horizontal axis
  // above 0.
  w.input.moveFinger(2, {200, 500});
  w.frames(1);
  // Makes sure the stick was really deflected; otherwise the 0 expected at the end would prove
  // nothing.
  ASSERT_GT(sb::input::axis("Horizontal"), 0.0f);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  w.input.handleEvent(e);
  w.input.releaseFinger(1, {960, 540});  // a release that arrives later finds no press
  w.frames(1);
  // Losing the focus ends the press on the button as a cancel, not as a release, so no click is
  // fired.
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(w.input.fingersDown(), 0u);
  EXPECT_FALSE(stick.held());
  EXPECT_FLOAT_EQ(sb::input::axis("Horizontal"), 0.0f);
}

}  // namespace
