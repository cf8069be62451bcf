// The options panel: toggles stored at every change and applied at once, the joystick side, the game-speed
// slider.
#include <gtest/gtest.h>

#include "fighter/BadLogic.h"
#include "menus/MusicAndSoundMan.h"
#include "menus/OptionChil.h"
#include "menus/OptionManager.h"
#include "menus/SpeedgameScript.h"
#include "platform/audio/sound.h"
#include "platform/device/display_mode.h"
#include "platform/runtime/log.h"
#include "platform/ui/ui_slider.h"
#include "shop_world.h"

namespace {

// Exercises the options components on widgets wired by hand, without loading the Menu scene. The
// fixture stores MUSIC and SOUND as on and builds an audio switch; a test then adds its toggles,
// joystick panel or slider, runs one frame so they start from the store, and taps or calls them. A
// change must land in the store and also take effect, on the sound sources, BadLogic or the
// display request. Values are therefore stored before a component is built, and its fields are
// wired before that first frame. JoystickSide and SpeedSlider extend the fixture with a build step
// of their own.
struct Options : ::testing::Test {
  sbtest::ShopWorld w;
  sb::SceneObject* panel = nullptr;
  sb::SoundSource* music = nullptr;
  sb::SoundSource* effects = nullptr;

  Options() {
    // The ShopWorld member is already built here; its constructor closes the store, so seeding any
    // earlier would be lost.
    sb::store().setInt("MUSIC", 1);
    sb::store().setInt("SOUND", 1);
    // The audio switch with one music source and one effect source under it, as the menu has.
    sb::SceneObject& audio = w.rt().createObject("Audio");
    sb::SceneObject& m = w.rt().createObject("Music", &audio);
    // The tag is what tells the two sources apart: the MUSIC toggle mutes this one, the SOUND
    // toggle the untagged one.
    m.setTag("MUSIC");
    music = &m.addComponent<sb::SoundSource>();
    effects = &w.rt().createObject("Effects", &audio).addComponent<sb::SoundSource>();
    // Added and applied last, when both sources exist under the switch and both settings are
    // stored.
    audio.addComponent<MusicAndSoundMan>().changeInfo();
    panel = &w.box("GUIOptions", nullptr, {1400, 900});
  }
  // A toggle with its button and on/off pictures.
  OptionChil& toggle(const std::string& key, float y) {
    // The key doubles as store key and name suffix, so "MUSIC" gives rowMUSIC and btnMUSIC.
    // Callers run a frame before they read _status.
    sb::SceneObject& row = w.box("row" + key, panel, {1000, 140}, {0, y});
    auto& t = row.addComponent<OptionChil>();
    t.key = key;
    t.bttn = {&w.button("btn" + key, &row, {300, 0}, {200, 120})};
    // Both pictures are children of the button, so they move with it.
    t.go_On = &w.box("on", &t.bttn[0]->object(), {180, 100});
    t.go_Off = &w.box("off", &t.bttn[0]->object(), {180, 100});
    return t;
  }
  // Presses the first button only; a test with a second button calls tapOn itself.
  void tap(const OptionChil& t) { w.tapOn(t.bttn[0]->object()); }
};

TEST_F(Options, MusicOffMutesTheMusicAtOnceAndIsStoredOnAgainUnmutes) {
  OptionChil& t = toggle("MUSIC", 200);
  w.frames(1);
  EXPECT_TRUE(t._status);
  EXPECT_TRUE(t.go_On->activeSelf());
  EXPECT_FALSE(t.go_Off->activeSelf());
  tap(t);
  EXPECT_EQ(sb::store().getInt("MUSIC"), 0);
  EXPECT_TRUE(music->mute);
  // The two switches are independent, so turning music off must not touch the effects.
  EXPECT_FALSE(effects->mute);
  EXPECT_FALSE(t.go_On->activeSelf());
  EXPECT_TRUE(t.go_Off->activeSelf());
  tap(t);
  EXPECT_EQ(sb::store().getInt("MUSIC"), 1);
  EXPECT_FALSE(music->mute);
}

TEST_F(Options, SoundVibrationAndFullScreenToggles) {
  OptionChil& sound = toggle("SOUND", 200);
  OptionChil& vib = toggle("VIBRATION", 0);
  OptionChil& full = toggle("FULLSCREEN", -200);
  w.frames(1);
  EXPECT_FALSE(vib._status);  // absent reads 0: off
  tap(sound);
  EXPECT_TRUE(effects->mute);
  EXPECT_FALSE(music->mute);
  EXPECT_EQ(sb::store().getInt("SOUND"), 0);

  // Drops earlier output, so the "vibrate" found below comes from this tap.
  sb::log::clearCaptured();
  tap(vib);
  EXPECT_EQ(sb::store().getInt("VIBRATION"), 1);
  EXPECT_TRUE(BadLogic::isVibration);
  EXPECT_NE(sb::log::captured().find("vibrate"), std::string::npos) << "switching it on gives one buzz";
  tap(vib);
  EXPECT_FALSE(BadLogic::isVibration);

  tap(full);
  EXPECT_EQ(sb::store().getInt("FULLSCREEN"), 1);
  EXPECT_TRUE(sb::device::fullScreenRequested());
  // Besides checking the way back, this leaves no full-screen request behind for later tests.
  tap(full);
  EXPECT_FALSE(sb::device::fullScreenRequested());
}

TEST_F(Options, OnlyAStoredOneIsOnAndEveryButtonOfAToggleTogglesIt) {
  // Overrides the 1 from the fixture. Only exactly 1 is on, so 2 reads as off and the next tap
  // stores 1.
  sb::store().setInt("SOUND", 2);
  OptionChil& t = toggle("SOUND", 0);
  // Added before the first frame, so the toggle already has both buttons when it starts.
  t.bttn.push_back(&w.button("btnSound2", panel, {-300, -300}));
  w.frames(1);
  EXPECT_FALSE(t._status);
  w.tapOn(t.bttn[1]->object());
  EXPECT_TRUE(t._status);
  EXPECT_EQ(sb::store().getInt("SOUND"), 1);
}

TEST_F(Options, WithoutTheAudioSwitchAToggleStillStores) {
  // The sources sit under Audio, so the fixture's music and effects pointers must not be used
  // after this.
  w.rt().destroyNow(*w.rt().findByName("Audio"));
  ASSERT_EQ(MusicAndSoundMan::Instance, nullptr);
  OptionChil& t = toggle("MUSIC", 0);
  w.frames(1);
  tap(t);
  EXPECT_EQ(sb::store().getInt("MUSIC"), 0);
}

// Adds an OptionManager on the panel, with the joystick sub-panel and its four pictures.
struct JoystickSide : Options {
  OptionManager* op = nullptr;
  // May be called again within a test once the previous OptionManager and sub-panel are destroyed,
  // as the loop below does.
  void build(std::int32_t stored) {
    sb::store().setInt("JOY_LEFT", stored);
    sb::SceneObject& sub = w.box("GUI_OPJoy", panel, {1200, 800});
    op = &panel->addComponent<OptionManager>();
    op->GUI_OPJoy = &sub;
    op->JoyLeft = &w.box("JoyLeft", &sub, {200, 200});
    op->JoyRight = &w.box("JoyRight", &sub, {200, 200});
    op->btnLeft = &w.box("btnLeft", &sub, {200, 200});
    op->btnRight = &w.box("btnRight", &sub, {200, 200});
    w.frames(1);
  }
  // The pictures swap in crossed pairs: with right true, JoyLeft and btnRight are active while
  // JoyRight and btnLeft are not.
  void expectSide(bool right) {
    EXPECT_EQ(op->isJoyRight, right);
    EXPECT_EQ(op->JoyLeft->activeSelf(), right);
    EXPECT_EQ(op->btnRight->activeSelf(), right);
    EXPECT_EQ(op->JoyRight->activeSelf(), !right);
    EXPECT_EQ(op->btnLeft->activeSelf(), !right);
  }
};

TEST_F(JoystickSide, StartsFromTheStoreAndEveryChoiceIsStored) {
  // Only 0 selects the left side; 1, 2 and -1 all read as right, despite the key's name.
  for (const std::int32_t v : {0, 1, 2, -1}) {
    build(v);
    EXPECT_FALSE(op->GUI_OPJoy->activeSelf());
    expectSide(v != 0);
    // Taken before op is destroyed, since the pointer to the sub-panel is held in op.
    sb::SceneObject& sub = *op->GUI_OPJoy;
    // Removes the component but not the panel it sits on, which the next build uses again.
    w.rt().destroyNow(*op);
    w.rt().destroyNow(sub);
  }
  build(0);
  op->clickOpJoy();
  EXPECT_TRUE(op->GUI_OPJoy->activeSelf());
  op->clickActiveRight();
  EXPECT_EQ(sb::store().getInt("JOY_LEFT"), 1);
  expectSide(true);
  op->clickActiveLeft();
  EXPECT_EQ(sb::store().getInt("JOY_LEFT"), 0);
  expectSide(false);
  op->clickBack();
  EXPECT_FALSE(op->GUI_OPJoy->activeSelf());
}

TEST(SpeedgameScript, RoundsToOneDecimalWithHalvesToEven) {
  // 1.25 and 0.75 are exact in binary, so they are true halves: 12.5 tenths go to the even 12, 7.5
  // to 8. 0.05f is held slightly above 0.05, so it rounds up to 0.1 and not down to 0.
  const std::pair<float, float> cases[] = {{1.25f, 1.2f}, {1.35f, 1.4f}, {0.96f, 1.0f}, {0.75f, 0.8f},
                                           {0.65f, 0.6f}, {1.0f, 1.0f},  {1.04f, 1.0f}, {1.5f, 1.5f},
                                           {2.0f, 2.0f},  {0.05f, 0.1f}, {0.0f, 0.0f}};
  for (const auto& [in, out] : cases) EXPECT_FLOAT_EQ(SpeedgameScript::roundSpeed(in), out) << in;
  EXPECT_EQ(SpeedgameScript::infoText(1.0f), "gamespeed: 1");
  EXPECT_EQ(SpeedgameScript::infoText(1.2f), "gamespeed: 1.2");
  EXPECT_EQ(SpeedgameScript::infoText(0.5f), "gamespeed: 0.5");
}

// Adds a speed slider that runs from 0.5 to 2.0, and its info label.
struct SpeedSlider : Options {
  SpeedgameScript* speed = nullptr;
  sb::UiSlider* slider = nullptr;
  void build(float stored) {
    // Stored before the component exists, so the frame at the end of build shows this speed.
    sb::store().setFloat("GAMESPEED", stored);
    sb::SceneObject& s = w.box("sliderSpeed", panel, {1000, 120});
    slider = &s.addComponent<sb::UiSlider>();
    slider->minValue = 0.5f;
    slider->maxValue = 2.0f;
    speed = &panel->addComponent<SpeedgameScript>();
    speed->slider = slider;
    speed->txtInfo = &w.label("txtInfo", panel, {0, 150});
    w.frames(1);
  }
};

TEST_F(SpeedSlider, ShowsTheStoredSpeedAndStoresEveryChangeRounded) {
  build(1.0f);
  EXPECT_FLOAT_EQ(slider->value, 1.0f);
  EXPECT_EQ(speed->txtInfo->text, "gamespeed: 1");
  // 9.6 tenths round to 10, so 1.0 is stored and shown.
  slider->setValue(0.96f);
  EXPECT_FLOAT_EQ(sb::store().getFloat("GAMESPEED"), 1.0f);
  EXPECT_EQ(speed->txtInfo->text, "gamespeed: 1");
  // 12.5 tenths round to the even 12, and the 1.2 is also written back to the slider.
  slider->setValue(1.25f);
  EXPECT_FLOAT_EQ(sb::store().getFloat("GAMESPEED"), 1.2f);
  EXPECT_EQ(speed->txtInfo->text, "gamespeed: 1.2");
  EXPECT_FLOAT_EQ(slider->value, 1.2f) << "the handle steps by tenths";
}

TEST_F(SpeedSlider, AFingerOnTheTrackSetsTheSpeed) {
  build(1.0f);
  const auto at = sb::ui::placementOf(slider->object());
  ASSERT_TRUE(at);
  const sb::UiBox box = at->screenBox();
  // One unit inside the edge, so the press still hits the box; the small shortfall from the
  // maximum is rounded away.
  w.tap(1, {box.max.x - 1, box.center().y});  // the right end: the maximum
  EXPECT_FLOAT_EQ(sb::store().getFloat("GAMESPEED"), 2.0f);
  EXPECT_EQ(speed->txtInfo->text, "gamespeed: 2");
}

}  // namespace
