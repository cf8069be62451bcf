#pragma once
// One line of a mission list: the mission's text and its tick-or-cross mark.
#include <string>

#include "platform/runtime/fields.h"
#include "platform/ui/ui_label.h"

class CompleteMissionScript;

class MissionScript : public sb::Behavior {
 public:
  sb::Ref<sb::UiLabel> txtMission;
  sb::Ref<CompleteMissionScript> completedMission;

  static void describe(sb::FieldTable<MissionScript>& t);

  void setInfo(const std::string& text);
};
