#pragma once
// The fight camera, as the fighter code sees it. Interim interface: the combat-feel issue implements it.
#include <string>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class CameraScript : public sb::Behavior {
 public:
  static inline CameraScript* Instance = nullptr;
  sb::Ref<sb::SceneObject> player;  // the player's centre point

  virtual void _RemoveTarger(int id) = 0;  // stop framing the object with this id
  virtual void slowCam() = 0;              // start a glide

  // A destroyed manager must not stay reachable.
  ~CameraScript() override {
    if (Instance == this) Instance = nullptr;
  }
};
