#include "match/FadeScript.h"

#include "platform/runtime/runtime.h"

namespace {
constexpr std::uint8_t kOpaque = 255;

std::uint8_t alphaOf(float fraction) { return static_cast<std::uint8_t>(fraction * 255.0f); }
}  // namespace

void FadeScript::describe(sb::FieldTable<FadeScript>& t) {
  t.field("blockClick", &FadeScript::blockClick).field("img", &FadeScript::img).field("colorNormal", &FadeScript::colorNormal);
}

void FadeScript::onCreate() {
  colorTemp = colorNormal;
  if (blockClick) blockClick->setActive(true);
}

void FadeScript::loadIn(float duration) {
  isLoadIn = true;
  isLoadOut = false;
  setAlpha(kOpaque);
  timeMax = duration;
  if (blockClick) blockClick->setActive(true);
  timer = 0;
  startedAt_ = sb::gameTime().realtimeSinceStartup();
}

void FadeScript::loadOut(float duration) {
  isLoadIn = false;
  isLoadOut = true;
  setAlpha(0);
  timeMax = duration;
  if (blockClick) blockClick->setActive(true);
  timerII = 0;
  startedAt_ = sb::gameTime().realtimeSinceStartup();
}

// The fades run on real time, since the time scale is 0 around them. The elapsed time is taken from the real
// clock rather than summed frame by frame, so a fade ends on the first frame at or after its duration.
void FadeScript::onFrame() {
  const auto elapsed = static_cast<float>(sb::gameTime().realtimeSinceStartup() - startedAt_);
  if (isLoadIn) {
    timer = elapsed;
    if (timer < timeMax) {
      setAlpha(alphaOf((timeMax - timer) / timeMax));
    } else {
      isLoadIn = false;
      timer = 0;
      if (blockClick) blockClick->setActive(false);
    }
  } else if (isLoadOut) {
    timerII = elapsed;
    if (timerII < timeMax) {
      setAlpha(alphaOf(timerII / timeMax));
    } else {
      isLoadOut = false;
      timerII = 0;  // the blocker stays up: a scene load follows
    }
  }
}

void FadeScript::setAlpha(std::uint8_t value) {
  colorTemp.a = value;
  if (img) img->setColor32(colorTemp);
}

void FadeScript::offblock() {
  if (blockClick) blockClick->setActive(false);
}

SB_COMPONENT(FadeScript);
