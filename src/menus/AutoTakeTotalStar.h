#pragma once
// Recounts the star total from the mode cards under it and stores it.
#include <vector>

#include "platform/runtime/scene_object.h"  // before fields.h: its reference codec needs the full type
#include "platform/runtime/fields.h"

class ButtonMode;

class AutoTakeTotalStar : public sb::Behavior {
 public:
  std::vector<ButtonMode*> bttnMode;  // found at start among its active children

  void onFirstFrame() override;
};
