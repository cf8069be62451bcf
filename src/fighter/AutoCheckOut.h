#pragma once
// On a fighter's centre point: it rides on the head while the fighter is dead and goes back under the
// root on revive, so the camera, enemy steering and death effects follow the flying head.
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class AutoCheckOut : public sb::Behavior {
 public:
  sb::Ref<sb::SceneObject> headPlayer;
  sb::Ref<sb::SceneObject> _parent;

  static void describe(sb::FieldTable<AutoCheckOut>& t);

  void _findParentHead();
  void findParentPlayer();

  void onFirstFrame() override;
};
