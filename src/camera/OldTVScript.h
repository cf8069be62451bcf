#pragma once
// The old-TV overlay that flickers over the view each time the fight camera starts a glide.
#include "platform/runtime/scene_object.h"
#include "platform/render/alpha_tween.h"
#include "platform/runtime/fields.h"

class OldTVScript : public sb::Behavior {
 public:
  sb::Ref<sb::AlphaTween> twAl;

  static void describe(sb::FieldTable<OldTVScript>& t);

  void PlayOldTV();
  void OffOldTV();
};
