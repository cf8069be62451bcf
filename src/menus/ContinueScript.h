#pragma once
// Continue on the one-player panel: shows the last level started ("< Classic 4 >") and the best endless kill
// count, and loads that level again.
#include <cstdint>
#include <string>

#include "platform/runtime/scene_object.h"  // before fields.h: its reference codec needs the full type
#include "platform/runtime/fields.h"
#include "platform/ui/ui_label.h"

class ContinueScript : public sb::Behavior {
 public:
  sb::Ref<sb::UiLabel> txtInfo;
  sb::Ref<sb::UiLabel> txtbestKIll;
  std::string modeName;
  std::int32_t levelName = 0;
  std::int32_t bestkill = 0;
  bool continueLevel = false;

  static void describe(sb::FieldTable<ContinueScript>& t);

  void OnClickContinue();

  void onFirstFrame() override;
};
