#pragma once
// Test-arena stand-in for the match controller's revive: a press of the "Revive" input revives the
// dead player.
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class ArenaReviveKey : public sb::Behavior {
 public:
  float threshold = 0.5f;  // the axis counts as pressed above this

  static void describe(sb::FieldTable<ArenaReviveKey>& t);

  void onFrame() override;

 private:
  bool wasPressed_ = false;
  bool asked_ = false;  // a revive is under way (the health only marks it 0.5 s later)
};
