#include "platform/runtime/game_time.h"

namespace sb {

double WallClock::nextFrameSeconds() {
  const auto now = std::chrono::steady_clock::now();
  if (!started_) {
    started_ = true;
    last_ = now;
    return 1.0 / 60.0;
  }
  const double dt = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  return dt;
}

void GameTime::setTimeScale(float s) {
  timeScale_ = s < 0 ? 0 : s;
  fixedStep_ = kBaseStep * timeScale_;
}

void GameTime::beginFrame(double realSeconds) {
  if (realSeconds < 0) realSeconds = 0;
  if (realSeconds > kMaxFrame) realSeconds = kMaxFrame;
  ++frame_;
  realDelta_ = realSeconds;
  delta_ = realSeconds * timeScale_;
  realNow_ += realDelta_;
  scaledNow_ += delta_;
  // Steps are counted in fractions of the current step, so a change of time scale never releases a burst of
  // tiny steps from time accumulated at the old scale.
  if (fixedStep_ > 0 && delta_ > 0) accumulator_ += delta_ / fixedStep_;
}

double GameTime::takePhysicsSteps() {
  if (fixedStep_ <= 0 || accumulator_ < 1.0 - 1e-6) return 0;
  accumulator_ -= 1.0;
  if (accumulator_ < 0) accumulator_ = 0;
  return fixedStep_;
}

}  // namespace sb
