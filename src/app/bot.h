#pragma once
// A bot that plays the first player through the joystick axes, the way a person's thumb would.
#include <cstdint>
#include <random>
#include <string>

#include "platform/core/math.h"

namespace sb {
class Runtime;
class SceneObject;
}

namespace sb::app {

class Bot {
 public:
  // player 1 steers the fighter with PlayerMovement through "Horizontal"/"Vertical", player 2 the one with
  // PlayerNumberTwoMovement through "Horizontal2"/"Vertical2".
  Bot(Runtime& rt, std::uint64_t seed, int player = 1);
  // The scene has a fighter for this player.
  bool hasFighter() const;
  // Before every frame.
  void drive();

 private:
  enum class Mode { Approach, Swing, BackOff, FetchWeapon, Dodge };
  SceneObject* fighter() const;
  Runtime& rt_;
  int player_;
  std::mt19937_64 rng_;
  std::string axisH_, axisV_;
  Mode mode_ = Mode::Approach;
  double modeUntil_ = 0;
  int lastDame_ = 0;
  float swingSign_ = 1;
  Vec2 steer_{};
};

}  // namespace sb::app
