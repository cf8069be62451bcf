#include "camera/SlowMotionScript.h"

#include <algorithm>
#include <cmath>

#include "camera/CameraScript.h"
#include "fighter/BadLogic.h"
#include "match/GUIScreenSpace.h"
#include "platform/runtime/runtime.h"

namespace {
constexpr float kStartSize = 16.0f;
constexpr float kNormalSize = 14.0f;     // the size the match screens show the arena at
constexpr float kGlideStep = 0.02f;   // per `smooth` s, and at most per 1/60 s, of real time
constexpr float kZoomInStep = 0.1f;   // per 1/60 s of real time
constexpr float kSixtieth = 1.0f / 60.0f;
constexpr float kDeathTimeScale = 0.01f;
constexpr double kSwitchDelay = 0.25;
constexpr double kDeathHold = 0.8;
}  // namespace

void SlowMotionScript::describe(sb::FieldTable<SlowMotionScript>& t) {
  t.field("ortgSizeMin", &SlowMotionScript::ortgSizeMin)
      .field("ortgSizeMax", &SlowMotionScript::ortgSizeMax)
      .field("ortgSizeNormal", &SlowMotionScript::ortgSizeNormal)
      .field("timeScale", &SlowMotionScript::timeScale)
      .field("smooth", &SlowMotionScript::smooth)
      .field("speedZoomOut", &SlowMotionScript::speedZoomOut)
      .field("timeSacleOnHit", &SlowMotionScript::timeSacleOnHit)
      .field("realtimeCDOnHit", &SlowMotionScript::realtimeCDOnHit)
      .field("stopcam", &SlowMotionScript::stopcam);
}

void SlowMotionScript::onCreate() {
  cam = sb::Camera::main();
  setCamSize(kStartSize);
}

void SlowMotionScript::onFirstFrame() {
  Instance = this;
  zoomIn = false;
  zoomOUT = false;
  ortgSizeMax += 2;
  camstart = true;
  sb::gameTime().setTimeScale(0);  // the match stands still until the countdown ends
  delaySwitchZoomIn = false;
  delaySwitchZoomOut = false;
}

void SlowMotionScript::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

float SlowMotionScript::camSize() const { return cam ? cam->orthographicSize : 0.0f; }

void SlowMotionScript::setCamSize(float size) {
  if (cam) cam->orthographicSize = size;
}

// ---------------------------------------------------------------------------------------------------
// The opening glide

void SlowMotionScript::startCamZoom() {
  countdownSkipped_ = GUIScreenSpace::Instance == nullptr;
  start(delayCamZoomIn_Ready());
  if (!countdownSkipped_) GUIScreenSpace::Instance->startCountReady();
}

// The glide moves at a rate of kGlideStep per `smooth` s of real time; a `smooth` shorter than a 60 Hz frame
// counts as one, which is how it played at 60 Hz when the glide stepped once a frame. It ends at the normal size:
// the arena is frozen, and the framing check zooms out from there if a fighter stands too far out.
sb::Routine SlowMotionScript::delayCamZoomIn_Ready() {
  const float period = std::max(smooth, kSixtieth);
  while (cam && camSize() > ortgSizeNormal) {
    co_await sb::NextFrame{};
    const float step = kGlideStep * sb::gameTime().unscaledDeltaTime() / period;
    if (camSize() - step <= ortgSizeNormal) {
      setCamSize(ortgSizeNormal);
      break;
    }
    setCamSize(camSize() - step);
  }
  if (countdownSkipped_) beginPlayWithoutCountdown();
}

// Without a HUD there is no countdown to end the frozen start, so the end of the glide does what the
// countdown's end and the match controller's offReady would: normal time, the per-frame work on, no pause.
void SlowMotionScript::beginPlayWithoutCountdown() {
  countdownSkipped_ = false;
  sb::gameTime().setTimeScale(timeScale);
  camstart = false;
  BadLogic::pause = false;
}

void SlowMotionScript::SetCamNormal() { setCamSize(kNormalSize); }

void SlowMotionScript::_zoomIn() { zoomIn = true; }

// ---------------------------------------------------------------------------------------------------
// Every frame

void SlowMotionScript::onFrame() {
  if (BadLogic::pause || stopcam || camstart) return;
  steerTimeScale();
  sb::GameTime& time = sb::gameTime();
  time.setFixedStep(time.timeScale() * sb::GameTime::kBaseStep);
  zoomStep();
  keepFramedFightersInView();
}

