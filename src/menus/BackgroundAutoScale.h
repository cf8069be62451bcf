#pragma once
// Scales a background sprite so that it spans the main camera's visible width and/or height.
#include "platform/core/math.h"
#include "platform/runtime/fields.h"

class BackgroundAutoScale : public sb::Behavior {
 public:
  bool noneX = false;    // leave the width alone
  bool noneY = false;    // leave the height alone
  bool _update = false;  // rescale after every frame's updates
  sb::Vec3 xWidth{};     // last scale computed for the width
  sb::Vec3 yHeight{};    // last scale computed for the height
  static void describe(sb::FieldTable<BackgroundAutoScale>& t);

  void autoScale();

  void onEnable() override;
  void onFirstFrame() override;
  void onAfterFrame() override;

 private:
  sb::Routine delay();
};
