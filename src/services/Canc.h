#pragma once
// The launch scene's component: waits a second for the remote configuration, then hands over to the start menu
// six seconds later (seven seconds of scaled time after the launch scene starts).
#include "platform/runtime/scene_object.h"  // before fields.h: its reference codec needs the full type
#include "platform/runtime/fields.h"

class Canc : public sb::Behavior {
 public:
  static constexpr double kCheckDelay = 1.0;  // scaled seconds to the promotion check
  static constexpr double kMenuDelay = 6.0;   // scaled seconds from the check to the menu

  static void describe(sb::FieldTable<Canc>& t);

  void menuu();

  void onFirstFrame() override;

 private:
  sb::Routine startCheck();
};
