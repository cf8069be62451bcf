/*
 * Moves an alpha from one value to another over time, then switches the component off; enabling
 * restarts the clock, and each frame samples the elapsed fraction of the duration.
 */
#include "platform/render/alpha_tween.h"

#include "platform/runtime/runtime.h"

namespace sb {

namespace {
constexpr double kTimeSlack = 1e-6;  // frame-time sums land a hair short of round durations
}

void AlphaTween::describe(FieldTable<AlphaTween>& t) {
  t.field("from", &AlphaTween::from);
  t.field("to", &AlphaTween::to);
  t.field("duration", &AlphaTween::duration);
  t.field("realTime", &AlphaTween::realTime);
}

void AlphaTween::play() {
  if (!enabled()) return setEnabled(true);  // onEnable starts it
  if (ended_) resetToBeginning();
}

void AlphaTween::resetToBeginning() {
  elapsed_ = 0;
  ended_ = false;
  sample(0);
}

void AlphaTween::onEnable() { resetToBeginning(); }

void AlphaTween::onFrame() {
  if (ended_) return;
  const GameTime& time = object().runtime().time();
  elapsed_ += realTime ? time.unscaledDeltaTime() : time.deltaTime();
  // At 0.5 s of a duration of 2 the fraction is 0.25; a duration of 0 ends on the first frame.
  if (duration > 0 && elapsed_ + kTimeSlack < duration) return sample(static_cast<float>(elapsed_ / duration));
  sample(1);
  ended_ = true;
  // Disabled before the callback, so that play() called from onFinished enables it again and the
  // new run is not cut off.
  setEnabled(false);
  if (onFinished) onFinished();
}

void AlphaTween::sample(float t) { value_ = lerp(from, to, t); }

}  // namespace sb

using sb::AlphaTween;
SB_COMPONENT(AlphaTween);
