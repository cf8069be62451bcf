#pragma once
// Interval interstitials: an interstitial request every 130 s of scaled time, the first 60 s in, in every
// scene for the rest of the run.
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class ads : public sb::Behavior {
 public:
  static constexpr double kFirstDelay = 60.0;
  static constexpr double kPeriod = 130.0;

  void ShoAds();

  void onFirstFrame() override;
  void onDestroy() override;

 private:
  static inline sb::Ref<ads> running_;
};
