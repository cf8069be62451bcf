// The input service's recording: what arrives from outside a frame is kept, in order, and fed back it makes the
// same axes and presses; the file keeps every kind of input and every frame time exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/input/axes.h"
#include "platform/input/finger_listener.h"
#include "platform/input/input_recording.h"
#include "platform/input/input_service.h"
#include "support/temp_dir.h"

namespace {

using Kind = sb::RecordedEvent::Kind;

struct Presses : sb::FingerListener {
  std::string* log;
  explicit Presses(std::string* l) : log(l) {}
  void fingerDown(sb::FingerId id, sb::Vec2 px) override { add("down", id, px); }
  void fingerMoved(sb::FingerId id, sb::Vec2 px) override { add("move", id, px); }
  void fingerUp(sb::FingerId id, sb::Vec2 px) override { add("up", id, px); }
  void fingersCancelled() override { *log += "cancel;"; }
  void navKey(sb::NavKey k) override { *log += "nav" + std::to_string(static_cast<int>(k)) + ";"; }
  void add(const char* what, sb::FingerId id, sb::Vec2 px) {
    *log += std::string(what) + std::to_string(id) + "@" + std::to_string(px.x) + "," + std::to_string(px.y) + ";";
  }
};

// The defaulted comparison has no tolerance: a replayed axis must equal the live one exactly.
struct Axes {
  float h, v, h2, v2;
  bool operator==(const Axes&) const = default;
};
// Reads the axes through free functions, not through a service, so both runs share them. Each run
// must sample them before the other changes them.
Axes axesNow() {
  return {sb::input::axis("Horizontal"), sb::input::axis("Vertical"), sb::input::axis("Horizontal2"),
          sb::input::axis("Vertical2")};
}

TEST(InputRecording, WhatArrivesBetweenFramesIsKeptAndFedBackPlaysTheSame) {
  sb::input::clearAxes();
  std::string liveLog, replayLog;
  std::vector<sb::RecordedEvent> recorded;
  std::vector<Axes> liveAxes;
  {
    sb::InputService live(std::make_unique<Presses>(&liveLog));
    // Recording starts before the first input, which is why the key press must be the first event
    // kept.
    live.startRecording();
    live.keyDown(SDL_SCANCODE_W);
    live.pressFinger(3, {100.5f, 200.25f});
    live.setAxis("Horizontal2", -0.375f);
    live.padAxis(0, SDL_CONTROLLER_AXIS_LEFTX, 0.9f);
    live.navKey(sb::NavKey::Press);
    live.beginFrame();
    // Made by the game inside a frame: a replay makes it again, so it is not input from outside.
    live.moveFinger(3, {1, 1});
    live.endFrame();
    liveAxes.push_back(axesNow());
    // With the in-frame move left out, this is the first FingerMove recorded. The replay loop uses
    // it to find where the second frame begins.
    live.moveFinger(3, {120, 210});
    live.releaseFinger(3);
    live.keyUp(SDL_SCANCODE_W);
    live.padAxis(0, SDL_CONTROLLER_AXIS_LEFTX, 0.0f);
    live.beginFrame();
    live.endFrame();
    liveAxes.push_back(axesNow());
    recorded = live.takeRecorded();
  }
  // Without this, values left by the live run could hide an axis that the replay fails to set.
  sb::input::clearAxes();
  // Five calls before the first frame and four before the second make nine. The assert also guards
  // front() against an empty list.
  ASSERT_GE(recorded.size(), 9u);
  EXPECT_EQ(recorded.front().kind, Kind::Key);

  // Fed back in two frames, split where the live run's frames were.
  sb::InputService replay(std::make_unique<Presses>(&replayLog));
  replay.ignoreLiveInput(true);
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_D;
  replay.handleEvent(e);  // a person at the keyboard during a replay changes nothing
  std::vector<Axes> replayAxes;
  // Declared outside the frame loop, so the second frame goes on at the very event where the first
  // one broke off.
  std::size_t at = 0;
  for (int frame = 0; frame < 2; ++frame) {
    for (; at < recorded.size(); ++at) {
      // The second frame starts at the first move after the press.
      if (frame == 0 && recorded[at].kind == Kind::FingerMove) break;
      // Events go in before beginFrame, the same place they had in the live run.
      replay.replay(recorded[at]);
    }
    replay.beginFrame();
    if (frame == 0) replay.moveFinger(3, {1, 1});  // the game does it again
    replay.endFrame();
    replayAxes.push_back(axesNow());
  }
  EXPECT_EQ(replayLog, liveLog);
  EXPECT_EQ(replayAxes, liveAxes);
  // W held gives Vertical 1, the axis set directly stays -0.375, and nothing drives Vertical2.
  EXPECT_EQ(liveAxes[0], (Axes{0.875f, 1, -0.375f, 0}));  // the pad past its dead zone
  sb::input::clearAxes();
}

TEST(InputRecording, TheFileKeepsEveryKindOfInputAndEveryFrameTimeExactly) {
  sbtest::TempDir dir;
  sb::Recording r;
  // The explicit length 4 keeps the zero byte and what follows it; a plain literal would end after
  // "a". The empty key with an empty value must survive too.
  r.header = {{"scene", "Classic_1"}, {"odd", std::string("a\0b\n", 4)}, {"", ""}};
  const auto event = [](Kind k) {
    sb::RecordedEvent e;
    e.kind = k;
    return e;
  };
  std::vector<sb::RecordedEvent> all;
  for (Kind k : {Kind::FingerDown, Kind::FingerMove, Kind::FingerUp, Kind::FingerUpWhereItWas, Kind::Hover,
                 Kind::FocusLost, Kind::Key, Kind::Nav, Kind::PadAxes, Kind::Axis}) {
    sb::RecordedEvent e = event(k);
    // The lowest id there is, and one too large for 32 bits, show that ids are kept at full width.
    e.finger = (k == Kind::FingerMove) ? std::numeric_limits<sb::FingerId>::min() : 12345678901LL;
    // Fields are filled only for some kinds, since whole events are compared later. 0.1f has no
    // exact binary form and -1e-30f is tiny, so rounding to a few decimals would show.
    if (k == Kind::FingerDown || k == Kind::FingerMove || k == Kind::FingerUp || k == Kind::Hover || k == Kind::PadAxes)
      e.at = {0.1f, -1e-30f};
    if (k == Kind::Key || k == Kind::Nav || k == Kind::PadAxes) e.code = 1;
    e.down = k == Kind::Key;
    if (k == Kind::Axis) {
      e.axis = "Vertical2";
      e.value = -0.7f;
    }
    if (k != Kind::FingerDown && k != Kind::FingerMove && k != Kind::FingerUp && k != Kind::FingerUpWhereItWas)
      e.finger = 0;
    all.push_back(e);
  }
  sb::RecordedEvent otherAxis = event(Kind::Axis);
  otherAxis.axis = "Horizontal";
  otherAxis.value = 1;
  // A repeated time, fractions without a short decimal form, and zero. They are compared as
  // doubles without tolerance.
  const double times[] = {1.0 / 60.0, 1.0 / 60.0, 0.0123456789012345, 1.0 / 3.0, 0};
  for (std::size_t i = 0; i < std::size(times); ++i) {
    sb::RecordedFrame f;
    f.seconds = times[i];
    // The screen size repeats once and then changes at the third frame, so both cases are covered.
    f.screenWidth = i < 2 ? 1280 : 2340;
    f.screenHeight = i < 2 ? 720 : 1080;
    // The top bit is set, so the value does not fit a signed 64-bit number. Adding i makes each
    // frame's checksum different.
    f.checksum = 0xfedcba9876543210ull + i;
    // Only frames 1 and 3 hold events; the empty ones around them would reveal events put in the
    // wrong frame.
    if (i == 1) f.events = all;
    // all.back() is the "Vertical2" event, so the axis names alternate within one frame and one of
    // them repeats.
    if (i == 3) f.events = {otherAxis, all.back(), otherAxis};
    r.frames.push_back(f);
  }
  r.ending = "scene: Classic_1\nresult: win\n";
  sb::writeRecording(dir.file("r.rec"), r);
  const sb::Recording back = sb::readRecording(dir.file("r.rec"));
  EXPECT_EQ(back.header, r.header);
  EXPECT_EQ(back.ending, r.ending);
  // The loop below indexes both lists by the same i, so unequal lengths must stop the test here.
  ASSERT_EQ(back.frames.size(), r.frames.size());
  for (std::size_t i = 0; i < r.frames.size(); ++i) {
    EXPECT_EQ(back.frames[i].seconds, r.frames[i].seconds) << i;
    EXPECT_EQ(back.frames[i].screenWidth, r.frames[i].screenWidth) << i;
    EXPECT_EQ(back.frames[i].screenHeight, r.frames[i].screenHeight) << i;
    EXPECT_EQ(back.frames[i].checksum, r.frames[i].checksum) << i;
    EXPECT_EQ(back.frames[i].events, r.frames[i].events) << i;
  }
}

}  // namespace
