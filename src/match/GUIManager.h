#pragma once
// The match controller, as the fighter code sees it. Interim interface: the match controller issue implements it.
#include <string>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class GUIManager : public sb::Behavior {
 public:
  static inline GUIManager* Instance = nullptr;
  bool modeBoxer = false;      // the boxer variant of the two-player mode
  bool EndlessMode = false;
  bool TwoPlayerSolo = false;  // a two-player level

  virtual void OnLose() = 0;

  // A destroyed manager must not stay reachable.
  ~GUIManager() override {
    if (Instance == this) Instance = nullptr;
  }
};
