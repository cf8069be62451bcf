#pragma once
// The match HUD, as the fighter code sees it. Interim interface: the match HUD issue implements it.
#include <string>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class GUIScreenSpace : public sb::Behavior {
 public:
  static inline GUIScreenSpace* Instance = nullptr;
  sb::Ref<sb::SceneObject> GUIPlay;   // the in-play HUD group
  sb::Ref<sb::SceneObject> btnPause;

  virtual void setTextSoloMode(std::string player) = 0;  // banner "Player " + player + " win !"
  virtual void setTextOnLose() = 0;
  virtual void startCountReady() = 0;  // the ready countdown "3", "2", "1", "GO!"

  // A destroyed manager must not stay reachable.
  ~GUIScreenSpace() override {
    if (Instance == this) Instance = nullptr;
  }
};
