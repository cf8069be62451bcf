#pragma once
// Labels a level scene with its mode and level: "Classic 3" and "Level 3".
#include <vector>

#include "platform/runtime/scene_object.h"  // before fields.h: its reference codec needs the full type
#include "platform/runtime/fields.h"
#include "platform/ui/ui_label.h"

class AutoSetInfoLevel : public sb::Behavior {
 public:
  std::vector<sb::Ref<sb::UiLabel>> txtMode;
  std::vector<sb::Ref<sb::UiLabel>> txtLevel;

  static void describe(sb::FieldTable<AutoSetInfoLevel>& t);

  void onFirstFrame() override;
};
