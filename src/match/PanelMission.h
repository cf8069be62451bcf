#pragma once
// The mission panel shown before a level: its start button begins the match.
#include "platform/runtime/fields.h"

class PanelMission : public sb::Behavior {
 public:
  void clickStart();  // GUIManager.SkipMission, then hides the panel
};
