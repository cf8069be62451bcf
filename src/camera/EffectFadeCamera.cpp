/*
 * Steps the main camera towards a chosen point, then puts it back at From. PlayEffect picks the
 * target and raises playEffect; onFrame moves the camera while that flag is up and lowers it on
 * arrival. A PlayEffect call during a flight redirects it from the camera's current place.
 */
#include "camera/EffectFadeCamera.h"

#include "platform/runtime/runtime.h"

namespace {
constexpr float kArrived = 0.1f;

sb::Vec3 moveTowards(sb::Vec3 from, sb::Vec3 to, float maxStep) {
  const sb::Vec3 d = to - from;
  const float len = d.length();
  // A step that reaches or passes the goal lands exactly on it, so the flight cannot overshoot.
  if (len <= maxStep || len <= 0) return to;
  return from + d * (maxStep / len);
}
}  // namespace

void EffectFadeCamera::describe(sb::FieldTable<EffectFadeCamera>& t) {
  t.field("From", &EffectFadeCamera::From).field("To", &EffectFadeCamera::To).field("duration", &EffectFadeCamera::duration);
}

void EffectFadeCamera::onFirstFrame() {
  camMain = sb::Camera::main();
  Instance = this;
}

void EffectFadeCamera::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void EffectFadeCamera::PlayEffect(std::int32_t index) {
  // An index outside To is ignored and leaves a running flight untouched.
  if (index < 0 || static_cast<std::size_t>(index) >= To.size()) return;
  target = To[static_cast<std::size_t>(index)];
  playEffect = true;
}

// duration is a step per 1/60 s of real time (the menu runs with the game frozen), so the flight takes as long on
// every display.
void EffectFadeCamera::onFrame() {
  if (!playEffect || !camMain) return;
  sb::SceneObject& cam = camMain->object();
  const float sixtieths = sb::gameTime().unscaledDeltaTime() * 60.0f;
  const sb::Vec3 next = moveTowards(cam.position(), target, duration * sixtieths);
  cam.setPosition(next);
  if (sb::distance(next, target) > kArrived) return;
  playEffect = false;
  cam.setPosition(From);
}

SB_COMPONENT(EffectFadeCamera);
