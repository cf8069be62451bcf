#pragma once
// The game's clocks: real (unscaled) time from a frame clock, scaled time, the physics step.
#include <chrono>
#include <cstdint>

namespace sb {

// Where real frame time comes from.
class FrameClock {
 public:
  virtual ~FrameClock() = default;
  // Seconds of real time since the previous call (the first call returns the nominal step).
  virtual double nextFrameSeconds() = 0;
};

// Fixed step per frame: tests and the headless runner.
class VirtualClock final : public FrameClock {
 public:
  explicit VirtualClock(double step = 1.0 / 60.0) : step_(step) {}
  double nextFrameSeconds() override { return step_; }
  void setStep(double s) { step_ = s; }
  double step() const { return step_; }

 private:
  double step_;
};

// Wall time: the window build.
class WallClock final : public FrameClock {
 public:
  double nextFrameSeconds() override;

 private:
  bool started_ = false;
  std::chrono::steady_clock::time_point last_{};
};

// Global time state. One per Runtime; game code reads it through sb::time().
class GameTime {
 public:
  static constexpr float kBaseStep = 0.02f;
  static constexpr double kMaxFrame = 1.0 / 3.0;  // a stall cannot explode the physics

  float timeScale() const { return timeScale_; }
  // Also moves the physics step to 0.02 s x scale; the slow-motion director sets both every frame anyway.
  void setTimeScale(float s);
  float fixedStep() const { return fixedStep_; }
  void setFixedStep(float s) { fixedStep_ = s < 0 ? 0 : s; }

  float deltaTime() const { return static_cast<float>(delta_); }          // scaled frame time
  float unscaledDeltaTime() const { return static_cast<float>(realDelta_); }
  double realFrameSeconds() const { return realDelta_; }                 // unscaledDeltaTime, unrounded
  double time() const { return scaledNow_; }                             // scaled seconds since start
  double realtimeSinceStartup() const { return realNow_; }
  std::int64_t frameCount() const { return frame_; }
  // True while the physics steps of a frame run (hooks can tell a step from a frame).
  bool inStep() const { return inStep_; }

  // Runtime only.
  void beginFrame(double realSeconds);
  double takePhysicsSteps();  // returns the step length, 0 when no step is due
  void setInStep(bool v) { inStep_ = v; }

 private:
  float timeScale_ = 1.0f;
  float fixedStep_ = kBaseStep;
  double delta_ = 0, realDelta_ = 0;
  double scaledNow_ = 0, realNow_ = 0;
  double accumulator_ = 0;
  std::int64_t frame_ = 0;
  bool inStep_ = false;
};

}  // namespace sb
