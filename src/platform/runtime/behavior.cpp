/*
 * Implements a component's enabled state and its routines through the runtime its object belongs
 * to. Delayed and repeating calls are small coroutines passed to start(), so they are refused and
 * stopped under the same rules as other routines.
 */
#include "platform/runtime/behavior.h"

#include <memory>

#include "platform/runtime/routine_scheduler.h"
#include "platform/runtime/runtime.h"

namespace sb {

const std::string& Behavior::typeName() const {
  static const std::string unknown = "Behavior";
  return typeName_ ? *typeName_ : unknown;
}

void Behavior::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  object_->runtime().componentEnabledChanged(*this);
}

bool Behavior::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

// A refused routine is discarded, not queued for later. enabled_ is not consulted, so a disabled
// component on an active object can still start one.
void Behavior::start(Routine r) {
  // Like the rest of the engine: an inactive object cannot start routines.
  if (destroyed_ || !object_->activeInHierarchy()) return;
  object_->runtime().routines().start(*this, std::move(r));
}

void Behavior::stopRoutines() { object_->runtime().routines().stopOwner(*this); }

namespace {
// fn is taken by value so that the coroutine frame owns it across the wait, after invokeAfter()
// has returned.
Routine callAfter(double delay, std::function<void()> fn) {
  co_await WaitScaled{delay};
  fn();
}
Routine callRepeating(double delay, double period, std::function<void()> fn) {
  co_await WaitScaled{delay};
  for (;;) {
    fn();
    co_await WaitScaled{period > 0 ? period : 0.0};
    // Without a positive period this wait is what spaces the calls out by frames.
    if (period <= 0) co_await NextFrame{};
  }
}
}  // namespace

void Behavior::invokeAfter(double delaySeconds, std::function<void()> fn) {
  start(callAfter(delaySeconds, std::move(fn)));
}

void Behavior::invokeRepeating(double delaySeconds, double periodSeconds, std::function<void()> fn) {
  start(callRepeating(delaySeconds, periodSeconds, std::move(fn)));
}

}  // namespace sb
