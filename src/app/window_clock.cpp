/*
 * Measures the steady-clock time between one call and the next; the first call has nothing to
 * measure from, so it answers a nominal 1/60 s.
 */
#include "app/window_clock.h"

namespace sb {

namespace {
constexpr double kFirstFrame = 1.0 / 60.0;
}

double WindowClock::nextFrameSeconds() {
  const auto now = std::chrono::steady_clock::now();
  if (!started_) {
    started_ = true;
    last_ = now;
    return kFirstFrame;
  }
  const double dt = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  return dt;
}

void WindowClock::skipGap() {
  if (started_) last_ = std::chrono::steady_clock::now();
}

}  // namespace sb
