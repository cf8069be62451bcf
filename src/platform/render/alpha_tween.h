#pragma once
// AlphaTween: fades everything drawn under its object from one alpha to another over a duration (overlays,
// flashes). Enabling it starts it from the beginning; when it ends it calls onFinished and disables itself,
// keeping the final alpha.
#include <functional>

#include "platform/render/alpha_source.h"
#include "platform/runtime/fields.h"

namespace sb {

class AlphaTween : public Behavior, public AlphaSource {
 public:
  float from = 1;
  float to = 0;
  float duration = 1;      // seconds
  bool realTime = true;    // unscaled time, so overlays fade while the game is frozen or slowed
  static void describe(FieldTable<AlphaTween>& t);

  std::function<void()> onFinished;

  void play();               // starts the tween unless it is running
  void resetToBeginning();   // alpha back to `from`, time back to 0
  float value() const { return value_; }
  double elapsed() const { return elapsed_; }
  float alphaFactor() const override { return clamp01(value_); }

  void onEnable() override;
  void onFrame() override;

 private:
  void sample(float t);
  double elapsed_ = 0;
  float value_ = 1;   // no fade until the tween first runs
  bool ended_ = false;
};

}  // namespace sb
