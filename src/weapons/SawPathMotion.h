#pragma once
// Drives a kinematic saw blade: spins it and runs it back and forth between its start and start + travel.
#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class SawPathMotion : public sb::Behavior {
 public:
  sb::Vec2 travel{};   // from the start to the far end of the run; zero: spin in place
  float speed = 2.0f;  // world units per second of game time
  float spin = -360.0f;  // degrees per second

  static void describe(sb::FieldTable<SawPathMotion>& t);

  void onFirstFrame() override;
  void onStep() override;

 private:
  // 0 at the start, 1 at the far end.
  float progress() const;
  sb::Vec2 start_{};
  float heading_ = 1.0f;  // +1 towards the far end, -1 back
};
