#pragma once
// On the root of every pooled particle effect: sends the copy back to its pool once the burst is over.
#include "platform/runtime/scene_object.h"
#include "platform/render/particles.h"
#include "platform/runtime/fields.h"

class HitControl : public sb::Behavior {
 public:
  sb::Ref<sb::Particles> pars;

  void onEnable() override;
  void onFrame() override;
  void onDisable() override;
};
