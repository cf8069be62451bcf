#pragma once
// Wall-clock frame time for the window build that can drop a pause: after the window regains focus the game
// carries on from where it stopped instead of living through the time it was away.
#include <chrono>

#include "platform/runtime/game_time.h"

namespace sb {

class WindowClock final : public FrameClock {
 public:
  double nextFrameSeconds() override;
  // The time since the last frame does not count (call when frames resume after a pause).
  void skipGap();

 private:
  bool started_ = false;
  std::chrono::steady_clock::time_point last_{};
};

}  // namespace sb