// The framing check's zoom-out starts a quarter second late and runs only in normal play; a fighter knocked
// fast towards the edge would leave the view first. So whenever the size falls short of what keeps every framed
// living fighter in view, the camera closes 30 % of the gap per 1/60 s of real time, in slow motion too.
void SlowMotionScript::keepFramedFightersInView() {
  if (!cam || !CameraScript::Instance) return;
  const float needed = CameraScript::Instance->smallestFramingSize();
  if (camSize() >= needed) return;
  const float sixtieths = sb::gameTime().unscaledDeltaTime() * 60.0f;
  setCamSize(camSize() + (needed - camSize()) * (1.0f - std::pow(0.7f, sixtieths)));
}

void SlowMotionScript::steerTimeScale() {
  sb::GameTime& time = sb::gameTime();
  if (slowOnHit) {
    time.setTimeScale(timeSacleOnHit);
    if (lookedPlayer) {
      outslow = false;
      if (cam && camSize() > ortgSizeMin) zoomInTowards(kZoomInStep, ortgSizeMin);
      DelaySwitchZoomIN();
    } else {
      outslow = true;
      DelaySwitchZoomOut();
    }
    return;
  }
  time.setTimeScale(timeScale);
  if (lookedPlayer)
    DelaySwitchZoomIN();
  else
    DelaySwitchZoomOut();
}

// Both zooms move the camera only in normal play; during slow motion only the zoom-in above works.
void SlowMotionScript::zoomStep() {
  const sb::GameTime& time = sb::gameTime();
  if (!cam || time.timeScale() != timeScale) return;
  if (zoomOUT && camSize() < ortgSizeMax) setCamSize(camSize() + speedZoomOut * time.deltaTime());
  const bool roomToZoomIn = slowOnHit ? outslow : camSize() > ortgSizeNormal;
  if (zoomIn && roomToZoomIn) zoomInTowards(kZoomInStep, slowOnHit ? ortgSizeMin : ortgSizeNormal);
}

void SlowMotionScript::zoomInTowards(float step, float floor) {
  const float framing = CameraScript::Instance ? CameraScript::Instance->smallestFramingSize() : 0.0f;
  const float lowest = std::max(floor, framing);
  if (camSize() <= lowest) return;
  const float sixtieths = sb::gameTime().unscaledDeltaTime() * 60.0f;
  setCamSize(std::max(camSize() - step * sixtieths, lowest));
}

// ---------------------------------------------------------------------------------------------------
// Zoom direction switch

void SlowMotionScript::DelaySwitchZoomIN() {
  if (delaySwitchZoomIn) return;
  zoomIn = false;
  zoomOUT = false;
  delaySwitchZoomIn = true;
  delaySwitchZoomOut = false;
  start(delay_SwitchSizeCam("IN"));
}

void SlowMotionScript::DelaySwitchZoomOut() {
  if (delaySwitchZoomOut) return;
  zoomIn = false;
  zoomOUT = false;
  delaySwitchZoomIn = false;
  delaySwitchZoomOut = true;
  start(delay_SwitchSizeCam("OUT"));
}

sb::Routine SlowMotionScript::delay_SwitchSizeCam(std::string zoom) {
  co_await sb::WaitReal{kSwitchDelay};
  zoomIn = zoom == "IN";
  zoomOUT = zoom == "OUT";
}

// ---------------------------------------------------------------------------------------------------
// Slow motion

void SlowMotionScript::_SlowOnHit() {
  ++countSlowOnHit;
  if (slowOnHit) return;
  countSlowOnHitLate = countSlowOnHit;
  slowOnHit = true;
  start(delay_SlowOnHit(realtimeCDOnHit));
}

sb::Routine SlowMotionScript::delay_SlowOnHit(float time) {
  co_await sb::WaitReal{time};
  if (countSlowOnHit != countSlowOnHitLate) {
    countSlowOnHitLate = countSlowOnHit;
    start(delay_SlowOnHit(realtimeCDOnHit));
    co_return;
  }
  if (slowDeath)
    slowDeath = false;  // the death's first phase ends; the slow motion goes on until the next check
  else
    slowOnHit = false;
  countSlowOnHit = 0;
  countSlowOnHitLate = 0;
}

void SlowMotionScript::_slowOnDeath() {
  slowOnHit = true;
  slowDeath = true;
  sb::gameTime().setTimeScale(kDeathTimeScale);
  start(delay_slowOnDeath());
  start(delay_SlowOnHit(static_cast<float>(kDeathHold)));
}

sb::Routine SlowMotionScript::delay_slowOnDeath() {
  co_await sb::WaitReal{kDeathHold};
  slowDeath = false;
}

SB_COMPONENT(SlowMotionScript);
