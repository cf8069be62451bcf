#pragma once
// The connectivity watchdog: every 10 s it shows its no-network panel while the device has no network, and
// hides it again once the network is back. The panel's button quits.
#include "platform/runtime/fields.h"

class Check : public sb::Behavior {
 public:
  sb::Ref<sb::SceneObject> restart;  // the no-network panel, under this object

  static constexpr double kStartDelay = 2.0;
  static constexpr double kFirstCheck = 2.0;
  static constexpr double kPeriod = 10.0;

  static void describe(sb::FieldTable<Check>& t);
  void Cheque();
  void Quit();

  void onFirstFrame() override;
  void onDestroy() override;

 private:
  sb::Routine watch();
  static inline sb::Ref<Check> running_;
};
